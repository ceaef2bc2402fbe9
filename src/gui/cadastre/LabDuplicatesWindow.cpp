#include "gui/cadastre/LabDuplicatesWindow.hpp"

#include "core/cadastre/DuplicatePoints.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LabDuplicatesWindow.h"

namespace zelkano::gui {

LabDuplicatesWindow::LabDuplicatesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::LabDuplicatesWindow>()) {
    ui_->setupUi(this);
    setObjectName("查lab文件重复点");
    OnClicked(ui_->Command1, [this] { input_ = ChooseOpenFile("界址点坐标文件(*.lab)|*.lab"); });
    OnClicked(ui_->Command2, [this] { Search(); });
    FinishSetup(InputFiles::Shown);
}

LabDuplicatesWindow::~LabDuplicatesWindow() = default;

void LabDuplicatesWindow::Search() {
    const double tx = NumberIn(ui_->Text1, ui_->Label2->text()), ty = NumberIn(ui_->Text2, ui_->Label3->text());
    const auto output =
        OutputPath(ChooseSaveFile("重复点坐标文件(*.txt)|*.txt", "lab文件重复点"), "lab文件重复点", OutputFolder());
    const std::filesystem::path input(FromQ(input_));
    RunTool("正在查找重复点…", {input}, [&](OutputSet& outputs) {
        DuplicateResult result = LabDuplicates(ReadInputLines(input), DisplayName(input), tx, ty, ShownPath(output));
        outputs.AddLines(output, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
