// DXF tools: map-spot error files and circle scripts, the drawing checks (back-tracking lines,
// dangling points, village names) and the jobs of the test page. Drawings are read as raw bytes.
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/drawing/DrawingChecks.hpp"
#include "core/drawing/MapSpotMarks.hpp"
#include "core/drawing/TestPage.hpp"

namespace zelkano::cli {

Action DefineTubanLog(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "CASS 图斑叠盖检查日志（CheckTuban.log）", "交换文件（图斑错误.txt；- 为标准输出）");
    command.footer(
        "每个错误位置写一行 ((\"X\"x)(\"Y\"y))，数值按最短形式：交叉错误取其坐标，空隙错误只取终点坐标。"
        "行末四个字符的数值小于 1 的是空隙，大于 1 的是交叉，其余各行不是错误记录；无法拆出坐标的错误"
        "记录跳过，并给出警告。超过 1000000 个坐标不转换。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, ConvertMapSpotLog(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineTubanDxf(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "图形（DXF）", "交换文件（地类画圆.txt；- 为标准输出）");
    command.footer(
        "FSX 层每条多段线第一条边的中点、DLJ 层每条直线的中点，按图中顺序各写一行 ((\"X\"x)(\"Y\"y))，"
        "六位小数。图形按组码读取；图块定义（BLOCKS 段）中的图元不读。超过 1000000 个坐标不转换；"
        "超过 10000000 行的图形只读前 10000000 行。");
    return [io](const CliContext& context) {
        const DxfLineList drawing(ReadInput(io->input), kMapSpotDxfMaxLines);
        WriteAndReport(context, *io, ConvertLandClassDrawing(drawing, InputName(io->input)));
    };
}

Action DefineTubanLisp(CLI::App& command) {
    struct Options {
        std::string circles, count = "10000", radius = "2", outDir;
    };
    auto o = std::make_shared<Options>();
    command.add_option("--circles", o->circles, "画圆类型：error = 图斑错误画圆，landclass = 地类标记画圆")
        ->required()
        ->check(CLI::IsMember({"error", "landclass"}));
    AddNumberOption(command, "--count", o->count, "最大画圆数：1 至 1000000 的整数")->default_str("10000");
    AddNumberOption(command, "--radius", o->radius, "半径，取整（.5 取偶）")->default_str("2");
    AddOutDirOption(command, o->outDir);
    command.footer(
        "把画圆 AutoLISP 程序追加到输出文件夹中的“图斑错误画圆.LSP”（命令 cwhy，读 C:\\图斑错误.txt）"
        "或“地类标记画圆.LSP”（命令 dlhy，读 C:\\地类画圆.txt），文件中原有的程序保留。");
    return [o](const CliContext& context) {
        const CircleKind kind = o->circles == "error" ? CircleKind::Errors : CircleKind::LandClass;
        const std::size_t count = CircleCount(NumberOf(o->count));
        const double radius = CircleRadius(NumberOf(o->radius));
        const std::filesystem::path folder = PrepareOutDir(o->outDir);
        RunOutputs outputs(context, {});
        TextFileWriter& script = outputs.Files().Add(folder / CircleScriptFileName(kind), WriteMode::Append);
        WriteCircleScript(kind, count, radius, [&](std::string_view line) { script.WriteLine(line); });
        outputs.Commit();
        ToolResult result;
        result.message = CircleScriptMessage(FolderShown(folder));
        Report(context, result);
    };
}

Action DefineBacktrackCheck(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "图形（DXF）", "回头线错误记录（- 为标准输出）");
    command.footer(
        "检查图中每条多段线（LWPOLYLINE 与 POLYLINE，各层）：某顶点前后两顶点的 X、Y 之差都小于 0.000001 时，"
        "在其后一顶点处写一行“k，回头线错误位置：X,Y”。首顶点 X 为 0 的多段线不查。没有发现也写出（空）文件。"
        "超过 29999999 行、9999 条多段线、99999 个顶点或 9999 处错误的图形不检查。");
    return [io](const CliContext& context) {
        const BacktrackLimits limits;
        const DxfLineList drawing(ReadInput(io->input), limits.lines);
        WriteAndReport(context, *io, CheckBacktracking(drawing, InputName(io->input), limits));
    };
}

