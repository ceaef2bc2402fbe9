// The engineering computations over files: cross-section and profile conversion, GPS check items.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/GpsSearch.hpp"
#include "core/engineering/Sections.hpp"
#include "core/engineering/TraverseToPa.hpp"

namespace zelkano::cli {
namespace {

// Two inputs and the main output, written after the computation (replaced).
struct TwoInputs {
    // first and second are the two input paths, and output is the -o path.
    std::string first, second, output;
};

// Each pair holds an option name and its help text. Both inputs and -o are required.
void AddTwoInputs(CLI::App& command, TwoInputs& files, std::pair<const char*, const char*> first,
                  std::pair<const char*, const char*> second, const char* outputHelp) {
    command.add_option(first.first, files.first, first.second)->required();
    command.add_option(second.first, files.second, second.second)->required();
    command.add_option("-o", files.output, outputHelp)->required();
}

// Stages the result as the main output with AddMain's default mode, commits, and then reports.
// Both inputs are handed to RunOutputs.
void WriteMain(const CliContext& context, const TwoInputs& files, const ToolResult& result) {
    RunOutputs outputs(context, {files.first, files.second});
    outputs.AddMain(files.output, result.lines);
    outputs.Commit();
    Report(context, result, outputs.DataOnStandardOutput());
}

}  // namespace

// Converts cross sections using two text inputs and one replaced output.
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
        // The conversion is evaluated as an argument before WriteMain creates any outputs. An
        // error it raises therefore comes before anything is staged, which matches the help text's
        // "no file written".
        WriteMain(context, *o,
                  CrossSections(ReadInputText(context, o->first), InputName(o->first),
                                ReadInputText(context, o->second), InputName(o->second)));
    };
}

// The start chainage is kept as the text "0.0" and parsed with NumberOf when the action runs.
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
    // require_option(1) makes CLI11 accept exactly one of the three mode options. IsMember limits
    // each one to its listed values.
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
    // -o is optional at parse time because the loops mode uses two other files instead. The action
    // checks which of them were given.
    command.add_option("-o", o->output,
                       "要写出的 CSV 文件（- 为标准输出）；--topcon loops 用 --sync-out 和 --async-out");
    command.add_option("--sync-out", o->syncOut, "--topcon loops：同步环文件（追加）");
    command.add_option("--async-out", o->asyncOut, "--topcon loops：异步环文件（追加）");
    command.footer(
        "从报告的固定列中找出验算项，每项一行写成逗号分隔的表。拓普康的结果追加到输出文件末尾（闭合环的两个文件"
        "即使没有环也会建立），其余替换输出文件。找不到验算项时写出空表并报告 0。");
    return [o](const CliContext& context) {
        // topconLoops marks the only mode that writes two files.
        const bool topconLoops = o->topcon == "loops";
        // The loops mode needs both --sync-out and --async-out and refuses -o. Every other mode
        // needs -o and refuses both of those. For example, a repeated-baselines run that also
        // passes --sync-out raises a usage error before the report is read.
        if (topconLoops ? (o->syncOut.empty() || o->asyncOut.empty() || !o->output.empty())
                        : (o->output.empty() || !o->syncOut.empty() || !o->asyncOut.empty()))
            throw InputError(topconLoops ? "--topcon loops 需要 --sync-out 和 --async-out，不用 -o"
                                         : "需要 -o（--sync-out、--async-out 只用于 --topcon loops）",
                             {}, 0, ErrorKind::Usage);
        // The report is read once and shared by whichever branch runs.
        const LineList report = ReadInputLines(context, o->report);
        const std::string name = InputName(o->report);
        RunOutputs outputs(context, {o->report});
        if (topconLoops) {
            const TopconLoopsResult r = TopconLoops(report, name);
            // Both loop files are appended, and each is staged even when it has no lines.
            outputs.Files().AddLines(o->syncOut, r.lines, WriteMode::Append);
            outputs.Files().AddLines(o->asyncOut, r.asyncLines, WriteMode::Append);
            outputs.Commit();
            Report(context, r);
            return;
        }
        ToolResult r;
        // The output is replaced in every remaining mode except o->topcon == "repeated", which
        // switches it to append.
        WriteMode mode = WriteMode::Replace;
        // Any --south value other than "repeated" is either sync-loops or async-loops. Both go to
        // the same SouthLoops call.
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
        // The mode chosen above decides whether -o is appended to or replaced.
        outputs.AddMain(o->output, r.lines, mode);
        outputs.Commit();
        Report(context, r, outputs.DataOnStandardOutput());
    };
}

