#include "gui/drawing/ContractedLandWindow.hpp"

#include <QDir>

#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/drawing/ContractedLand.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_ContractedLandWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");

// The job's own signature, for the table jobs that take one text file and write one.
ToolResult CoOwnerRowsJob(const LineList& table, const std::string& file) { return CoOwnerRows(table, file); }
ToolResult JoinCoOwnersJob(const LineList& table, const std::string& file) { return JoinCoOwners(table, file); }

}  // namespace

ContractedLandWindow::ContractedLandWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::ContractedLandWindow>()) {
    ui_->setupUi(this);
    const auto chooser = [this](QAbstractButton* button, QString& file, const QString& filter) {
        OnClicked(button, [this, &file, filter] {
            const QString chosen = ChooseOpenFile(filter);
            if (!chosen.isEmpty()) file = chosen;
        });
    };
    chooser(ui_->Command3, drawingFile_, kDxfFilter);
    chooser(ui_->Command5, householdFile_, "记事本文件(*.TXT)|*.TXT|所有文件(*.*)|*.*");
    chooser(ui_->Command9, joinFile_, "承包地信息文件(*.txt)|*.txt|所有文件(*.*)|*.*");
    chooser(ui_->Command1, infoFile_, "信息表文件(*.txt)|*.txt|所有文件(*.*)|*.*");
    for (QAbstractButton* option : {ui_->Option1, ui_->Option2, ui_->Option3})
        OnToggled(option, [this](bool checked) {
            if (checked) ShowModeFields();
        });
    OnClicked(ui_->Command4, [this] { ProcessPlotNumbers(); });
    OnClicked(ui_->Command6, [this] {
        RunTableJob(householdFile_, "共有人行转列结果(*.txt)|*.txt", "正在转换共有人…", false, CoOwnerRowsJob);
    });
    OnClicked(ui_->Command10, [this] {
        RunTableJob(joinFile_, "共有人并行文件(*.txt)|*.txt", "正在合并共有人…", true, JoinCoOwnersJob);
    });
    OnClicked(ui_->Command2, [this] {
        RunTableJob(infoFile_, "信息合并文件(*.txt)|*.txt", "正在合并信息表…", false, MergeInfoTable);
    });
    FinishSetup(InputFiles::Shown);
}

ContractedLandWindow::~ContractedLandWindow() = default;

// Each mode leaves editable the fields it uses: the prefix to add, or the length and the number of
// characters to remove.
void ContractedLandWindow::ShowModeFields() {
    const bool add = ui_->Option2->isChecked(), remove = ui_->Option3->isChecked();
    ui_->Text1->setEnabled(add);
    ui_->Text2->setEnabled(remove);
    ui_->Text3->setEnabled(remove);
}

void ContractedLandWindow::ProcessPlotNumbers() {
    PlotNumberOptions options;
    options.mode = ui_->Option2->isChecked()   ? PlotNumberMode::AddPrefix
                   : ui_->Option3->isChecked() ? PlotNumberMode::RemovePrefix
                                               : PlotNumberMode::Check;
    options.prefix = FromQ(ui_->Text1->text());
    options.length = NumberIn(ui_->Text2, ui_->Label2->text());
    options.removeChars = NumberIn(ui_->Text3, ui_->Label3->text());
    options.layer = FromQ(ui_->Text4->text());
    options.markerOffset = NumberIn(ui_->Text5, ui_->Label5->text());
    options.numberOffset = NumberIn(ui_->Text6, ui_->Label6->text());
    if (drawingFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const std::filesystem::path input(FromQ(drawingFile_));
    if (options.mode == PlotNumberMode::Check) {
        const QString folder = OutputFolder();
        RunTool("正在查找重复地块号…", {input}, [&](OutputSet& outputs) {
            ToolResult result =
                CheckPlotNumbers(DxfLineList(ReadFileBytes(input), kPlotNumberMaxLines), options, TextEncoding::Cp936,
                                 DisplayName(input), ShownPath(FromQ(folder)) + "/");
            outputs.AddReports(FromQ(folder), result.reports);
            return result;
        });
    } else {
        const QString output = ChooseSaveFile(kDxfFilter);
        if (output.isEmpty()) return;
        const std::filesystem::path target(FromQ(output));
        RunTool("正在改写地块号…", {input}, [&](OutputSet& outputs) {
            const DxfLineList drawing(ReadFileBytes(input), kPlotNumberMaxLines);
            PlotNumberRewrite result =
                RewritePlotNumbers(drawing, options, TextEncoding::Cp936, DisplayName(input), ShownPath(target));
            OutputFile& file = outputs.Add(target).Raw();
            WriteDxf(drawing, result.edits, [&](std::string_view bytes) { file.Write(bytes); });
            return ToolResult(std::move(result));
        });
    }
    close();
    Windows().CloseMain();
}

void ContractedLandWindow::RunTableJob(const QString& input, const QString& saveFilter, const QString& label,
                                       bool closeWindow, ToolResult (*job)(const LineList&, const std::string&)) {
    if (input.isEmpty()) {
        ShowMessage("请先选择文件！");
        return;
    }
    const QString output = ChooseSaveFile(saveFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path source(FromQ(input)), target(FromQ(output));
    RunTool(label, {source}, [&](OutputSet& outputs) {
        ToolResult result = job(ReadInputLines(source), DisplayName(source));
        outputs.AddLines(target, result.lines);
        return result;
    });
    if (closeWindow) close();
    Windows().CloseMain();
}

}  // namespace zelkano::gui
