// Commands of the cadastral point and line file tools (lab, line, xy, lin and DAT point files).
#include <memory>

#include "cli/Commands.hpp"
#include "core/cadastre/BlockProcess.hpp"
#include "core/cadastre/CadastralSort.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::cli {

Action DefineBlockProcess(CLI::App& command) {
    struct Options {
        std::string lab, line, boundary, xy, lin, stateLimit = "100", collectiveLimit = "150", outDir;
    };
    auto o = std::make_shared<Options>();
    command.add_option("LAB", o->lab, "界址点文件（.lab）：点号,Y,X")->required();
    command.add_option("LINE", o->line, "宗地线文件（.line）")->required();
    command.add_option("BOUNDARY", o->boundary, "街坊外围界址点文件（.lab 或 .txt）：任意,Y,X")->required();
    command.add_option("--xy", o->xy, "界址点成果文件（默认：LAB 的扩展名换成 .xy，如 a.lab → a.xy）");
    command.add_option("--lin", o->lin, "宗地连接文件（默认：LINE 的扩展名换成 .lin，如 a.line → a.lin）");
    AddNumberOption(command, "--state-limit", o->stateLimit, "国有土地界址边长限差，米")->default_str("100");
    AddNumberOption(command, "--collective-limit", o->collectiveLimit, "集体土地（地类 100）界址边长限差，米")
        ->default_str("150");
    AddOutDirOption(command, o->outDir);
    command.footer(
        "写出 xy 与 lin 文件；哪项检查发现问题，就把它的报告写入 --out-dir。这些文件一起写出：有一个"
        "写不成，就一个也不写。屏幕上先显示处理信息，再显示汇总。");
    return [o](const CliContext& context) {
        const LineList lab = ReadInputLines(context, o->lab);
        const LineList line = ReadInputLines(context, o->line);
        const LineList boundary = ReadInputLines(context, o->boundary);
        const BlockResult result =
            BlockProcess({lab, line, boundary, InputName(o->lab), InputName(o->line), InputName(o->boundary)},
                         {NumberOf(o->stateLimit), NumberOf(o->collectiveLimit)});
        // The names the window proposes, unless others are given.
        const BlockOutputNames proposed = ProposedBlockOutputs(o->lab, o->line);
        const std::string xy = o->xy.empty() ? proposed.xy : o->xy;
        const std::string lin = o->lin.empty() ? proposed.lin : o->lin;
        const auto folder = result.reports.empty() ? std::filesystem::path() : PrepareOutDir(o->outDir);
        RunOutputs outputs(context, {o->lab, o->line, o->boundary});
        outputs.AddLines(xy, result.xyLines);
        outputs.AddLines(lin, result.linLines);
        outputs.AddReports(folder, result.reports);
        outputs.Commit();

        // The short information lines are reported as the run meets them: warnings here.
        for (const auto& l : result.shortInformationLines) context.err << "警告：" << l << '\n';
        if (!context.quiet) {
            for (const auto& l : result.messageWindowLines) context.out << l << '\n';
            if (result.landClassNotice) PrintMessage(context.out, *result.landClassNotice);
        }
        Report(context, result);
        if (!result.reports.empty() && !context.quiet)
            context.out << "检查报告已保存在文件夹“" << folder.string() << "”中\n";
    };
}

