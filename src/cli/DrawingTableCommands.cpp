// DXF tools: the homestead tables (homestead table, survey form data, text style replacement) and
// the contracted-land tools (plot numbers, household tables). Drawings are read as raw bytes.
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/Commands.hpp"
#include "cli/DrawingOutput.hpp"
#include "core/common/DxfLineList.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/ContractedLand.hpp"
#include "core/drawing/HomesteadTables.hpp"

namespace zelkano::cli {
namespace {

// Builds the path shown in messages about the rewritten drawing. "-" is passed to OutputName. Any
// other path is made absolute and then lexically normalised: run from /w, "out/../a.dxf" becomes
// "/w/out/../a.dxf" and then "/w/a.dxf".
std::string AbsoluteShown(const std::string& path) {
    if (path == "-") return OutputName(path);
    return std::filesystem::absolute(path).lexically_normal().string();
}

}  // namespace

// The radius is kept as the text "2" and parsed with NumberOf when the action runs. The owner
// layer goes straight into the HomesteadOptions.
Action DefineHomesteadTable(CLI::App& command) {
    struct Options {
        InputOutput io;
        HomesteadOptions table;
        std::string radius = "2";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "宗地图（DXF）", "宅基地表（CSV；- 为标准输出）");
    command.add_option("--owner-layer", o->table.ownerLayer, "权利人图层名")->default_str("户主名");
    AddNumberOption(command, "--radius", o->radius, "识别半径，米：大于 0")->default_str("2");
    command.footer(
        "MJZJ 层的面积注记与权利人图层的户主名注记（单行或多行文字）配对：每个户主名，按图中顺序与距离小于半径的"
        "每个面积注记各写一行“户主名,面积,人均面积,标记”，面积与人均面积保留两位小数（最短形式）；户主名 4 字以内"
        "按 1 人，5-7 字 2 人，8-11 字 3 人，更多 4 人；人均面积乘人数不等于面积时标记为“否”。没有面积注记的户主名"
        "随后各写一行。户主名含逗号的不出表；超过 9999 行不出表；超过 9999999 行的图形只读前 9999999 行。");
    return [o](const CliContext& context) {
        // The homestead tool has its own line limit, kHomesteadMaxLines, separate from the
        // point-extraction limit.
        const DxfLineList drawing(ReadInput(o->io.input), kHomesteadMaxLines);
        // The radius is set on a copy, so the parsed options in o->table stay as CLI11 left them.
        HomesteadOptions options = o->table;
        options.radius = NumberOf(o->radius);
        WriteAndReport(context, o->io, HomesteadTable(drawing, options, context.inputEncoding, InputName(o->io.input)));
    };
}

// The marker given by --vertex-marker is passed through to SurveyFormData, which receives it along
// with the drawing.
Action DefineSurveyFormData(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string marker = "AcDb2dVertex";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "宗地图（DXF）", "基础信息表（TXT，追加；- 为标准输出）");
    command.add_option("--vertex-marker", o->marker, "界址线识别符：界址点所在行的内容")->default_str("AcDb2dVertex");
    command.footer(
        "每个权利人（扩展数据 QLR）为一宗地，写一行 18 列：权利人、身份证号码、家庭成员、人口数、修建日期、使用权面积、"
        "宗地面积（由其后的界址点算出，两位小数，顺时针为正）、权属性质、使用权类型、批准土地用途、通讯地址、宗地号、"
        "图幅号、土地坐落、东至、南至、西至、北至；各属性取自该宗地所在的图元，缺少的留空。先写表头。"
        "超过 99999 宗地或一宗地超过 99 个界址点不出表；超过 49999999 行的图形只读前 49999999 行。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kSurveyFormMaxLines);
        // The table is opened in WriteMode::Append, so each run adds to an existing file instead
        // of replacing it.
        WriteAndReport(context, o->io,
                       SurveyFormData(drawing, o->marker, context.inputEncoding, InputName(o->io.input)),
                       WriteMode::Append);
    };
}

