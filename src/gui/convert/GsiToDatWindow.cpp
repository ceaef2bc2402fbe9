#include "gui/convert/GsiToDatWindow.hpp"

#include "core/common/LineList.hpp"
#include "core/convert/GsiToDat.hpp"
#include "ui_GsiToDatWindow.h"

namespace zelkano::gui {

GsiToDatWindow::GsiToDatWindow(WindowManager& windows)
    : ConverterWindow(windows), ui_(std::make_unique<Ui::GsiToDatWindow>()) {
    ui_->setupUi(this);
    setObjectName("GSI16转DAT");
    // "删除三维坐标为零的点" follows the conversion chosen: the coded conversion drops the points
    // without coordinates, the uncoded one keeps every line; the surveyor may change it afterwards.
    OnToggled(ui_->Option1, [this](bool on) {
        if (on) ui_->Check1->setChecked(false);
    });
    OnToggled(ui_->Option2, [this](bool on) {
        if (on) ui_->Check1->setChecked(true);
    });
    OnClicked(ui_->Command1, [this] {
        const QString chosen = ChooseOpenFile("徕卡GSI文件(*.GSI)|*.GSI");
        if (!chosen.isEmpty()) input_ = chosen;
    });
    OnClicked(ui_->Command2, [this] { Convert(); });
    FinishSetup(InputFiles::Shown);
}

GsiToDatWindow::~GsiToDatWindow() = default;

void GsiToDatWindow::Convert() {
    const GsiOptions options{ui_->Option2->isChecked(), ui_->Check1->isChecked()};
    ConvertFile(input_, "南方DAT文件(*.DAT)|*.DAT", [options](std::string text, const std::string& file) {
        GsiResult result = GsiToDat(LineList(std::move(text)), options, file);
        return ConvertResult(std::move(result));  // the figures of the GSI result are in its message
    });
}

}  // namespace zelkano::gui
