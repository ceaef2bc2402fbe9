#include "gui/engineering/GpsSearchWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/engineering/GpsSearch.hpp"
#include "ui_GpsSearchWindow.h"

namespace zelkano::gui {
namespace {

// One search of a frame: the report's lines and its name in, the result out.
using Search = ToolResult (*)(const LineList& report, const std::string& file);

}  // namespace

GpsSearchWindow::GpsSearchWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::GpsSearchWindow>()) {
    ui_->setupUi(this);
    const auto choose = [this](QString& report, const QString& filter) {
        if (const QString chosen = ChooseOpenFile(filter); !chosen.isEmpty()) report = chosen;
    };
    OnClicked(ui_->Command1,
              [this, choose] { choose(southReport_, "南方GPS输出文件(*.txt)|*.txt|所有文件(*.*)|*.*"); });
    OnClicked(ui_->Command3, [this, choose] {
        choose(topconReport_, "所有文件(*.*)|*.*|拓普康GPS环闭合差文件(*.txt)|*.txt|拓普康GPS基线成果(*.rep)|*.rep");
    });
    OnClicked(ui_->Command5, [this, choose] {
        choose(hiTargetReport_,
               "所有文件(*.*)|*.*|中海达GPS闭合环(*.isd)|*.isd|中海达GPS重复基线(*.isc)|*.isc|"
               "中海达GPS自由网基线改正(*.txt)|*.txt");
    });
    OnClicked(ui_->Command2, [this] { SearchSouth(); });
    OnClicked(ui_->Command4, [this] { SearchTopcon(); });
    OnClicked(ui_->Command6, [this] { SearchHiTarget(); });
    FinishSetup(InputFiles::Shown);
}

GpsSearchWindow::~GpsSearchWindow() = default;

bool GpsSearchWindow::HasReport(const QString& report) {
    if (!report.isEmpty()) return true;
    ShowMessage("请先选择文件！");
    return false;
}

void GpsSearchWindow::SearchSouth() {
    Search search = nullptr;
    QString filter = "闭合环文件(*.csv)|*.csv";
    if (ui_->Option9->isChecked() || ui_->Option1->isChecked()) search = SouthLoops;
    if (ui_->Option2->isChecked()) {
        search = SouthRepeated;
        filter = "重复基线文件(*.csv)|*.csv";
    }
    if (!search || !HasReport(southReport_)) return;
    const QString output = ChooseSaveFile(filter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(southReport_)), target(FromQ(output));
    RunTool("正在搜索…", {input}, [&](OutputSet& outputs) {
        ToolResult result = search(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void GpsSearchWindow::SearchTopcon() {
    const bool loops = ui_->Option3->isChecked();
    if (!loops && !ui_->Option4->isChecked()) return;
    if (!HasReport(topconReport_)) return;
    const std::filesystem::path input(FromQ(topconReport_));
    if (loops) {
        const QString syncOutput = ChooseSaveFile("同步环文件(*.csv)|*.csv");
        if (syncOutput.isEmpty()) return;
        const QString asyncOutput = ChooseSaveFile("异步环文件(*.csv)|*.csv");
        if (asyncOutput.isEmpty()) return;
        const std::filesystem::path syncTarget(FromQ(syncOutput)), asyncTarget(FromQ(asyncOutput));
        RunTool("正在搜索…", {input}, [&](OutputSet& outputs) {
            TopconLoopsResult result = TopconLoops(ReadInputLines(input), DisplayName(input));
            outputs.AddLines(syncTarget, result.lines, WriteMode::Append);
            outputs.AddLines(asyncTarget, result.asyncLines, WriteMode::Append);
            return result;
        });
        return;
    }
    const QString output = ChooseSaveFile("重复基线文件(*.csv)|*.csv");
    if (output.isEmpty()) return;
    const std::filesystem::path target(FromQ(output));
    RunTool("正在搜索…", {input}, [&](OutputSet& outputs) {
        ToolResult result = TopconRepeated(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines, WriteMode::Append);
        return result;
    });
}

void GpsSearchWindow::SearchHiTarget() {
    struct Choice {
        QAbstractButton* option;
        Search search;
        const char* filter;
    };
    const Choice choices[] = {
        {ui_->Option5,
         [](const LineList& r, const std::string& f) { return HiTargetLoops(r, HiTargetLoopKind::Synchronous, f); },
         "环文件(*.csv)|*.csv"},
        {ui_->Option6,
         [](const LineList& r, const std::string& f) { return HiTargetLoops(r, HiTargetLoopKind::Asynchronous, f); },
         "环文件(*.csv)|*.csv"},
        {ui_->Option7, HiTargetRepeated, "重复基线文件(*.csv)|*.csv"},
        {ui_->Option8, HiTargetFreeNetwork, "自由网基改文件(*.csv)|*.csv"}};
    const Choice* chosen = nullptr;
    for (const Choice& choice : choices)
        if (choice.option->isChecked()) chosen = &choice;
    if (!chosen || !HasReport(hiTargetReport_)) return;
    const QString output = ChooseSaveFile(chosen->filter);
    if (output.isEmpty()) return;
    const std::filesystem::path input(FromQ(hiTargetReport_)), target(FromQ(output));
    const Search search = chosen->search;
    RunTool("正在搜索…", {input}, [&](OutputSet& outputs) {
        ToolResult result = search(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
