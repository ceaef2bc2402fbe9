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
    command.add_option("LAB", o->lab, "boundary-point file (.lab): point number, Y, X")->required();
    command.add_option("LINE", o->line, "parcel-line file (.line)")->required();
    command.add_option("BOUNDARY", o->boundary, "block boundary points (.lab or .txt): any, Y, X")->required();
    command.add_option("--xy", o->xy, "boundary-point result file (default: LAB with .xy in place of .lab)");
    command.add_option("--lin", o->lin, "parcel-link file (default: LINE with .lin in place of .line)");
    AddNumberOption(command, "--state-limit", o->stateLimit, "国有土地界址边长限差，米")->default_str("100");
    AddNumberOption(command, "--collective-limit", o->collectiveLimit, "集体土地（地类 100）界址边长限差，米")
        ->default_str("150");
    AddOutDirOption(command, o->outDir);
    command.footer("Writes the xy and lin files, and the report files of the checks that found something "
                   "into --out-dir. Prints the lines that the run shows on its message window, then the "
                   "summary.");
    return [o](const CliContext& context) {
        const LineList lab = ReadInputLines(context, o->lab);
        const LineList line = ReadInputLines(context, o->line);
        const LineList boundary = ReadInputLines(context, o->boundary);
        const BlockResult result =
            BlockProcess({lab, line, boundary, InputName(o->lab), InputName(o->line), InputName(o->boundary)},
                         {NumberOf(o->stateLimit), NumberOf(o->collectiveLimit)});
        // The window proposes the input names with their extensions replaced; the stem, not a
        // count of characters, so that "nx/lin1" gives "nx/lin1.lin" and never leaves its folder.
        const std::string xy = o->xy.empty() ? std::filesystem::path(o->lab).replace_extension(".xy").string() : o->xy;
        const std::string lin =
            o->lin.empty() ? std::filesystem::path(o->line).replace_extension(".lin").string() : o->lin;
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
    AddInputOutput(command, *io, "lin file");
    command.footer("Replaces each old land class (second field) by its class of the second national land "
                   "survey; classes without a counterpart become \"需手动修改的地类\" + the old class.");
    return [io](const CliContext& context) {
        WriteAndReport(context, *io, LinReclass(ReadInputLines(context, io->input), InputName(io->input)));
    };
}

Action DefineLinClasses(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "lin file");
    command.footer("Lists each distinct land class once, ascending.");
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
    command.add_flag("--descending", o->descending, "sort from the largest key down (default: ascending)");
    return [o, sort](const CliContext& context) {
        WriteAndReport(context, o->io,
                       sort(ReadInputLines(context, o->io.input), InputName(o->io.input),
                            o->descending ? SortDirection::Descending : SortDirection::Ascending));
    };
}

}  // namespace

Action DefineLinSort(CLI::App& command) {
    command.footer("Key: the sequence number after the second hyphen of the parcel number.");
    return DefineSort(command, LinSort, "lin file (at most 10000 lines)");
}

Action DefineXySort(CLI::App& command) {
    command.footer("Key: the point number, rounded to an integer.");
    return DefineSort(command, XySort, "xy file");
}

Action DefineLabDuplicates(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string dx, dy;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "lab file");
    AddNumberOption(command, "--dx", o->dx, "X 限差，米（默认 0：只查完全重合的点）");
    AddNumberOption(command, "--dy", o->dy, "Y 限差，米（默认 0）");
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
    AddInputOutput(command, o->io, "DAT point file");
    auto* method = command.add_option_group("method", "--radius, or --dx and --dy");
    auto* radius = method->add_option("--radius", o->radius, "半径法：平面距离 ≤ R，米")->check(NumberValidator());
    auto* dx = method->add_option("--dx", o->dx, "增量法：|ΔX| ≤ T，米")->check(NumberValidator());
    auto* dy = method->add_option("--dy", o->dy, "增量法：|ΔY| ≤ T，米")->check(NumberValidator());
    radius->excludes(dx)->excludes(dy);
    method->require_option(1, 2);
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
    AddInputOutput(command, o->io, "DAT point file");
    AddNumberOption(command, "--radius-mm", o->radiusMm, "识别半径，毫米")->default_str("50");
    command.footer("Drops every point within the radius of an earlier point and renumbers the rest 1, 2, 3 ….");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->io,
                       DatDedupe(ReadInputText(context, o->io.input), InputName(o->io.input), NumberOf(o->radiusMm)));
    };
}

Action DefineDatElevationRange(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string lowest = "200", highest = "400";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT point file");
    AddNumberOption(command, "--min", o->lowest, "最低高程，米（含）")->default_str("200");
    AddNumberOption(command, "--max", o->highest, "最高高程，米（含）")->default_str("400");
    command.footer("Keeps the points with min ≤ Z ≤ max and renumbers them 1, 2, 3 ….");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->io,
                       DatElevationRange(ReadInputText(context, o->io.input), InputName(o->io.input),
                                         NumberOf(o->lowest), NumberOf(o->highest)));
    };
}

}  // namespace zelkano::cli