// Rewrites every drawing in a folder in place. Each drawing is staged as a new file in the run's
// outputs, and the staged files take effect together at Commit.
Action DefineDxfTextstyle(CLI::App& command) {
    struct Options {
        std::string folder, oldName = "HZ", newName = "宋体";
    };
    auto o = std::make_shared<Options>();
    command.add_option("FOLDER", o->folder, "图形所在文件夹：其中每个 .dxf 文件（不分大小写）")->required();
    command.add_option("--old", o->oldName, "将所有DXF文件中的字体")->default_str("HZ");
    command.add_option("--new", o->newName, "替换为")->default_str("宋体");
    command.footer(
        "每个图形中，某行等于 --old、其上一行为“  7”、再上两行为“ 41”的，改为 --new；其余各行原样保留。"
        "有改动的图形就地改写（全部写成才替换，写不成一个就都不改）。超过 9999999 行的图形其后各行原样保留。");
    return [o](const CliContext& context) {
        // The new name is checked before any drawing is read. It is written as a whole line in
        // place of a matching line, so a line break in it would add lines to the drawing.
        RefuseLineBreak(o->newName, "替换为");
        // Both names are encoded into the input encoding because the drawings are read as raw
        // bytes. The comparison against the old name and the written replacement are then in the
        // drawing's own encoding.
        const std::string oldName = EncodeText(o->oldName, context.inputEncoding);
        const std::string newName = EncodeText(o->newName, context.inputEncoding);
        const std::vector<std::filesystem::path> drawings = DrawingsOfFolder(o->folder);
        // No input paths are handed to RunOutputs here; the drawings come from a folder listing
        // instead.
        RunOutputs outputs(context, {});
        ToolResult result;
        for (const auto& path : drawings) {
            const DxfLineList drawing(ReadInput(path.string()), kTextStyleMaxLines);
            const std::vector<DxfLineEdit> edits = TextStyleEdits(drawing, oldName, newName);
            // A drawing with no matching line is never staged, so its file is left exactly as it
            // was.
            if (edits.empty()) continue;
            // The drawing is staged under its own path, and WriteDxf fills the staged file instead
            // of the original. The help text says no drawing is replaced unless all of them are
            // written.
            OutputFile& file = outputs.Files().Add(path).Raw();
            // The lambda captures file by reference. This is valid because outputs, which owns the
            // file, lives until the end of the action.
            WriteDxf(drawing, edits, [&](std::string_view bytes) { file.Write(bytes); });
        }
        outputs.Commit();
        // The message counts every drawing found in the folder, including those left unchanged.
        result.message = TextStyleMessage(drawings.size());
        Report(context, result);
    };
}

