#include "gui/convert/PentaxToDatWindow.hpp"

#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/convert/PentaxToDat.hpp"
#include "ui_PentaxToDatWindow.h"

namespace zelkano::gui {

PentaxToDatWindow::PentaxToDatWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::PentaxToDatWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseInput(); });
    OnClicked(ui_->Command2, [this] { Convert(); });
    FinishSetup();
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
    const std::string inputPath = FromQ(input_);
    LineList lines;
    RunLong("正在读取原始文件…", [&] { lines = ReadTextLines(inputPath); });
    const QString output = ChooseSaveFile("南方DAT文件(*.dat)|*.dat");
    if (output.isEmpty()) return;
    PentaxResult result;
    RunLong("正在转换…", [&] {
        result = PentaxToDat(lines, inputPath);
        WriteTextLines(FromQ(output), result.lines, TextEncoding::Cp936);
    });
    ShowResult(ToQ(result.message), result.warnings);
    EndProgram();
}

}  // namespace zelkano::gui
