#include "gui/cadastre/BlockProcessWindow.hpp"

#include "core/cadastre/BlockProcess.hpp"
#include "core/common/NumberText.hpp"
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
    FinishSetup(InputFiles::Shown);
}

BlockProcessWindow::~BlockProcessWindow() = default;

void BlockProcessWindow::ChooseInputs() {
    lab_ = ChooseOpenFile("街坊点文件(*.lab)|*.lab");
    line_ = ChooseOpenFile("街坊线文件(*.line)|*.line");
    boundary_ = ChooseOpenFile("街坊外围点文件(*.lab)|*.lab|街坊外围界线(*.txt)|*.txt");
}

void BlockProcessWindow::Process() {
    const BlockOptions options{NumberIn(ui_->Text1, ui_->Label3->text()), NumberIn(ui_->Text2, ui_->Label5->text())};
    const BlockOutputNames proposed = ProposedBlockOutputs(FromQ(lab_), FromQ(line_));
    const std::string& xyProposal = proposed.xy;
    const std::string& linProposal = proposed.lin;
    const QString folder = OutputFolder();
    const auto xy = OutputPath(ChooseSaveFile("界址点成果文件(*.xy)|*.xy", ToQ(xyProposal)), xyProposal, folder);
    const auto lin = OutputPath(ChooseSaveFile("宗地连线文件(*.lin)|*.lin", ToQ(linProposal)), linProposal, folder);
    const std::filesystem::path lab(FromQ(lab_)), line(FromQ(line_)), boundary(FromQ(boundary_));
    const std::filesystem::path reportFolder(FromQ(folder));
    RunTool(
        "正在处理点线文件…", {lab, line, boundary},
        [&](OutputSet& outputs) {
            BlockResult result = BlockProcess({ReadInputLines(lab), ReadInputLines(line), ReadInputLines(boundary),
                                               FromQ(lab_), FromQ(line_), FromQ(boundary_)},
                                              options);
            outputs.AddLines(xy, result.xyLines);
            outputs.AddLines(lin, result.linLines);
            outputs.AddReports(reportFolder, result.reports);
            if (!result.reports.empty()) result.message += "\r\n检查报告已保存在文件夹“" + FromQ(folder) + "”中";
            return result;
        },
        [this](const BlockResult& result) { ShowRunNotices(result); });
}

// What the run shows before its summary: each information line it passed over, the wrong land
// classes on the message window (a few) or in one box (many).
void BlockProcessWindow::ShowRunNotices(const BlockResult& result) {
    for (const auto& message : result.shortInformationLines) ShowMessage(ToQ(message));
    if (!result.messageWindowLines.empty()) {
        if (auto* form1 = qobject_cast<MessageWindow*>(Windows().Open("form1"))) {
            QStringList lines;
            for (const auto& l : result.messageWindowLines) lines << ToQ(l);
            form1->PrintLines(lines);
        }
    }
    if (result.landClassNotice) ShowMessage(ToQ(*result.landClassNotice));
}

}  // namespace zelkano::gui
