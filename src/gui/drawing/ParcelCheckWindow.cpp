#include "gui/drawing/ParcelCheckWindow.hpp"

#include <QDir>
#include <QFile>

#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"
#include "core/drawing/ParcelCheck.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_ParcelCheckWindow.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");

}  // namespace

ParcelCheckWindow::ParcelCheckWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::ParcelCheckWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseFile(); });
    OnClicked(ui_->Command2, [this] { RunCheck(); });
    OnClicked(ui_->Command3, [this] { ClearLogs(); });
    FinishSetup(InputFiles::Shown);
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
    const std::filesystem::path file(FromQ(dxfFile_));
    const double radius = NumberIn(ui_->Text1, ui_->Check1->text());
    const QString folder = OutputFolder();
    const std::filesystem::path logFolder = FromQ(folder);
    const std::string shown = FromQ(QDir::toNativeSeparators(QDir(folder).absolutePath() + "/"));
    RunTool("正在检查宗地…", {file}, [&](OutputSet& outputs) {
        const ParcelCheckLimits limits;
        ParcelCheckResult check =
            CheckParcels(DxfLineList(ReadFileBytes(file), limits.lines), radius, DisplayName(file), limits);
        outputs.AddReports(logFolder, check.reports);
        check.message = ParcelCheckMessage(check, shown);
        return ToolResult(std::move(check));
    });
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
