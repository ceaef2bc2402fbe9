#include "gui/drawing/HomesteadWindow.hpp"

#include <QDir>

#include "core/common/InputError.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/drawing/HomesteadTables.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_HomesteadWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");

}  // namespace

HomesteadWindow::HomesteadWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::HomesteadWindow>()) {
    ui_->setupUi(this);
    // The drawings' folder starts at the output folder, where the other drawing tools write.
    ui_->Text4->setText(QDir::toNativeSeparators(OutputFolder()));
    OnClicked(ui_->Command1, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) homesteadFile_ = file;
    });
    OnClicked(ui_->Command3, [this] {
        const QString file = ChooseOpenFile(kDxfFilter);
        if (!file.isEmpty()) surveyFile_ = file;
    });
    OnClicked(ui_->Command2, [this] { MakeHomesteadTable(); });
    OnClicked(ui_->Command4, [this] { MakeSurveyFormData(); });
    OnClicked(ui_->Command5, [this] { ReplaceTextStyle(); });
    FinishSetup(InputFiles::Shown);
    // Unlike the tool dialogs, this window may be resized and maximised.
    setMinimumSize(size());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlags((windowFlags() & ~Qt::MSWindowsFixedSizeDialogHint) | Qt::WindowMaximizeButtonHint);
}

HomesteadWindow::~HomesteadWindow() = default;

void HomesteadWindow::MakeHomesteadTable() {
    HomesteadOptions options;
    options.ownerLayer = FromQ(ui_->Text1->text());
    options.radius = NumberIn(ui_->Text2, ui_->Label2->text());
    if (homesteadFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile("逗号分隔文件(*.CSV)|*.CSV");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(homesteadFile_)), target(FromQ(output));
    RunTool("正在生成宅基地表…", {input}, [&](OutputSet& outputs) {
        ToolResult result = HomesteadTable(DxfLineList(ReadFileBytes(input), kHomesteadMaxLines), options,
                                           TextEncoding::Cp936, DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
    Windows().CloseMain();
}

void HomesteadWindow::MakeSurveyFormData() {
    const std::string marker = FromQ(ui_->Text3->text());
    if (surveyFile_.isEmpty()) {
        ShowMessage("请先选择DXF文件！");
        return;
    }
    const QString output = ChooseSaveFile("记事本文件(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(surveyFile_)), target(FromQ(output));
    RunTool("正在提取调查表信息…", {input}, [&](OutputSet& outputs) {
        ToolResult result = SurveyFormData(DxfLineList(ReadFileBytes(input), kSurveyFormMaxLines), marker,
                                           TextEncoding::Cp936, DisplayName(input));
        outputs.AddLines(target, result.lines, WriteMode::Append);
        return result;
    });
    Windows().CloseMain();
}

void HomesteadWindow::ReplaceTextStyle() {
    const std::filesystem::path folder(FromQ(QDir::fromNativeSeparators(ui_->Text4->text())));
    const std::string oldName = FromQ(ui_->Text5->text()), newName = FromQ(ui_->Text6->text());
    RunTool("正在替换字体…", {}, [&](OutputSet& outputs) {
        RefuseLineBreak(newName, "替换为");
        const std::string oldBytes = EncodeText(oldName), newBytes = EncodeText(newName);
        const std::vector<std::filesystem::path> drawings = DrawingsOfFolder(folder);
        for (const auto& path : drawings) {
            const DxfLineList drawing(ReadFileBytes(path), kTextStyleMaxLines);
            const std::vector<DxfLineEdit> edits = TextStyleEdits(drawing, oldBytes, newBytes);
            if (edits.empty()) continue;
            OutputFile& file = outputs.Add(path).Raw();
            WriteDxf(drawing, edits, [&](std::string_view bytes) { file.Write(bytes); });
        }
        ToolResult result;
        result.message = TextStyleMessage(drawings.size());
        return result;
    });
    Windows().CloseMain();
}

}  // namespace zelkano::gui
