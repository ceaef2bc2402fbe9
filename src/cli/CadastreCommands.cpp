// Commands of the cadastral point and line file tools (lab, line, xy, lin and DAT point files).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "cli/Commands.hpp"
#include "core/cadastre/BlockProcess.hpp"
#include "core/cadastre/CadastralSort.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano::cli {
namespace {

// A point file of a million lines, mapped rather than copied when it is plain ASCII (or UTF-8 is
// asked for): the clean-up and the extraction then read it in place.
class InputText {
public:
    InputText(const std::string& path, TextEncoding encoding) {
        if (path != "-") {
            const int fd = ::open(path.c_str(), O_RDONLY);
            struct stat info {};
            if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
                void* map = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                if (map != MAP_FAILED) {
                    map_ = map;
                    size_ = static_cast<std::size_t>(info.st_size);
                }
            }
            if (fd >= 0) ::close(fd);
            if (map_ && (encoding == TextEncoding::Utf8 || IsAscii(View()))) return;
            Unmap();
        }
        decoded_ = DecodeOwnedText(ReadInput(path), encoding);
    }
    ~InputText() { Unmap(); }
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    std::string_view View() const {
        return map_ ? std::string_view(static_cast<const char*>(map_), size_) : std::string_view(decoded_);
    }

private:
    void Unmap() {
        if (map_) ::munmap(map_, size_);
        map_ = nullptr;
    }
    void* map_ = nullptr;
    std::size_t size_ = 0;
    std::string decoded_;
};

}  // namespace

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
    command.add_option("--state-limit", o->stateLimit, "edge-length limit for state-owned land, metres")
        ->default_str("100");
    command.add_option("--collective-limit", o->collectiveLimit,
                       "edge-length limit for collective land (class 100), metres")
        ->default_str("150");
    AddOutDirOption(command, o->outDir);
    command.footer("Writes the xy and lin files, and the report files of the checks that found something "
                   "into --out-dir. Prints the lines that the run shows on its message window, then the "
                   "summary.");
    return [o](const CliContext& context) {
        const LineList lab = ReadInputLines(o->lab, context.encoding);
        const LineList line = ReadInputLines(o->line, context.encoding);
        const LineList boundary = ReadInputLines(o->boundary, context.encoding);
        const BlockResult result = BlockProcess({lab, line, boundary, o->lab, o->line, o->boundary},
                                                {LeadingNumber(o->stateLimit), LeadingNumber(o->collectiveLimit)});
        // The window proposes the input names without their extensions, and its save dialogs add
        // .xy and .lin; a bare "blk" for both would let the lin file overwrite the xy file.
        const std::string xy = o->xy.empty() ? WithoutLastChars(o->lab, 4) + ".xy" : o->xy;
        const std::string lin = o->lin.empty() ? WithoutLastChars(o->line, 5) + ".lin" : o->lin;
        const auto folder = result.reports.empty() ? std::filesystem::path() : PrepareOutDir(o->outDir);
        // Everything is encoded before anything is committed, so a refusal leaves no file behind.
        std::vector<std::unique_ptr<TextFileWriter>> writers;
        auto add = [&](const std::filesystem::path& target, const std::vector<std::string>& lines) {
            writers.push_back(std::make_unique<TextFileWriter>(target, context.encoding));
            for (const auto& l : lines) writers.back()->WriteLine(l);
        };
        add(xy, result.xyLines);
        add(lin, result.linLines);
        for (const auto& report : result.reports) add(folder / report.name, report.lines);
        for (auto& writer : writers) writer->Commit();

        // The short information lines are reported as the run meets them: warnings here.
        for (const auto& l : result.shortInformationLines) context.err << "警告：" << l << '\n';
        for (const auto& l : result.messageWindowLines) context.out << l << '\n';
        if (result.landClassNotice) PrintMessage(context.out, *result.landClassNotice);
        PrintMessage(context.out, result.summary);
        if (!result.reports.empty())
            context.out << "检查报告已保存在文件夹“" << folder.string() << "”中\n";
        PrintWarnings(context.err, result.warnings);
    };
}

