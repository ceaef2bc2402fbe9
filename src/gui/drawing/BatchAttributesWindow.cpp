#include "gui/drawing/BatchAttributesWindow.hpp"

#include <QDir>

#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/drawing/LandClassChange.hpp"
#include "core/drawing/ParcelAttributes.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_BatchAttributesWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");
const QString kDxfOnlyFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF");

}  // namespace

BatchAttributesWindow::BatchAttributesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::BatchAttributesWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) landClassFile_ = file;
    });
    OnClicked(ui_->Command3, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) parcelFile_ = file;
    });
    OnClicked(ui_->Command2, [this] { ChangeLandClasses(); });
    OnClicked(ui_->Command4, [this] { CheckParcels(); });
    FinishSetup(InputFiles::Shown);
}

BatchAttributesWindow::~BatchAttributesWindow() = default;

void BatchAttributesWindow::ChangeLandClasses() {
    if (landClassFile_.isEmpty()) {
        ShowMessage("请先选择要修改的DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile(kDxfFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(landClassFile_)), target(FromQ(output));
    const std::string oldCode = FromQ(ui_->Text2->text()), newCode = FromQ(ui_->Text3->text());
    RunTool("正在修改地类代码…", {input}, [&](OutputSet& outputs) {
        // The drawing is rewritten byte for byte: the file takes the drawing's own bytes.
        OutputFile& out = outputs.Add(target).Raw();
        return ToolResult(ChangeLandClass(ReadFileBytes(input), oldCode, newCode, TextEncoding::Cp936,
                                          [&](std::string_view bytes) { out.Write(bytes); }));
    });
    close();
    Windows().CloseMain();
}

void BatchAttributesWindow::CheckParcels() {
    if (parcelFile_.isEmpty()) {
        ShowMessage("请先选择要检查的DXF文件！");
        return;
    }
    // The length is handed on as typed, but it must be a number: text would compare as length 0.
    NumberIn(ui_->Text8, ui_->Label8->text());
    const QString output = ChooseSaveFile(kDxfOnlyFilter);
    if (output.isEmpty()) return;
    ParcelAttributeOptions options;
    options.county = FromQ(ui_->Text4->text());
    options.township = FromQ(ui_->Text5->text());
    options.village = FromQ(ui_->Text6->text());
    options.ownership = FromQ(ui_->Text7->text());
    options.group = FromQ(ui_->Text9->text());
    options.length = FromQ(ui_->Text8->text());
    options.checkGroup = ui_->Check1->isChecked();
    options.changeGroup = ui_->Check2->isChecked();
    options.prefixOnly = ui_->Check3->isChecked();
    const std::filesystem::path input(FromQ(parcelFile_)), target(FromQ(output));
    const std::filesystem::path errorPath = FromQ(QDir(OutputFolder()).filePath(kParcelErrorFileName));
    RunTool("正在检查宗地属性…", {input}, [&](OutputSet& outputs) {
        OutputFile& out = outputs.Add(target).Raw();
        const DxfLineList lines(ReadFileBytes(input), kParcelAttributeMaxLines);
        ParcelAttributeResult check = CheckParcelAttributes(lines, options, TextEncoding::Cp936);
        WriteDxf(lines, check.edits, [&](std::string_view bytes) { out.Write(bytes); });
        if (!check.errors.empty()) outputs.AddLines(errorPath, check.errors);
        check.message = check.errors.empty() ? check.Message() : check.Message(ShownPath(errorPath));
        return ToolResult(std::move(check));
    });
}

}  // namespace zelkano::gui
