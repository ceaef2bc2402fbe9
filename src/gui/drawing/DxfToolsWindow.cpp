#include "gui/drawing/DxfToolsWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/drawing/DrawingChecks.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_DxfToolsWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");
const QString kTextFilter = QStringLiteral("记事本文件(*.txt)|*.txt");

// The window has no box for it: ends closer than a millimetre touch.
constexpr double kDanglingTolerance = 0.001;

}  // namespace

DxfToolsWindow::DxfToolsWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::DxfToolsWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command10, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) backtrackFile_ = file;
    });
    OnClicked(ui_->Command12, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) danglingFile_ = file;
    });
    OnClicked(ui_->Command11, [this] { CheckBacktracking(); });
    OnClicked(ui_->Command13, [this] { CheckDangling(); });
    OnClicked(ui_->Command7, [this] { CheckVillages(); });
    FinishSetup(InputFiles::Shown);
}

DxfToolsWindow::~DxfToolsWindow() = default;

void DxfToolsWindow::CloseWithMain() {
    close();
    Windows().CloseMain();
}

void DxfToolsWindow::CheckBacktracking() {
    if (backtrackFile_.isEmpty()) {
        ShowMessage("请先选择要检查的DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile("回头线错误记录(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(backtrackFile_)), target(FromQ(output));
    RunTool("正在检查回头线…", {input}, [&](OutputSet& outputs) {
        const BacktrackLimits limits;
        ToolResult result =
            zelkano::CheckBacktracking(DxfLineList(ReadFileBytes(input), limits.lines), DisplayName(input), limits);
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void DxfToolsWindow::CheckDangling() {
    if (danglingFile_.isEmpty()) {
        ShowMessage("请先选择要检查的DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile("悬挂点(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(danglingFile_)), target(FromQ(output));
    const std::string layer = FromQ(ui_->Text7->text());
    RunTool("正在检查悬挂点…", {input}, [&](OutputSet& outputs) {
        ToolResult result = CheckDanglingPoints(DxfLineList(ReadFileBytes(input), kDanglingMaxLines), layer,
                                                kDanglingTolerance, TextEncoding::Cp936, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void DxfToolsWindow::CheckVillages() {
    VillageOptions options;
    options.layer = FromQ(ui_->Text2->text());
    options.offset = NumberIn(ui_->Text3, ui_->Label3->text());
    options.tag = FromQ(ui_->Text4->text());
    const QString drawing = ChooseOpenFile(kDxfFilter);
    if (drawing.isEmpty()) return;
    const QString names = ChooseOpenFile(kTextFilter);
    if (names.isEmpty()) return;
    const QString output = ChooseSaveFile(kTextFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path dxf(FromQ(drawing)), list(FromQ(names)), target(FromQ(output));
    RunTool("正在检查村组名…", {dxf, list}, [&](OutputSet& outputs) {
        ToolResult result = CheckVillageNames(DxfLineList(ReadFileBytes(dxf), kVillageMaxLines), ReadInputLines(list),
                                              options, TextEncoding::Cp936, DisplayName(dxf), DisplayName(list));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

}  // namespace zelkano::gui
