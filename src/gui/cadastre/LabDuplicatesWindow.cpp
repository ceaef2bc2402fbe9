#include "gui/cadastre/LabDuplicatesWindow.hpp"

#include "core/cadastre/DuplicatePoints.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LabDuplicatesWindow.h"

namespace zelkano::gui {

LabDuplicatesWindow::LabDuplicatesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::LabDuplicatesWindow>()) {
    ui_->setupUi(this);
    setObjectName("查lab文件重复点");
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { input_ = ChooseOpenFile("界址点坐标文件(*.lab)|*.lab"); });
    connect(ui_->Command2, &QPushButton::clicked, this, &LabDuplicatesWindow::Search);
    FinishSetup();
}

LabDuplicatesWindow::~LabDuplicatesWindow() = default;

void LabDuplicatesWindow::Search() {
    const auto output =
        OutputPath(ChooseSaveFile("重复点坐标文件(*.txt)|*.txt", "lab文件重复点"), "lab文件重复点", OutputFolder());
    const double tx = LeadingNumber(FromQ(ui_->Text1->text())), ty = LeadingNumber(FromQ(ui_->Text2->text()));
    Guarded([&] {
        DuplicateResult result;
        RunLong("正在查找重复点…", [&] {
            result = LabDuplicates(ReadTextLines(FromQ(input_)), FromQ(input_), tx, ty);
            WriteTextLines(output, result.lines, TextEncoding::Cp936);
        });
        ShowResult(ToQ(result.message), result.warnings);
    });
}

}  // namespace zelkano::gui
