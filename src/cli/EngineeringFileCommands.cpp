// The engineering computations over files: cross-section and profile conversion, GPS check items.
#include <memory>
#include <string>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/GpsSearch.hpp"
#include "core/engineering/Sections.hpp"

namespace zelkano::cli {
namespace {

// Two inputs and the main output, written after the computation (replaced).
struct TwoInputs {
    std::string first, second, output;
};

void AddTwoInputs(CLI::App& command, TwoInputs& files, std::pair<const char*, const char*> first,
                  std::pair<const char*, const char*> second, const char* outputHelp) {
    command.add_option(first.first, files.first, first.second)->required();
    command.add_option(second.first, files.second, second.second)->required();
    command.add_option("-o", files.output, outputHelp)->required();
}

void WriteMain(const CliContext& context, const TwoInputs& files, const ToolResult& result) {
    RunOutputs outputs(context, {files.first, files.second});
    outputs.AddMain(files.output, result.lines);
    outputs.Commit();
    Report(context, result, outputs.DataOnStandardOutput());
}

}  // namespace

Action DefineCrossSections(CLI::App& command) {
    auto o = std::make_shared<TwoInputs>();
    AddTwoInputs(command, *o,
                 {"SECTIONS", "横断面文件：每点一条记录“偏距,高程”，偏距为 0 的点为中桩点，开始一个横断面"},
                 {"CENTRE", "中线断面文件：每个横断面一条记录“里程,中桩高程”，顺序与横断面相同"},
                 "要写出的标准横断面文件（- 为标准输出）");
    command.footer(
        "每个横断面写三行：里程；“0 中桩高程”及第一侧各点的“偏距 高程”；“0 中桩高程”及第二侧各点。"
        "偏距开始变小处分为两侧。中桩点数与中线断面记录数不等、第一个中桩点之前有边桩点、非数字项都被拒绝，"
        "不写文件。最多 999999 个横断面点、99999 条中线断面记录。");
    return [o](const CliContext& context) {
        WriteMain(context, *o,
                  CrossSections(ReadInputText(context, o->first), InputName(o->first),
                                ReadInputText(context, o->second), InputName(o->second)));
    };
}

Action DefineProfileChainages(CLI::App& command) {
    struct Options {
        TwoInputs files;
        std::string start = "0.0";
    };
    auto o = std::make_shared<Options>();
    AddTwoInputs(command, o->files, {"STAKES", "中桩数据文件：每点一条记录“桩号,北坐标X,东坐标Y,高程H”"},
                 {"PROFILE", "纵断面文件：按线路顺序的纵断面点（同上格式），中桩按顺序以相同点号插在其中"},
                 "要写出的纵断面文件（- 为标准输出）");
    AddNumberOption(command, "--start-chainage", o->start, "中桩起始里程，米")->default_str("0.0");
    command.footer(
        "中桩里程自起始里程沿中桩逐段累加平距；两中桩之间的纵断面点取前一中桩的里程加到该中桩的平距。"
        "每点写三行：“00000”、里程、高程（里程与高程取一位小数）。第一个中桩之前和最后一个中桩之后的点"
        "里程与高程写 0，并给出警告。中桩在纵断面中缺失、重复或次序不符时拒绝，不写文件。各文件最多 9999 点。");
    return [o](const CliContext& context) {
        WriteMain(
            context, o->files,
            ProfileChainages(NumberOf(o->start), ReadInputText(context, o->files.first), InputName(o->files.first),
                             ReadInputText(context, o->files.second), InputName(o->files.second)));
    };
}

Action DefineGpsSearch(CLI::App& command) {
    struct Options {
        std::string report, south, topcon, hiTarget, output, syncOut, asyncOut;
    };
    auto o = std::make_shared<Options>();
    command.add_option("REPORT", o->report, "GPS 基线处理软件输出的报告文件")->required();
    auto* family = command.add_option_group("软件", "三者选一");
    family->add_option("--south", o->south, "南方 GPS：sync-loops 同步环，async-loops 异步环，repeated 重复基线")
        ->check(CLI::IsMember({"sync-loops", "async-loops", "repeated"}))
        ->type_name("文本");
    family->add_option("--topcon", o->topcon, "拓普康 GPS：loops 闭合环（分同步环、异步环两个文件），repeated 重复基线")
        ->check(CLI::IsMember({"loops", "repeated"}))
        ->type_name("文本");
    family
        ->add_option(
            "--hi-target", o->hiTarget,
            "中海达 GPS：sync-loops 同步环，async-loops 异步环，repeated 重复基线，free-network 自由网基线改正")
        ->check(CLI::IsMember({"sync-loops", "async-loops", "repeated", "free-network"}))
        ->type_name("文本");
    family->require_option(1);
    command.add_option("-o", o->output,
                       "要写出的 CSV 文件（- 为标准输出）；--topcon loops 用 --sync-out 和 --async-out");
    command.add_option("--sync-out", o->syncOut, "--topcon loops：同步环文件（追加）");
    command.add_option("--async-out", o->asyncOut, "--topcon loops：异步环文件（追加）");
    command.footer(
        "从报告的固定列中找出验算项，每项一行写成逗号分隔的表。拓普康的结果追加到输出文件末尾（闭合环的两个文件"
        "即使没有环也会建立），其余替换输出文件。找不到验算项时写出空表并报告 0。");
    return [o](const CliContext& context) {
        const bool topconLoops = o->topcon == "loops";
        if (topconLoops ? (o->syncOut.empty() || o->asyncOut.empty() || !o->output.empty())
                        : (o->output.empty() || !o->syncOut.empty() || !o->asyncOut.empty()))
            throw InputError(topconLoops ? "--topcon loops 需要 --sync-out 和 --async-out，不用 -o"
                                         : "需要 -o（--sync-out、--async-out 只用于 --topcon loops）",
                             {}, 0, ErrorKind::Usage);
        const LineList report = ReadInputLines(context, o->report);
        const std::string name = InputName(o->report);
        RunOutputs outputs(context, {o->report});
        if (topconLoops) {
            const TopconLoopsResult r = TopconLoops(report, name);
            outputs.Files().AddLines(o->syncOut, r.lines, WriteMode::Append);
            outputs.Files().AddLines(o->asyncOut, r.asyncLines, WriteMode::Append);
            outputs.Commit();
            Report(context, r);
            return;
        }
        ToolResult r;
        WriteMode mode = WriteMode::Replace;
        if (o->south == "repeated")
            r = SouthRepeated(report, name);
        else if (!o->south.empty())
            r = SouthLoops(report, name);
        else if (o->topcon == "repeated") {
            r = TopconRepeated(report, name);
            mode = WriteMode::Append;
        } else if (o->hiTarget == "sync-loops")
            r = HiTargetLoops(report, HiTargetLoopKind::Synchronous, name);
        else if (o->hiTarget == "async-loops")
            r = HiTargetLoops(report, HiTargetLoopKind::Asynchronous, name);
        else if (o->hiTarget == "repeated")
            r = HiTargetRepeated(report, name);
        else
            r = HiTargetFreeNetwork(report, name);
        outputs.AddMain(o->output, r.lines, mode);
        outputs.Commit();
        Report(context, r, outputs.DataOnStandardOutput());
    };
}

}  // namespace zelkano::cli
