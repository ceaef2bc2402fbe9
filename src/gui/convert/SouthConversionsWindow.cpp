#include "gui/convert/SouthConversionsWindow.hpp"

#include "core/common/LineList.hpp"
#include "core/convert/DatToPaInput.hpp"
#include "core/convert/Nts305bToDat.hpp"
#include "core/convert/Nts960ToDat.hpp"
#include "core/convert/PaResultToDat.hpp"
#include "core/convert/TidyNts305b.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_SouthConversionsWindow.h"

namespace zelkano::gui {
namespace {

constexpr const char* kDatFilter = "CASS展点文件(*.dat)|*.dat";

}  // namespace

SouthConversionsWindow::SouthConversionsWindow(WindowManager& windows)
    : ConverterWindow(windows), ui_(std::make_unique<Ui::SouthConversionsWindow>()) {
    ui_->setupUi(this);
    const auto chooser = [this](QString& name, const char* filter) {
        return [this, &name, filter] {
            const QString chosen = ChooseOpenFile(filter);
            if (!chosen.isEmpty()) name = chosen;
        };
    };
    OnClicked(ui_->Command1, chooser(nts960Input_, "南方下载文件(*.txt)|*.txt|所有文件(*.*)|*.*"));
    OnClicked(ui_->Command2, [this] { ConvertNts960(); });
    OnClicked(ui_->Command3, chooser(nts305bInput_, "南方NTS原文件(*.NTS)|*.NTS|所有文件(*.*)|*.*"));
    OnClicked(ui_->Command4, [this] { TidyNts305bFile(); });
    OnClicked(ui_->Command5, [this] { Nts305bToDatFile(); });
    OnClicked(ui_->Command6, chooser(paInput_, "南方平差易正算结果文件(*.txt)|*.txt|所有文件(*.*)|*.*"));
    OnClicked(ui_->Command7, [this] { PaToDat(); });
    OnClicked(ui_->Command8, chooser(datInput_, "CASS展点文件(*.dat)|*.dat|所有文件(*.*)|*.*"));
    OnClicked(ui_->Command9, [this] { DatToPa(); });
    FinishSetup(InputFiles::Shown);
}

SouthConversionsWindow::~SouthConversionsWindow() = default;

void SouthConversionsWindow::ConvertNts960() {
    const Nts960Options options{ui_->Option1->isChecked(), ui_->Option3->isChecked()};
    const bool done = ConvertFile(nts960Input_, kDatFilter, [options](std::string text, const std::string& file) {
        return Nts960ToDat(text, options, file);
    });
    if (done) EndProgram();
}

void SouthConversionsWindow::TidyNts305bFile() {
    ConvertFile(nts305bInput_, "NTS转出文件(*.txt)|*.txt",
                [](std::string text, const std::string& file) { return TidyNts305b(LineList(std::move(text)), file); });
}

// The tidied file is chosen here rather than with a "选择文件" button of its own.
void SouthConversionsWindow::Nts305bToDatFile() {
    const QString tidied = ChooseOpenFile("NTS转出文件(*.txt)|*.txt|所有文件(*.*)|*.*");
    if (tidied.isEmpty()) return;
    const bool done = ConvertFile(tidied, kDatFilter, [](std::string text, const std::string& file) {
        return Nts305bToDat(LineList(std::move(text)), file);
    });
    if (done) {
        close();
        Windows().CloseMain();
    }
}

void SouthConversionsWindow::PaToDat() {
    const int decimals = ui_->Option5->isChecked() ? 2 : ui_->Option7->isChecked() ? 4 : 3;
    // The zone is optional (empty: Y as in the file); typed, it must be a number.
    if (!ui_->Text1->text().trimmed().isEmpty()) NumberIn(ui_->Text1, ui_->Label4->text());
    const PaResultOptions options{FromQ(ui_->Text1->text()), decimals};
    ConvertFile(paInput_, kDatFilter, [options](std::string text, const std::string& file) {
        return PaResultToDat(LineList(std::move(text)), options, file);
    });
}

void SouthConversionsWindow::DatToPa() {
    // Without a choice every Y would be written as 0 and every name left empty: ask instead.
    if (!ui_->Option8->isChecked() && !ui_->Option9->isChecked()) {
        ShowMessage("请先选择Y坐标选项！");
        return;
    }
    if (!ui_->Option10->isChecked() && !ui_->Option11->isChecked()) {
        ShowMessage("请先选择导入选项！");
        return;
    }
    const DatToPaOptions options{ui_->Option9->isChecked() ? PaYSource::StripZone : PaYSource::Keep,
                                 ui_->Option11->isChecked() ? PaNameSource::Code : PaNameSource::Point};
    ConvertFile(
        datInput_, "南方平差易反算原始文件(*.txt)|*.txt",
        [options](std::string text, const std::string& file) { return DatToPaInput(text, options, file); },
        WriteMode::Append);
}

}  // namespace zelkano::gui
