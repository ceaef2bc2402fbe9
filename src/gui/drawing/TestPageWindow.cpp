#include "gui/drawing/TestPageWindow.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "core/common/TextFile.hpp"
#include "core/drawing/TestPage.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/DesktopOpener.hpp"
#include "ui_TestPageWindow.h"

namespace zelkano::gui {
namespace {

const QString kUsageText = QStringLiteral("使用说明.txt");

}  // namespace

TestPageWindow::TestPageWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::TestPageWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] {
        const QString file = ChooseOpenFile("CASS界址点成果表（*.csv）|*.csv");
        if (!file.isEmpty()) chosenFile_ = file;
    });
    OnClicked(ui_->Command8, [this] {
        const QString file = ChooseOpenFile("断面数据（*.TXT）|*.TXT");
        if (!file.isEmpty()) chosenFile_ = file;
    });
    OnClicked(ui_->Command9, [this] {
        const QString file = ChooseOpenFile("文本文件（*.TXT）|*.TXT");
        if (!file.isEmpty()) contractFile_ = file;
    });
    OnClicked(ui_->Command2, [this] { ExtractBoundaryPoints(); });
    OnClicked(ui_->Command7, [this] { ConvertSections(); });
    OnClicked(ui_->Command10, [this] { ConvertContracts(); });
    OnClicked(ui_->Command3, [this] { WriteDocument(); });
    OnClicked(ui_->Command5, [this] { OpenUsageText(); });
    OnClicked(ui_->Command6, [this] { CreateWorkbook(); });
    FinishSetup(InputFiles::Shown);
}

TestPageWindow::~TestPageWindow() = default;

void TestPageWindow::ExtractBoundaryPoints() {
    if (chosenFile_.isEmpty()) {
        ShowMessage("请先选择界址点成果表！");
        return;
    }
    const QString output =
        ChooseSaveFile("界址点展点文件（*.dat）|*.dat|界址点坐标表（*.csv）|*.csv|界址点成果（*.txt）|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(chosenFile_)), target(FromQ(output));
    RunTool("正在提取…", {input}, [&](OutputSet& outputs) {
        ToolResult result = BoundaryTableToDat(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void TestPageWindow::ConvertSections() {
    if (chosenFile_.isEmpty()) {
        ShowMessage("请先选择断面数据！");
        return;
    }
    const QString output = ChooseSaveFile("转换结果（*.txt）|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(chosenFile_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        ToolResult result = ConvertCrossSections(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void TestPageWindow::ConvertContracts() {
    if (contractFile_.isEmpty()) {
        ShowMessage("请先打开承包地文件！");
        return;
    }
    const QString output = ChooseSaveFile("文本文件（*.txt）|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(contractFile_)), target(FromQ(output));
    RunTool("正在转换…", {input}, [&](OutputSet& outputs) {
        ToolResult result = ConvertContractTable(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void TestPageWindow::WriteDocument() {
    const std::filesystem::path target = FromQ(QDir(OutputFolder()).filePath(kTestPageDocumentName));
    RunTool("正在写入…", {}, [&](OutputSet& outputs) {
        outputs.AddLines(target, TestPageDocument());
        return ToolResult();
    });
}

void TestPageWindow::OpenUsageText() {
    // The usage text lies in the working folder or beside the program.
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString file = QDir(folder).filePath(kUsageText);
        if (!QFileInfo(file).isFile()) continue;
        if (!platform::Desktop().Open(file)) ShowMessage("无法打开“" + QDir::toNativeSeparators(file) + "”！");
        return;
    }
    ShowMessage("找不到使用说明文件“" + kUsageText + "”！");
}

void TestPageWindow::CreateWorkbook() {
    const QString file = QDir(OutputFolder()).filePath(kTestPageWorkbookName);
    const std::filesystem::path target = FromQ(file);
    RunTool("正在建立工作簿…", {}, [&](OutputSet& outputs) {
        const std::string workbook = TestPageWorkbook();
        outputs.Add(target).Raw().Write(workbook);
        return ToolResult();
    });
    if (!platform::Desktop().Open(file))
        ShowMessage("工作簿已写出到“" + QDir::toNativeSeparators(file) + "”，但无法用默认程序打开。");
    close();
    Windows().CloseMain();
}

}  // namespace zelkano::gui
