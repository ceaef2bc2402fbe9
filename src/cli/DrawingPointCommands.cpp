// DXF tools: point files taken out of drawings (height texts, point entities, plotted points with
// their names) and the merge of spot-height symbols with their labels.
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/DxfLineList.hpp"
#include "core/drawing/ElevationMerge.hpp"
#include "core/drawing/PointExtraction.hpp"

namespace zelkano::cli {

// The InputOutput lives in a shared_ptr because CLI11 fills it during parsing, after this function
// has returned. The returned action captures the same object and reads the parsed paths only when
// it runs.
Action DefineDxfMtext2Dat(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "图形（DXF）", "DAT 文件（- 为标准输出）");
    command.footer(
        "每个 AcDbMText 其后依次为“ 10”、X、“ 20”、Y、“ 30”、Z，且 990 < Z < 1050 的，按图中顺序写一行"
        "“k,k,X,Y,Z”（X、Y 三位小数，Z 一位小数）。这样的多行文字坐标不是数字的，不提取并指出行号。"
        "超过 10000000 行的图形只读前 10000000 行。");
    return [io](const CliContext& context) {
        // kPointExtractionMaxLines is handed to the line list as its limit; the help text gives
        // that limit as 10000000 lines.
        const DxfLineList drawing(ReadInput(io->input), kPointExtractionMaxLines);
        // WriteAndReport takes the extraction result together with io, so the destination ("-" or
        // a file) is decided by the parsed output option rather than here.
        WriteAndReport(context, *io, ExtractMTextPoints(drawing, InputName(io->input)));
    };
}

// The marker is held next to io in one shared Options object, so the parsed marker and paths reach
// the action together.
Action DefineDxfPoints2Dat(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string marker = "AcDbPoint";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "图形（DXF）", "DAT 文件（- 为标准输出）");
    // The value used when --marker is absent comes from the member initializer, and default_str
    // supplies the default text for the help. Both say "AcDbPoint", and a change to one must be
    // made to the other.
    command.add_option("--marker", o->marker, "识别字符串：与图中整行完全相同")->default_str("AcDbPoint");
    command.footer(
        "与识别字符串相同、其后依次为“ 10”、X、“ 20”、Y、“ 30”、Z，且 Z > 0 的，按图中顺序写一行“k,,X,Y,Z”"
        "（三位小数）。这样的图元坐标不是数字的，不提取并指出行号。超过 10000000 行的图形只读前 10000000 行。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kPointExtractionMaxLines);
        WriteAndReport(context, o->io,
                       ExtractPointEntities(drawing, o->marker, context.inputEncoding, InputName(o->io.input)));
    };
}

// The five layer and marker options are written straight into the PlotOptions. The radius is kept
// as text and becomes a number only when the action runs.
Action DefineDxfPlot2Dat(CLI::App& command) {
    struct Options {
        InputOutput io;
        PlotOptions plot;
        std::string radius = "0.5";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "图形（DXF）", "DAT 文件（- 为标准输出）");
    command.add_option("--point-layer", o->plot.pointLayer, "点位层")->default_str("ZDH");
    command.add_option("--name-layer", o->plot.nameLayer, "点号层")->default_str("ZDH");
    command.add_option("--point-marker", o->plot.pointMarker, "点位识别符")->default_str("AcDbPoint");
    command.add_option("--name-marker", o->plot.nameMarker, "点号识别符")->default_str("AcDbText");
    AddNumberOption(command, "--radius", o->radius, "识别半径，米：大于 0")->default_str("0.5");
    command.footer(
        "点位层上识别符为点位识别符的点，与点号层上识别符为点号识别符的文字，距离小于识别半径的配对：全图按距离由近"
        "到远配对（距离相等时先取在前的点，再取在前的文字），每个点、每个点号只用一次。按点在图中的顺序，每个配上"
        "的点写一行“点号,,X,Y,Z”（三位小数）。图层行（组码 8 之值）下第 2、4、6、8 行为识别符。点号含逗号的不转换。"
        "超过 10000000 行的图形只读前 10000000 行。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kPointExtractionMaxLines);
        // The options are copied so that only the local copy gets the parsed radius and o->plot
        // keeps exactly what was parsed. For example, the default text "0.5" becomes a radius of
        // 0.5 in the copy.
        PlotOptions options = o->plot;
        options.radius = NumberOf(o->radius);
        WriteAndReport(context, o->io, PlotToDat(drawing, options, context.inputEncoding, InputName(o->io.input)));
    };
}

// Merges two point files. The merged rows go to -o, and the reports go into the output folder.
// Every file is opened in append mode.
Action DefineElevationMerge(CLI::App& command) {
    struct Options {
        std::string blocks, texts, output, outDir;
    };
    auto o = std::make_shared<Options>();
    command.add_option("BLOCKS", o->blocks, "高程点符号（块）坐标文件（DAT）")->required();
    command.add_option("TEXTS", o->texts, "高程注记（文字）坐标与高程文件（DAT）")->required();
    command.add_option("-o", o->output, "合并结果 DAT 文件（追加；- 为标准输出）")->required();
    AddOutDirOption(command, o->outDir);
    command.footer(
        "搜索半径由 1 米起每次加 0.5 米直到 10 米；每一轮按顺序对每个尚未合并的块，把距离小于半径的每个尚未合并的"
        "文字按顺序与它合并，写一行“n,,块的东坐标,块的北坐标,文字的高程”（坐标三位小数，高程照原样）。未合并的块"
        "和文字分别追加到输出文件夹中的“剩余块坐标值.txt”“剩余文字坐标值.txt”，每行“k,,东坐标,北坐标,高程”。"
        "每行应有 5 个字段，坐标应为数字，否则不合并并指出行号。每个文件超过 100000 条记录只读前 100000 条。");
    return [o](const CliContext& context) {
        // The merge is computed from both inputs before the output folder is prepared or any
        // output is staged. The folder is therefore created only once a result exists.
        const ToolResult result = ElevationMerge(ReadInputLines(context, o->blocks), ReadInputLines(context, o->texts),
                                                 InputName(o->blocks), InputName(o->texts));
        const std::filesystem::path folder = PrepareOutDir(o->outDir);
        RunOutputs outputs(context, {o->blocks, o->texts});
        // The merged rows are appended to -o, not written over it.
        outputs.AddMain(o->output, result.lines, WriteMode::Append);
        // Each report is staged under its own name inside the folder. The help text names them as
        // the remaining-blocks and remaining-texts files. Like the main output, they are appended.
        for (const NamedOutput& report : result.reports)
            outputs.Files().AddLines(folder / report.name, report.lines, WriteMode::Append);
        // Commit comes after every file has been staged. Report runs only after Commit returns,
        // and it is told whether the merged data went to standard output.
        outputs.Commit();
        Report(context, result, outputs.DataOnStandardOutput());
    };
}

}  // namespace zelkano::cli
