// DXF tools: map-spot error files and circle scripts. Drawings are read as raw bytes.
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/drawing/MapSpotMarks.hpp"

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

}  // namespace zelkano::cli
