#include "gui/cadastre/BlockProcessWindow.hpp"

#include "core/cadastre/BlockProcess.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "gui/cadastre/MessageWindow.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_BlockProcessWindow.h"

namespace zelkano::gui {

BlockProcessWindow::BlockProcessWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::BlockProcessWindow>()) {
    ui_->setupUi(this);
    setObjectName("街坊点线文件处理");
    OnClicked(ui_->Command1, [this] { ChooseInputs(); });
    OnClicked(ui_->Command2, [this] { Process(); });
    FinishSetup();
}

BlockProcessWindow::~BlockProcessWindow() = default;

void BlockProcessWindow::ChooseInputs() {
    lab_ = ChooseOpenFile("街坊点文件(*.lab)|*.lab");
    line_ = ChooseOpenFile("街坊线文件(*.line)|*.line");
    boundary_ = ChooseOpenFile("街坊外围点文件(*.lab)|*.lab|街坊外围界线(*.txt)|*.txt");
}

void BlockProcessWindow::Process() {
    const BlockOptions options{NumberIn(ui_->Text1, ui_->Label3->text()), NumberIn(ui_->Text2, ui_->Label5->text())};
    // The proposals carry the extension: a bare "blk" for both would let the lin file replace the
    // xy file of the same block.
    const std::string xyProposal = WithoutLastChars(FromQ(lab_), 4) + ".xy";
    const std::string linProposal = WithoutLastChars(FromQ(line_), 5) + ".lin";
    const QString folder = OutputFolder();
    const auto xy = OutputPath(ChooseSaveFile("界址点成果文件(*.xy)|*.xy", ToQ(xyProposal)), xyProposal, folder);
    const auto lin = OutputPath(ChooseSaveFile("宗地连线文件(*.lin)|*.lin", ToQ(linProposal)), linProposal, folder);
    BlockResult result;
    RunLong("正在处理点线文件…", [&] {
        const LineList lab = ReadTextLines(FromQ(lab_));
        const LineList line = ReadTextLines(FromQ(line_));
        const LineList boundary = ReadTextLines(FromQ(boundary_));
        result = BlockProcess({lab, line, boundary, FromQ(lab_), FromQ(line_), FromQ(boundary_)}, options);
        // All files are encoded before any is committed: a refusal leaves none behind.
        std::vector<std::unique_ptr<TextFileWriter>> writers;
        auto add = [&](const std::filesystem::path& target, const std::vector<std::string>& lines) {
            writers.push_back(std::make_unique<TextFileWriter>(target, TextEncoding::Cp936));
            for (const auto& l : lines) writers.back()->WriteLine(l);
        };
        add(xy, result.xyLines);
        add(lin, result.linLines);
        for (const auto& report : result.reports) add(std::filesystem::path(FromQ(folder)) / report.name, report.lines);
        for (auto& writer : writers) writer->Commit();
    });
    for (const auto& message : result.shortInformationLines) ShowMessage(ToQ(message));
    if (!result.messageWindowLines.empty()) {
        if (auto* form1 = qobject_cast<MessageWindow*>(Windows().Open("form1"))) {
            QStringList lines;
            for (const auto& l : result.messageWindowLines) lines << ToQ(l);
            form1->PrintLines(lines);
        }
    }
    if (result.landClassNotice) ShowMessage(ToQ(*result.landClassNotice));
    std::string summary = result.message;
    if (!result.reports.empty()) summary += "\r\n检查报告已保存在文件夹“" + FromQ(folder) + "”中";
    ShowResult(ToQ(summary), result.warnings);
}

}  // namespace zelkano::gui