Action DefineLinReclass(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "lin 文件");
    command.footer(
        "把每行第二项的旧地类换成第二次全国土地调查的地类（221 → 061，11 → 100）；没有对应地类的"
        "写成“需手动修改的地类”加原地类。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, LinReclass(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineLinClasses(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "lin 文件");
    command.footer("出现过的每个地类列一次，从小到大。");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, LinClasses(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

namespace {

Action DefineSort(CLI::App& command, SortResult (*sort)(const LineList&, const std::string&, SortDirection),
                  const char* inputHelp) {
    struct Options {
        InputOutput io;
        bool descending = false;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, inputHelp);
    command.add_flag("--descending", o->descending, "从大到小排序（默认从小到大）");
    return [o, sort](const CliContext& context) {
        WriteAndReport(context, o->io,
                       sort(ReadInputLines(context, o->io.input), InputName(o->io.input),
                            o->descending ? SortDirection::Descending : SortDirection::Ascending));
    };
}

}  // namespace

Action DefineLinSort(CLI::App& command) {
    command.footer("按宗地号第二个“-”之后的顺序号排序。");
    return DefineSort(command, LinSort, "lin 文件（最多 10000 行）");
}

Action DefineXySort(CLI::App& command) {
    command.footer("按点号排序，点号四舍五入为整数写出。");
    return DefineSort(command, XySort, "xy 文件");
}

Action DefineLabDuplicates(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string dx, dy;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "lab 文件");
    AddNumberOption(command, "--dx", o->dx, "X 限差，米（默认 0：只查完全重合的点）");
    AddNumberOption(command, "--dy", o->dy, "Y 限差，米（默认 0）");
    command.footer("按文件次序列出 X、Y 差值都在限差以内（含等于）的每一对 lab 点，每行“n,重复点:点号,点号”。");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->io,
                       LabDuplicates(ReadInputLines(context, o->io.input), InputName(o->io.input), NumberOf(o->dx),
                                     NumberOf(o->dy), OutputName(o->io.output)));
    };
}

Action DefineDatDuplicates(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string radius, dx, dy;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT 坐标文件");
    auto* method = command.add_option_group("查找方法", "半径法 --radius，或增量法 --dx、--dy");
    auto* radius = method->add_option("--radius", o->radius, "半径法：平面距离 ≤ R，米")
                       ->check(NumberValidator())
                       ->type_name("数");
    auto* dx = method->add_option("--dx", o->dx, "增量法：|ΔX| ≤ T，米")->check(NumberValidator())->type_name("数");
    auto* dy = method->add_option("--dy", o->dy, "增量法：|ΔY| ≤ T，米")->check(NumberValidator())->type_name("数");
    radius->excludes(dx)->excludes(dy);
    method->require_option(1, 2);
    command.footer("每对在限差以内（含等于）的点写出两点的原行、行号以及距离或坐标差。");
    return [o](const CliContext& context) {
        DatDuplicateOptions options;
        if (!o->radius.empty()) {
            options.method = DuplicateMethod::Radius;
            options.radius = NumberOf(o->radius);
        } else {
            options.method = DuplicateMethod::Increments;
            options.toleranceX = NumberOf(o->dx);
            options.toleranceY = NumberOf(o->dy);
        }
        WriteAndReport(context, o->io,
                       DatDuplicates(ReadInputLines(context, o->io.input), InputName(o->io.input), options,
                                     OutputName(o->io.output)));
    };
}

Action DefineDatDedupe(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string radiusMm = "50";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT 坐标文件");
    AddNumberOption(command, "--radius-mm", o->radiusMm, "识别半径，毫米")->default_str("50");
    command.footer("与前面某点的平面距离在半径以内的点被剔除，其余点重编为 1、2、3 …。");
    return [o](const CliContext& context) {
        WriteAndReport(
            context, o->io,
            DatDedupe(ReadInputTextBytes(context, o->io.input).View(), InputName(o->io.input), NumberOf(o->radiusMm)));
    };
}

Action DefineDatElevationRange(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string lowest = "200", highest = "400";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT 坐标文件");
    AddNumberOption(command, "--min", o->lowest, "最低高程，米（含）")->default_str("200");
    AddNumberOption(command, "--max", o->highest, "最高高程，米（含）")->default_str("400");
    command.footer("保留高程 min ≤ Z ≤ max 的点，重编为 1、2、3 …。");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->io,
                       DatElevationRange(ReadInputText(context, o->io.input), InputName(o->io.input),
                                         NumberOf(o->lowest), NumberOf(o->highest)));
    };
}

}  // namespace zelkano::cli
