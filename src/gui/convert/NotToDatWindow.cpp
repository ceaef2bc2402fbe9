#include "gui/convert/NotToDatWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/convert/NotToDat.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_NotToDatWindow.h"

namespace zelkano::gui {

NotToDatWindow::NotToDatWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::NotToDatWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseInput(); });
    OnClicked(ui_->Command2, [this] { Convert(); });
    FinishSetup(InputFiles::Shown, Placement::WindowSystem);  // this window appears where the window system puts it
}

NotToDatWindow::~NotToDatWindow() = default;

void NotToDatWindow::ChooseInput() {
    const QString chosen = ChooseOpenFile("记事本文件(*.TXT)|*.TXT|瑞德高程注记NOT文件(*.NOT)|*.NOT");
    if (!chosen.isEmpty()) input_ = chosen;
}

void NotToDatWindow::Convert() {
    if (input_.isEmpty()) {
        ShowMessage("请先选择文件！");
        return;
    }
    const QString output = ChooseSaveFile("南方DAT文件(*.DAT)|*.DAT");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(input_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        NotResult result = NotToDat(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    Windows().CloseMain();
}

}  // namespace zelkano::gui
