// The text batch commands: line extraction, character and whole-line replacement, traditional ↔
// simplified conversion by the pair table, the village-name check and the sheet-field list.
#include <filesystem>
#include <memory>

#include "cli/CliSupport.hpp"
#include "cli/Commands.hpp"
#include "core/common/DataFiles.hpp"
#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"
#include "core/system/TextBatch.hpp"

namespace zelkano::cli {
namespace {

// The lines an operation reads, up to its capacity; the rest of a file is only counted.
FirstLines ReadCapped(const CliContext& context, const std::string& path, std::size_t capacity) {
    if (path == "-") return {ReadInputLines(context, path), 0};
    return ReadFirstLines(path, context.inputEncoding, capacity);
}

}  // namespace

Action DefineTextExtract(CLI::App& command) {
    struct Options : InputOutput {
        bool odd = false, even = false;
        std::string start, gap, from, to;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "文本文件");
    auto* odd = command.add_flag("--odd", o->odd, "提取奇数行（第 1、3、5 … 行）");
    auto* even = command.add_flag("--even", o->even, "提取偶数行（第 2、4、6 … 行）");
    auto* start = AddNumberOption(command, "--start", o->start, "间隔行提取：从第 S 行起（S ≥ 1）");
    auto* gap = AddNumberOption(command, "--gap", o->gap, "间隔行提取：每隔 G 行取一行（G ≥ 0；0 为逐行）");
    auto* from = AddNumberOption(command, "--from", o->from, "连续行提取：从第 F 行（F ≥ 1）");
    auto* to = AddNumberOption(command, "--to", o->to, "连续行提取：至第 T 行（超出文件的行写为空行）");
    start->needs(gap);
    gap->needs(start);
    from->needs(to);
    to->needs(from);
    odd->excludes(even, start, gap, from, to);
    even->excludes(start, gap, from, to);
    start->excludes(from, to);
    gap->excludes(from, to);
    command.footer(
        "--odd、--even、--start/--gap、--from/--to 四者选一。行号取最接近的整数。最多读入 1000000 行，"
        "连续行提取最多 1000000 行。");
    return [o, start, from](const CliContext& context) {
        LineSelection selection;
        if (o->odd) {
            selection.kind = LineSelection::Kind::Odd;
        } else if (o->even) {
            selection.kind = LineSelection::Kind::Even;
        } else if (!start->empty()) {
            selection.kind = LineSelection::Kind::Interval;
            selection.start = WholeLineNumber(NumberOf(o->start), "--start");
            selection.gap = WholeLineNumber(NumberOf(o->gap), "--gap");
        } else if (!from->empty()) {
            selection.kind = LineSelection::Kind::Range;
            selection.from = WholeLineNumber(NumberOf(o->from), "--from");
            selection.to = WholeLineNumber(NumberOf(o->to), "--to");
        } else {
            throw InputError("请给出 --odd、--even、--start/--gap 或 --from/--to 之一", {}, 0, ErrorKind::Usage);
        }
        const FirstLines in = ReadCapped(context, o->input, kTextBatchLineCapacity);
        WriteAndReport(context, *o, ExtractLines(in.lines, selection, InputName(o->input), in.linesLeft));
    };
}

Action DefineTextReplaceChar(CLI::App& command) {
    struct Options : InputOutput {
        std::string from, with;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "文本文件");
    command.add_option("--char", o->from, "要替换的一个字符")->required()->type_name("字符");
    command.add_option("--with", o->with, "替换成的文字（不给或为空时删去该字符）")->type_name("文本");
    command.footer("把每行中的该字符全部换成给定文字。最多读入 1000000 行。");
    return [o](const CliContext& context) {
        const FirstLines in = ReadCapped(context, o->input, kTextBatchLineCapacity);
        WriteAndReport(context, *o, ReplaceCharacter(in.lines, o->from, o->with, InputName(o->input), in.linesLeft));
    };
}

Action DefineTextReplaceLine(CLI::App& command) {
    struct Options : InputOutput {
        std::string line, with;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "文本文件");
    command.add_option("--line", o->line, "源文件行字符串：与之整行相同的行被替换")->required()->type_name("文本");
    command.add_option("--with", o->with, "替换后行字符串（不给时为空行）")->type_name("文本");
    command.footer("整行比较，区分大小写，空格也算。最多读入 1000000 行。");
    return [o](const CliContext& context) {
        const FirstLines in = ReadCapped(context, o->input, kTextBatchLineCapacity);
        WriteAndReport(context, *o, ReplaceWholeLines(in.lines, o->line, o->with, InputName(o->input), in.linesLeft));
    };
}

namespace {

Action DefineConversion(CLI::App& command, bool toSimplified) {
    struct Options : InputOutput {
        std::string table;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "文本文件");
    command.add_option("--table", o->table,
                       "繁简字对照表（默认：程序所在文件夹中的 FJZH.txt，其次为安装的 " ZELKANO_DATA_DIR "/FJZH.txt）");
    command.footer("按对照表逐字转换，表中没有的字原样保留。最多读入 10000 行。对照表每对两项：简体字,繁体字。");
    return [o, toSimplified](const CliContext& context) {
        const auto path = o->table.empty() ? DataFile("FJZH.txt") : std::filesystem::path(o->table);
        const PairTable table = PairTable::Parse(ReadInputText(context, path.string()), path.string());
        const FirstLines in = ReadCapped(context, o->input, kConversionLineCapacity);
        WriteAndReport(context, *o, ConvertLines(in.lines, table, toSimplified, InputName(o->input), in.linesLeft));
    };
}

}  // namespace

Action DefineTextToSimplified(CLI::App& command) { return DefineConversion(command, true); }
Action DefineTextToTraditional(CLI::App& command) { return DefineConversion(command, false); }

Action DefineVillageNames(CLI::App& command) {
    struct Options {
        std::string names, standard, output;
    };
    auto o = std::make_shared<Options>();
    command.add_option("NAMES", o->names, "从 MAPGIS 面积表中提取的村组名文件")->required();
    command.add_option("STANDARD", o->standard, "全县标准村组名文件")->required();
    command.add_option("-o,--output", o->output, "写出错误村组名的文件（- 为标准输出）")->required();
    command.footer(
        "写出 NAMES 中与 STANDARD 的任何一行都不完全相同的行（整行比较，区分大小写，空格也算），"
        "按 NAMES 中的次序，出现几次写几次。");
    return [o](const CliContext& context) {
        const auto result = CheckVillageNames(ReadInputLines(context, o->names), ReadInputLines(context, o->standard),
                                              InputName(o->names), InputName(o->standard));
        RunOutputs outputs(context, {o->names, o->standard});
        outputs.AddMain(o->output, result.lines);
        outputs.Commit();
        Report(context, result, outputs.DataOnStandardOutput());
    };
}

Action DefineSheetFields(CLI::App& command) {
    struct Options {
        std::string folder, outDir;
    };
    auto o = std::make_shared<Options>();
    command.add_option("FOLDER", o->folder, "调查表文本文件所在的文件夹")->required();
    AddOutDirOption(command, o->outDir);
    command.footer(std::string("对文件夹中每个 .txt 文件（扩展名不分大小写，隐藏文件除外，按文件名次序），写一行："
                               "文件名的前 19 个字，接“图    号”与“调查表号”之间的文字（去掉“调查表号”前的两个字）。"
                               "结果写入 --out-dir 中的“") +
                   kSheetFieldFile + "”。");
    return [o](const CliContext& context) {
        const auto files = SheetFieldFiles(o->folder);
        std::vector<NamedText> forms;
        std::vector<std::string> inputs;
        for (std::size_t i = 0; i < files.size() && i < kSheetFieldFileCapacity; ++i) {
            inputs.push_back(files[i].string());
            forms.push_back({files[i].filename().string(), ReadInputText(context, files[i].string())});
        }
        const auto result = ExtractSheetFields(forms, files.size() - forms.size());
        RunOutputs outputs(context, inputs);
        outputs.AddReports(PrepareOutDir(o->outDir), result.reports);
        outputs.Commit();
        Report(context, result);
    };
}

}  // namespace zelkano::cli
