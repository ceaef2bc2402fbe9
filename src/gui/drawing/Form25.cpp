#include "gui/drawing/Form25.hpp"

#include <QDir>
#include <QFile>

#include "core/drawing/ParcelCheck.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_Form25.h"

namespace zelkano::gui {
namespace {

const QString kDxfFilter = QStringLiteral("CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*");

}  // namespace

Form25::Form25(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::Form25>()) {
    ui_->setupUi(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &Form25::ChooseFile);
    connect(ui_->Command2, &QPushButton::clicked, this, &Form25::RunCheck);
    connect(ui_->Command3, &QPushButton::clicked, this, &Form25::ClearLogs);
    FinishSetup();
}

Form25::~Form25() = default;

void Form25::ChooseFile() {
    const QString file = ChooseOpenFile(kDxfFilter);
    if (!file.isEmpty()) dxfFile_ = file;
}

void Form25::RunCheck() {
    if (dxfFile_.isEmpty()) {
        ShowMessage("请先选择要检查的DXF文件！");
        return;
    }
    const std::string file = FromQ(dxfFile_);
    ParcelCheckResult result;
    QString folder;
    const bool done = Guarded([&] {
        const double radius = LeadingNumber(FromQ(ui_->Text1->text()));
        folder = OutputFolder();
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
    });
    if (!done) return;
    const QString shown = QDir::toNativeSeparators(QDir(folder).absolutePath() + "/");
    ShowResult(ToQ(ParcelCheckMessage(result, FromQ(shown))), result.warnings);
    // The check ends like "退出所有": this window, then the main window.
    close();
    Windows().CloseMain();
}

void Form25::ClearLogs() {
    Guarded([&] {
        const QDir folder(OutputFolder());
        for (const auto& name : ParcelCheckLogNames()) {
            const QString path = folder.filePath(ToQ(name));
            if (QFile::exists(path) && !QFile::remove(path))
                throw InputError("无法删除日志", FromQ(path));
        }
    });
}

}  // namespace zelkano::gui
