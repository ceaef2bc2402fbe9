#include "gui/drawing/DxfToolsWindow.hpp"

#include <QDir>

#include "core/common/TextFile.hpp"
#include "core/drawing/DrawingChecks.hpp"
#include "core/drawing/ElevationMerge.hpp"
#include "core/drawing/PointExtraction.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_DxfToolsWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");
const QString kTextFilter = QStringLiteral("记事本文件(*.txt)|*.txt");
const QString kDatOpenFilter = QStringLiteral("CASS展点文件(*.DAT)|*.DAT|所有文件(*.*)|*.*");
const QString kDatSaveFilter = QStringLiteral("CASS展点文件(*.dat)|*.dat");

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
    const auto chooseDrawing = [this](QString& file) {
        const QString chosen = ChooseOpenFile(kDxfFilter);
        if (!chosen.isEmpty()) file = chosen;
    };
    OnClicked(ui_->Command1, [this, chooseDrawing] { chooseDrawing(mtextFile_); });
    OnClicked(ui_->Command5, [this, chooseDrawing] { chooseDrawing(pointFile_); });
    OnClicked(ui_->Command14, [this, chooseDrawing] { chooseDrawing(plotFile_); });
    OnClicked(ui_->Command3, [this] {
        const QString blocks = ChooseOpenFile(kDatOpenFilter);
        if (blocks.isEmpty()) return;
        const QString texts = ChooseOpenFile(kDatOpenFilter);
        if (texts.isEmpty()) return;
        blockFile_ = blocks;
        textFile_ = texts;
    });
    OnClicked(ui_->Command2, [this] { ExtractMTextPoints(); });
    OnClicked(ui_->Command6, [this] { ExtractPointEntities(); });
    OnClicked(ui_->Command4, [this] { MergeElevations(); });
    OnClicked(ui_->Command15, [this] { PlotToDat(); });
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

void DxfToolsWindow::ExtractMTextPoints() {
    if (mtextFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile(kDatSaveFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(mtextFile_)), target(FromQ(output));
    RunTool("正在提取文字定位点…", {input}, [&](OutputSet& outputs) {
        ToolResult result = zelkano::ExtractMTextPoints(DxfLineList(ReadFileBytes(input), kPointExtractionMaxLines),
                                                        DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void DxfToolsWindow::ExtractPointEntities() {
    if (pointFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const std::string marker = FromQ(ui_->Text1->text());
    const QString output = ChooseSaveFile(kDatSaveFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(pointFile_)), target(FromQ(output));
    RunTool("正在提取点坐标…", {input}, [&](OutputSet& outputs) {
        ToolResult result = zelkano::ExtractPointEntities(DxfLineList(ReadFileBytes(input), kPointExtractionMaxLines),
                                                          marker, TextEncoding::Cp936, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void DxfToolsWindow::PlotToDat() {
    PlotOptions options;
    options.pointLayer = FromQ(ui_->Text8->text());
    options.nameLayer = FromQ(ui_->Text9->text());
    options.pointMarker = FromQ(ui_->Text10->text());
    options.nameMarker = FromQ(ui_->Text11->text());
    options.radius = NumberIn(ui_->Text12, ui_->Label16->text());
    if (plotFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile(kDatSaveFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(plotFile_)), target(FromQ(output));
    RunTool("正在配对展点与点号…", {input}, [&](OutputSet& outputs) {
        ToolResult result = zelkano::PlotToDat(DxfLineList(ReadFileBytes(input), kPointExtractionMaxLines), options,
                                               TextEncoding::Cp936, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    CloseWithMain();
}

void DxfToolsWindow::MergeElevations() {
    if (blockFile_.isEmpty()) {
        ShowMessage("请先选择高程点（块）与高程注记（文字）两个DAT文件！");
        return;
    }
    const QString output = ChooseSaveFile(kDatSaveFilter);
    if (output.isEmpty()) return;
    const QDir folder(OutputFolder());
    const std::filesystem::path blocks(FromQ(blockFile_)), texts(FromQ(textFile_)), target(FromQ(output));
    RunTool("正在合并高程…", {blocks, texts}, [&](OutputSet& outputs) {
        ToolResult result =
            ElevationMerge(ReadInputLines(blocks), ReadInputLines(texts), DisplayName(blocks), DisplayName(texts));
        outputs.AddLines(target, result.lines, WriteMode::Append);
        for (const NamedOutput& report : result.reports)
            outputs.AddLines(FromQ(folder.filePath(ToQ(report.name))), report.lines, WriteMode::Append);
        return result;
    });
    Windows().CloseMain();
}

}  // namespace zelkano::gui
