#include "gui/convert/TopconToDatWindow.hpp"

#include <QPalette>

#include "core/common/LineList.hpp"
#include "core/convert/TopconToDat.hpp"
#include "gui/shell/BackgroundPicture.hpp"
#include "ui_TopconToDatWindow.h"

namespace zelkano::gui {

TopconToDatWindow::TopconToDatWindow(WindowManager& windows)
    : ConverterWindow(windows), ui_(std::make_unique<Ui::TopconToDatWindow>()) {
    ui_->setupUi(this);
    // The window is laid over a picture, as the main window is; the frame keeps its controls readable.
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(MakeBackgroundPicture().copy(QRect(QPoint(0, 60), size()))));
    setPalette(palette);
    setAutoFillBackground(true);
    OnClicked(ui_->Command1, [this] {
        const QString chosen = ChooseOpenFile("拓普康下载文件(*.txt)|*.txt|所有文件(*.*)|*.*");
        if (!chosen.isEmpty()) input_ = chosen;
    });
    OnClicked(ui_->Command2, [this] { Convert(); });
    FinishSetup(InputFiles::Shown);
}

TopconToDatWindow::~TopconToDatWindow() = default;

void TopconToDatWindow::Convert() {
    const TopconOptions options{ui_->Option1->isChecked(), ui_->Option3->isChecked()};
    const bool done =
        ConvertFile(input_, "CASS展点文件(*.dat)|*.dat", [options](std::string text, const std::string& file) {
            return TopconToDat(LineList(std::move(text)), options, file);
        });
    if (done) EndProgram();
}

}  // namespace zelkano::gui