Action DefineLinReclass(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "lin file");
    command.footer("Replaces each old land class (second field) by its class of the second national land "
                   "survey; classes without a counterpart become \"需手动修改的地类\" + the old class.");
    return [io](const CliContext& context) {
        const LinClassResult r = LinReclass(ReadInputLines(io->input, context.encoding), io->input);
        WriteAndReport(context, io->output, r.lines, r.message, r.warnings);
    };
}

Action DefineLinClasses(CLI::App& command) {
    auto io = std::make_shared<InputOutput>();
    AddInputOutput(command, *io, "lin file");
    command.footer("Lists each distinct land class once, ascending.");
    return [io](const CliContext& context) {
        const LinClassResult r = LinClasses(ReadInputLines(io->input, context.encoding), io->input);
        WriteAndReport(context, io->output, r.lines, r.message, r.warnings);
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
        const SortResult r = sort(ReadInputLines(o->io.input, context.encoding), o->io.input,
                                  o->descending ? SortDirection::Descending : SortDirection::Ascending);
        WriteAndReport(context, o->io.output, r.lines, r.message, r.warnings);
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
    command.add_option("--dx", o->dx, "X tolerance, metres (default 0: exact coincidences)");
    command.add_option("--dy", o->dy, "Y tolerance, metres (default 0)");
    return [o](const CliContext& context) {
        const DuplicateResult r = LabDuplicates(ReadInputLines(o->io.input, context.encoding), o->io.input,
                                                LeadingNumber(o->dx), LeadingNumber(o->dy));
        WriteAndReport(context, o->io.output, r.lines, r.message, r.warnings);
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
    auto* radius = method->add_option("--radius", o->radius, "radius method: plane distance ≤ R, metres");
    auto* dx = method->add_option("--dx", o->dx, "increments method: |ΔX| ≤ T, metres");
    auto* dy = method->add_option("--dy", o->dy, "increments method: |ΔY| ≤ T, metres");
    radius->excludes(dx)->excludes(dy);
    method->require_option(1, 2);
    return [o](const CliContext& context) {
        DatDuplicateOptions options;
        if (!o->radius.empty()) {
            options.method = DuplicateMethod::Radius;
            options.radius = LeadingNumber(o->radius);
        } else {
            options.method = DuplicateMethod::Increments;
            options.toleranceX = LeadingNumber(o->dx);
            options.toleranceY = LeadingNumber(o->dy);
        }
        const DuplicateResult r = DatDuplicates(LineList(DecodeOwnedText(ReadInput(o->io.input), context.encoding)), o->io.input, options);
        WriteAndReport(context, o->io.output, r.lines, r.message, r.warnings);
    };
}

Action DefineDatDedupe(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string radiusMm = "50";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT point file");
    command.add_option("--radius-mm", o->radiusMm, "recognition radius, millimetres")->default_str("50");
    command.footer("Drops every point within the radius of an earlier point and renumbers the rest 1, 2, 3 ….");
    return [o](const CliContext& context) {
        const InputText text(o->io.input, context.encoding);
        const DuplicateResult r = DatDedupe(text.View(), o->io.input, LeadingNumber(o->radiusMm));
        WriteAndReport(context, o->io.output, r.lines, r.message, r.warnings);
    };
}

Action DefineDatElevationRange(CLI::App& command) {
    struct Options {
        InputOutput io;
        std::string lowest = "200", highest = "400";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->io, "DAT point file");
    command.add_option("--min", o->lowest, "lowest elevation, metres (inclusive)")->default_str("200");
    command.add_option("--max", o->highest, "highest elevation, metres (inclusive)")->default_str("400");
    command.footer("Keeps the points with min ≤ Z ≤ max and renumbers them 1, 2, 3 ….");
    return [o](const CliContext& context) {
        const InputText text(o->io.input, context.encoding);
        const DuplicateResult r = DatElevationRange(text.View(), o->io.input, LeadingNumber(o->lowest),
                                                    LeadingNumber(o->highest));
        WriteAndReport(context, o->io.output, r.lines, r.message, r.warnings);
    };
}

}  // namespace zelkano::cli