// Has one check mode, which writes reports, and two rewrite modes, which write a new drawing to
// -o. The length, character-count and offset options are kept as text and parsed when the action
// runs.
Action DefinePlotNumbers(CLI::App& command) {
    struct Options {
        std::string input, output, outDir, mode = "check";
        PlotNumberOptions plot;
        std::string length = "4", removeChars = "14", markerOffset = "6", numberOffset = "16";
    };
    auto o = std::make_shared<Options>();
    command.add_option("DXF", o->input, "图形（DXF）")->required();
    command.add_option("--mode", o->mode, "check = 查重复，add-prefix = 加前缀，remove-prefix = 删前缀")
        ->default_str("check")
        ->check(CLI::IsMember({"check", "add-prefix", "remove-prefix"}));
    command.add_option("-o", o->output, "加前缀、删前缀时写出的图形（DXF；- 为标准输出）");
    command.add_option("--prefix", o->plot.prefix, "前缀字符")->default_str("51190211920001");
    AddNumberOption(command, "--length", o->length, "地块号位数：查重复时位数不符的给出警告")->default_str("4");
    AddNumberOption(command, "--remove-chars", o->removeChars, "删除位数")->default_str("14");
    command.add_option("--layer", o->plot.layer, "识别符：地块号注记所在层名")->default_str("地块号");
    AddNumberOption(command, "--marker-offset", o->markerOffset, "下移1：层名行到“AcDbText”行的行数")->default_str("6");
    AddNumberOption(command, "--number-offset", o->numberOffset, "下移2：层名行到地块号行的行数")->default_str("16");
    AddOutDirOption(command, o->outDir);
    // This callback runs once parsing is complete. It turns a missing -o in a rewrite mode into a
    // CLI11 RequiredError, so the error surfaces as a parse error before the action starts.
    command.callback([o] {
        if (o->mode != "check" && o->output.empty()) throw CLI::RequiredError("-o（加前缀、删前缀）");
    });
    command.footer(
        "与层名相同、其下第 --marker-offset 行为“AcDbText”的行，其下第 --number-offset 行为地块号。"
        "查重复：每对相同的地块号写一条“地块号 N 重复！”到输出文件夹中的“地块号重复记录.txt”（有重复时），全部地块号"
        "写入“地块号清单.txt”；位数不符的地块号在标准错误上列出。加前缀：每个地块号前加 --prefix；删前缀：删去每个"
        "地块号的前 --remove-chars 个字符（删后无剩余的不处理）；其余各行原样写出。超过 999999 个地块号不处理；"
        "超过 9999999 行的图形只读前 9999999 行，其后各行原样写出。");
    return [o](const CliContext& context) {
        PlotNumberOptions options = o->plot;
        // Any value other than "check" or "add-prefix" maps to RemovePrefix. This relies on
        // IsMember having allowed only the three listed values.
        options.mode = o->mode == "check"        ? PlotNumberMode::Check
                       : o->mode == "add-prefix" ? PlotNumberMode::AddPrefix
                                                 : PlotNumberMode::RemovePrefix;
        options.length = NumberOf(o->length);
        options.removeChars = NumberOf(o->removeChars);
        options.markerOffset = NumberOf(o->markerOffset);
        options.numberOffset = NumberOf(o->numberOffset);
        // The drawing is read once before the branch and serves both the check and the rewrite.
        const DxfLineList drawing(ReadInput(o->input), kPlotNumberMaxLines);
        // Check mode writes only reports into the output folder. The drawing is not written, and
        // -o is not used.
        if (options.mode == PlotNumberMode::Check) {
            const std::filesystem::path folder = PrepareOutDir(o->outDir);
            const ToolResult result =
                CheckPlotNumbers(drawing, options, context.inputEncoding, InputName(o->input), FolderShown(folder));
            RunOutputs outputs(context, {o->input});
            outputs.AddReports(folder, result.reports);
            outputs.Commit();
            Report(context, result);
            return;
        }
        // The rewrite is computed before any output exists. It receives the absolute form of -o,
        // or the name used for "-", for its messages.
        const PlotNumberRewrite result =
            RewritePlotNumbers(drawing, options, context.inputEncoding, InputName(o->input), AbsoluteShown(o->output));
        RunOutputs outputs(context, {o->input});
        // The DrawingOutput is built after outputs because it stages its file in outputs, or
        // buffers the bytes when -o is "-". It must not outlive outputs.
        DrawingOutput output(o->output, outputs);
        // WriteDxf writes the drawing with the edits applied through the sink. The bytes go either
        // into the staged file or into memory.
        WriteDxf(drawing, result.edits, output.Sink());
        outputs.Commit();
        // Standard output is written only after Commit has succeeded, so a refused run prints no
        // part of the drawing.
        output.WriteStandardOutput();
        Report(context, result, output.ToStandardOutput());
    };
}

// Each line of the household file becomes several co-owner rows. The help text gives the input as
// 56 fields per household.
Action DefineCoownersRows(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "户表（TXT）：每行一户 56 项，二轮承包编号，再每人姓名、性别、关系、身份证号、备注",
                   "共有人表（- 为标准输出）");
    command.footer(
        "每户按第 1 至 11 人的顺序，每人写一行“二轮承包编号,姓名,性别,关系,身份证号,备注”；姓名为空的跳过，姓名为"
        "“&”的结束该户。项数不是 56 的行、引号中含逗号的项不转换并指出行号。超过 59999 户只读前 59999 户。");
    return [io](const CliContext& context) {
        // The lines are read through the context, which supplies the input encoding to
        // ReadInputLines.
        WriteAndReport(context, *io, CoOwnerRows(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

// Joins each co-owner line onto the line before it. Reading and writing follow the same path as
// the other single-input commands.
Action DefineCoownersJoin(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "承包地信息文件（TXT）", "并行后的文件（- 为标准输出）");
    command.footer(
        "以逗号开头的行（共有人，没有编号）接到上一行之后；其余各行各起一行。超过 99999 行只读前 99999 行。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, JoinCoOwners(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

// The first line of the input is a header. The merge itself happens in MergeInfoTable, which takes
// the lines and the input name.
Action DefineInfoTableMerge(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "信息表（TXT）：第一行为表头", "信息合并文件（- 为标准输出）");
    command.footer("表头之后每行以其第一个四空格之前的文字为编号；相邻编号相同的行合为一组，每组写一行编号。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, MergeInfoTable(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

}  // namespace zelkano::cli
