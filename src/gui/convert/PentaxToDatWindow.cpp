#include "gui/convert/PentaxToDatWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/convert/PentaxToDat.hpp"
#include "ui_PentaxToDatWindow.h"

namespace zelkano::gui {

PentaxToDatWindow::PentaxToDatWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::PentaxToDatWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseInput(); });
    OnClicked(ui_->Command2, [this] { Convert(); });
    FinishSetup(InputFiles::Shown);
}

PentaxToDatWindow::~PentaxToDatWindow() = default;

void PentaxToDatWindow::ChooseInput() {
    const QString chosen = ChooseOpenFile("宾得数据(*.txt)|*.txt|所有文件(*.*)|*.*");
    if (!chosen.isEmpty()) input_ = chosen;
}

void PentaxToDatWindow::Convert() {
    if (input_.isEmpty()) {
        ShowMessage("请先选择原始文件！");
        return;
    }
    const QString output = ChooseSaveFile("南方DAT文件(*.dat)|*.dat");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(input_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        PentaxResult result = PentaxToDat(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    EndProgram();
}

}  // namespace zelkano::gui
