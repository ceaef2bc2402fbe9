#include "gui/convert/CoordinateCorrectionWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/convert/CorrectCoordinates.hpp"
#include "ui_CoordinateCorrectionWindow.h"

namespace zelkano::gui {

CoordinateCorrectionWindow::CoordinateCorrectionWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::CoordinateCorrectionWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseInput(); });
    OnClicked(ui_->Command2, [this] { Correct(); });
    OnClicked(ui_->Command6, [this] { ZeroConstants(); });
    FinishSetup(InputFiles::Shown);
}

CoordinateCorrectionWindow::~CoordinateCorrectionWindow() = default;

void CoordinateCorrectionWindow::ChooseInput() {
    const QString chosen = ChooseOpenFile("所有文件(*.*)|*.*|CASS数据文件(*.dat)|*.dat|文本文件(*.txt)|*.txt");
    if (!chosen.isEmpty()) input_ = chosen;
}

void CoordinateCorrectionWindow::ZeroConstants() {
    ui_->Text1->setText("0");
    ui_->Text2->setText("0");
    ui_->Text3->setText("0");
}

void CoordinateCorrectionWindow::Correct() {
    if (input_.isEmpty()) {
        ShowMessage("请先选择原始文件！");
        return;
    }
    CorrectionOptions options;
    options.dy = NumberIn(ui_->Text1, ui_->Label2->text());
    options.dx = NumberIn(ui_->Text2, ui_->Label3->text());
    options.dz = NumberIn(ui_->Text3, ui_->Label4->text());
    const QString output = ChooseSaveFile("CASS数据文件(*.dat)|*.dat|文本文件(*.txt)|*.txt");
    if (output.isEmpty()) return;
    options.code = ui_->Option2->isChecked()   ? CodeOption::StripDigits
                   : ui_->Option3->isChecked() ? CodeOption::MergeName
                   : ui_->Option4->isChecked() ? CodeOption::Empty
                                               : CodeOption::Keep;
    const std::filesystem::path input(FromQ(input_)), target(FromQ(output));
    RunTool("正在修正…", {input}, [&](OutputSet& outputs) {
        CorrectionResult result = CorrectDatFile(ReadInputLines(input), DisplayName(input), options);
        outputs.AddLines(target, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
