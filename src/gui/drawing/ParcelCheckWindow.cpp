#include "gui/drawing/ParcelCheckWindow.hpp"

#include <QDir>
#include <QFile>

#include "core/drawing/ParcelCheck.hpp"
#include "core/common/InputError.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_ParcelCheckWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");

}  // namespace

ParcelCheckWindow::ParcelCheckWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::ParcelCheckWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseFile(); });
    OnClicked(ui_->Command2, [this] { RunCheck(); });
    OnClicked(ui_->Command3, [this] { ClearLogs(); });
    FinishSetup();
}

ParcelCheckWindow::~ParcelCheckWindow() = default;

void ParcelCheckWindow::ChooseFile() {
    const QString file = ChooseOpenFile(kDxfFilter);
    if (!file.isEmpty()) dxfFile_ = file;
}

void ParcelCheckWindow::RunCheck() {
    if (dxfFile_.isEmpty()) {
        ShowMessage("请先选择要检查的DXF文件！");
        return;
    }
    const std::string file = FromQ(dxfFile_);
    const double radius = NumberIn(ui_->Text1, ui_->Check1->text());
    ParcelCheckResult result;
    const QString folder = OutputFolder();
    const std::filesystem::path logFolder = FromQ(folder);
    RunLong("正在检查宗地…", [&] {
        const ParcelCheckLimits limits;
        const DxfLineList lines(ReadFileBytes(file), limits.lines);
        result = CheckParcels(lines, radius, DisplayName(file), limits);
        std::vector<std::unique_ptr<TextFileWriter>> writers;
        for (const auto& log : ParcelCheckLogs(result.findings)) {
            writers.push_back(std::make_unique<TextFileWriter>(logFolder / log.fileName, TextEncoding::Cp936));
            for (const auto& line : log.lines) writers.back()->WriteLine(line);
        }
        for (auto& writer : writers) writer->Commit();
    });
    const QString shown = QDir::toNativeSeparators(QDir(folder).absolutePath() + "/");
    ShowResult(ToQ(ParcelCheckMessage(result, FromQ(shown))), result.warnings);
    // The check ends like "退出所有": this window, then the main window.
    close();
    Windows().CloseMain();
}

void ParcelCheckWindow::ClearLogs() {
    const QDir folder(OutputFolder());
    for (const auto& name : ParcelCheckLogNames()) {
        const QString path = folder.filePath(ToQ(name));
        if (QFile::exists(path) && !QFile::remove(path)) throw InputError("无法删除日志", FromQ(path));
    }
}

}  // namespace zelkano::gui
