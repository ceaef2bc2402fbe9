#include "gui/drawing/MapSpotWindow.hpp"

#include <QDir>

#include "core/common/TextFile.hpp"
#include "core/drawing/MapSpotMarks.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_MapSpotWindow.h"

namespace zelkano::gui {
namespace {

const QString kLogFilter = QStringLiteral("图斑错误文件(*.log)|*.log");
const QString kDxfFilter = QStringLiteral("Auto CAD DXF交换文件(*.DXF)|*.DXF");

}  // namespace

MapSpotWindow::MapSpotWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::MapSpotWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] {
        const QString file = ChooseOpenFile(kLogFilter);
        if (!file.isEmpty()) logFile_ = file;
    });
    OnClicked(ui_->Command3, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) drawingFile_ = file;
    });
    OnClicked(ui_->Command2, [this] { ConvertLog(); });
    OnClicked(ui_->Command4, [this] { ConvertDrawing(); });
    OnClicked(ui_->Command5, [this] { WriteScript(); });
    FinishSetup(InputFiles::Shown);
}

MapSpotWindow::~MapSpotWindow() = default;

void MapSpotWindow::CloseWithMain() {
    close();
    Windows().CloseMain();
}

void MapSpotWindow::ConvertLog() {
    if (logFile_.isEmpty()) {
        ShowMessage("请先选择图斑叠盖检查日志（CheckTuban.log）！");
        return;
    }
    // The proposed name carries the extension that the circle script expects of the file.
    const QString output = ChooseSaveFile("图斑错误交换文件(*.txt)|*.txt", "图斑错误.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(logFile_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        ToolResult result = ConvertMapSpotLog(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void MapSpotWindow::ConvertDrawing() {
    if (drawingFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile("地类画圆交换文件(*.txt)|*.txt", "地类画圆.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(drawingFile_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        ToolResult result =
            ConvertLandClassDrawing(DxfLineList(ReadFileBytes(input), kMapSpotDxfMaxLines), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void MapSpotWindow::WriteScript() {
    if (!ui_->Option1->isChecked() && !ui_->Option2->isChecked()) {
        ShowMessage("请先选择“图斑错误画圆”或“地类标记画圆”！");
        return;
    }
    const CircleKind kind = ui_->Option1->isChecked() ? CircleKind::Errors : CircleKind::LandClass;
    const std::size_t count = CircleCount(NumberIn(ui_->Text1, ui_->Label4->text()));
    const double radius = CircleRadius(NumberIn(ui_->Text2, ui_->Label5->text()));
    const QString folder = OutputFolder();
    const std::filesystem::path target = FromQ(QDir(folder).filePath(ToQ(CircleScriptFileName(kind))));
    const std::string shown = FromQ(QDir::toNativeSeparators(QDir(folder).absolutePath() + "/"));
    RunTool("正在生成…", {}, [&](OutputSet& outputs) {
        TextFileWriter& script = outputs.Add(target, WriteMode::Append);
        WriteCircleScript(kind, count, radius, [&](std::string_view line) { script.WriteLine(line); });
        ToolResult result;
        result.message = CircleScriptMessage(shown);
        return result;
    });
    CloseWithMain();
}

}  // namespace zelkano::gui