namespace {

// A list option written as the index of its entry.
void AddIndexOption(CLI::App& command, const char* name, int& index, std::vector<std::string> entries,
                    const std::string& description) {
    // Maps each entry to its position, so for {"edm","equal","custom"} the word "equal" stores 1.
    // The help names entries.front(), index 0, as the default.
    std::map<std::string, int> indexes;
    for (std::size_t i = 0; i < entries.size(); ++i) indexes[entries[i]] = static_cast<int>(i);
    std::string names;
    // Joins the entries for the description, for example "{edm,equal,custom}".
    for (const std::string& entry : entries) names += (names.empty() ? "" : ",") + entry;
    command.add_option(name, index, description + "（默认 " + entries.front() + "）")
        ->transform(CLI::CheckedTransformer(indexes).description("{" + names + "}"))
        ->type_name("文本");
}

// An option pair written "0" or "1", nothing when the option is not given.
void AddPairOption(CLI::App& command, const char* name, std::optional<int>& choice, const char* zero, const char* one,
                   const std::string& description) {
    // The first word stores 0 and the second stores 1. An option that is not given leaves the
    // std::optional empty, so nothing is written for it.
    const std::map<std::string, int> indexes = {{zero, 0}, {one, 1}};
    command.add_option(name, choice, description)
        ->transform(CLI::CheckedTransformer(indexes).description(std::string("{") + zero + "," + one + "}"))
        ->type_name("文本");
}

}  // namespace

// Appends one network to the output file, built from the known-point file and the observation
// file. The plain text fields and the choice options fill the PaNetwork in o.
Action DefineTraverse2Pa(CLI::App& command) {
    struct Options {
        std::string known, observations, output;
        PaNetwork network;
    };
    auto o = std::make_shared<Options>();
    // n refers into the shared Options, so the parsed values stay in place for the action.
    PaNetwork& n = o->network;
    command.add_option("KNOWN", o->known, "已知点文件（DAT：点号,编码,Y,X,Z；编码作 PA2004 中的点名）")->required();
    command.add_option("OBS", o->observations, "拓普康 GTS 原始观测数据文件")->required();
    command.add_option("-o", o->output, "要追加数据的南方平差易数据文件（不存在时新建；- 为标准输出）")->required();
    // The first tuple is deduced explicitly and the others take its type. This means every field
    // listed here must have the same type as n.name; a field of another type would not compile in
    // this list.
    for (const auto& [name, field, description] : {std::tuple{"--network-name", &n.name, "控制网名"},
                                                   {"--organ", &n.organ, "测量单位"},
                                                   {"--remark", &n.remark, "备注"},
                                                   {"--observer", &n.observer, "观测者"},
                                                   {"--recorder", &n.recorder, "记录者"},
                                                   {"--computer", &n.computer, "计算者"},
                                                   {"--mo", &n.mo, "验前单位权中误差(s)"},
                                                   {"--ms", &n.ms, "测距仪固定误差(mm)"},
                                                   {"--mr", &n.mr, "测距仪比例误差(ppm)"},
                                                   {"--distance-error", &n.distanceError, "边长中误差(mm)"},
                                                   {"--limit", &n.limit, "角度闭合差限差倍数"}})
        command.add_option(name, *field, std::string(description) + "，照原样写入（默认空）");
    // edm stores 0, equal 1 and custom 2.
    AddIndexOption(command, "--distance-weighting", n.distanceMethod, {"edm", "equal", "custom"},
                   "边长定权方式：edm 测距仪，equal 等精度观测，custom 自定义");
    AddIndexOption(command, "--level-weighting", n.levelMethod, {"distance", "station"},
                   "水准定权方式：distance 按距离，station 按测站");
    // The grades are stored as positions 0 through 6 in the order listed.
    AddIndexOption(command, "--plane-grade", n.planeGrade,
                   {"national-2", "national-3", "national-4", "city-1", "city-2", "mapping", "custom"},
                   "平面网等级：国家二、三、四等，城市一、二级，图根，自定义");
    AddIndexOption(command, "--level-grade", n.levelGrade, {"national-2", "national-3", "national-4", "ungraded"},
                   "水准网等级：国家二、三、四等，等外水准");
    // These three options stay empty unless given.
    AddPairOption(command, "--adjustment", n.adjustment, "single", "iterative",
                  "平差方法：single 单次平差，iterative 迭代平差");
    AddPairOption(command, "--height-adjustment", n.heightMethod, "levelling", "trigonometric",
                  "高程平差：levelling 一般水准，trigonometric 三角高程");
    AddPairOption(command, "--trig-observation", n.trigObservation, "one-way", "two-way",
                  "三角高程观测：one-way 单向观测，two-way 对向观测");
    command.footer(
        "在输出文件末尾追加 [NET]、[PARA]、[STATION]、[OBSER] 四节：已知点（X,Y,Z 六位小数，无高程为 10 类，"
        "有高程为 11 类）与观测数据中的测站作测站表，每个观测写一行“目标,斜距,角度1,角度2,高度”。"
        "注意：观测表不记录观测所在的测站，仪器高也不写出，需在平差易中补充。"
        "观测数据最多 200 行，不足 200 "
        "个字符的测站数据块舍去并警告；标记个数不等、没有测站或超出容量时拒绝，不写文件。");
    return [o](const CliContext& context) {
        // Both files are read as text. The conversion finishes before RunOutputs exists, so a
        // refusal raised there stages nothing.
        const ToolResult r =
            TraverseToPa(ReadInputText(context, o->known), InputName(o->known), ReadInputText(context, o->observations),
                         InputName(o->observations), o->network);
        RunOutputs outputs(context, {o->known, o->observations});
        // The result is appended to -o, never written over it.
        outputs.AddMain(o->output, r.lines, WriteMode::Append);
        outputs.Commit();
        Report(context, r, outputs.DataOnStandardOutput());
    };
}

}  // namespace zelkano::cli