Action DefineDanglingCheck(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string layer = "JMD", tolerance = "0.001";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "图形（DXF）", "悬挂点记录（- 为标准输出）");
    command.add_option("--layer", o->layer, "检查层：层名，与图中完全一致")->default_str("JMD");
    AddNumberOption(command, "--tolerance", o->tolerance, "容差，米：端点与其他线的距离不大于它即为相接")
        ->default_str("0.001");
    command.footer(
        "检查层上每条直线的两端、每条不闭合多段线的首末点：与该层其他每条线（直线、多段线的每一段）的距离"
        "都大于容差的，是悬挂点，写一行 ((\"X\"x)(\"Y\"y))。闭合多段线、首末点重合的多段线没有端点。"
        "图块定义中的图元不查。没有悬挂点也写出（空）文件。超过 50000000 行的图形不检查。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kDanglingMaxLines);
        WriteAndReport(context, o->io,
                       CheckDanglingPoints(drawing, o->layer, NumberOf(o->tolerance), context.inputEncoding,
                                           InputName(o->io.input)));
    };
}

Action DefineVillageCheck(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string names, layer = "村组名", offset = "12", tag = "  1";
    };
    auto o = std::make_shared<Options>();
    command.add_option("DXF", o->io.input, "图形（DXF）")->required();
    command.add_option("NAMES", o->names, "正确的村组名，每行一个")->required();
    command.add_option("-o", o->io.output, "错误的村组名（- 为标准输出）")->required();
    command.add_option("--layer", o->layer, "村组名所在层名")->default_str("村组名");
    AddNumberOption(command, "--offset", o->offset, "文字注记下移行：层名行到名称行的行数")->default_str("12");
    command.add_option("--tag", o->tag, "注记上行标识符：名称上一行的内容（文字的组码行）")->default_str("\"  1\"");
    command.footer(
        "层名行下第 --offset 行、其上一行为 --tag 的，是一个村组名；正确名称中没有与它完全相同的一行的，"
        "按图中顺序写出（重复的照写）。超过 10000000 行的图形只读前 10000000 行；正确名称超过 1000000 行不检查。");
    return [o](const CliContext& context) {
        const DxfLineList drawing(ReadInput(o->io.input), kVillageMaxLines);
        const LineList names = ReadInputLines(context, o->names);
        VillageOptions options;
        options.layer = o->layer;
        options.offset = NumberOf(o->offset);
        options.tag = o->tag;
        const ToolResult result = CheckVillageNames(drawing, names, options, context.inputEncoding,
                                                    InputName(o->io.input), InputName(o->names));
        RunOutputs outputs(context, {o->io.input, o->names});
        outputs.AddMain(o->io.output, result.lines);
        outputs.Commit();
        Report(context, result, outputs.DataOnStandardOutput());
    };
}

Action DefineBoundaryTable(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "CASS 界址点成果表（.csv）", "界址点展点文件（DAT；- 为标准输出）");
    command.footer(
        "每行五个字段：序号,点号,X,Y,边长。点行之后的边长行（序号为空）有不为 0 的边长的，写出该点："
        "n,点号,Y,X,1000.000（三位小数，按顺序编号）；没有边长行的点不写。字段数不对的行、数字字段不是数字的行"
        "不转换，并指出行号。超过 9999 条记录只读前 9999 条。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, BoundaryTableToDat(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineTestpageSections(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "断面数据：每行“距离,高程”");
    command.footer("每条记录写三行：00000、距离（一位小数）、高程（两位小数）。超过 99999 条记录只读前 99999 条。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, ConvertCrossSections(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineTestpageContract(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "承包地表：每行 32 个以逗号分隔的字段");
    command.footer("每条记录写出第 1、2、13 个字段（从 0 数起），以逗号分隔。超过 9999 条记录只读前 9999 条。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, ConvertContractTable(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineTestpageExcel(CLI::App& command) {
    auto outDir = std::make_shared<std::string>();
    AddOutDirOption(command, *outDir);
    command.footer("在输出文件夹中写出工作簿“工作簿1.xlsx”：第一张工作表的 A1:E7 各格为“四川”。");
    return [outDir](const CliContext& context) {
        const std::filesystem::path folder = PrepareOutDir(*outDir);
        const std::string workbook = TestPageWorkbook();
        RunOutputs outputs(context, {});
        outputs.Files().Add(folder / kTestPageWorkbookName).Raw().Write(workbook);
        outputs.Commit();
    };
}

Action DefineTestpageDoc(CLI::App& command) {
    auto outDir = std::make_shared<std::string>();
    AddOutDirOption(command, *outDir);
    command.footer("在输出文件夹中写出“QX生成电子文档.doc”，内容为一行“哈哈，打开电子文档了！”。");
    return [outDir](const CliContext& context) {
        const std::filesystem::path folder = PrepareOutDir(*outDir);
        RunOutputs outputs(context, {});
        outputs.AddLines(folder / kTestPageDocumentName, TestPageDocument());
        outputs.Commit();
    };
}

}  // namespace zelkano::cli
