// Field data conversion: instrument downloads and PA2004 files to and from the point coordinate
// file.
#include <memory>

#include "cli/Commands.hpp"
#include "core/convert/DatToPaInput.hpp"
#include "core/convert/GsiToDat.hpp"
#include "core/convert/Nts305bToDat.hpp"
#include "core/convert/Nts960ToDat.hpp"
#include "core/convert/PaResultToDat.hpp"
#include "core/convert/TidyNts305b.hpp"
#include "core/convert/TopconToDat.hpp"

namespace zelkano::cli {
namespace {

struct NameCodeChoice {
    bool sequentialNames = false;
    bool dropCodes = false;
};

void AddNameCodeFlags(CLI::App& command, NameCodeChoice& choice) {
    command.add_flag("--sequential-names", choice.sequentialNames,
                     "number the points 1, 2, 3 … in file order (按顺序点号) instead of keeping their names");
    command.add_flag("--drop-codes", choice.dropCodes, "leave the code field empty (删除编码)");
}

}  // namespace

Action DefineGsi2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        bool uncoded = false;
        std::string zeroPoints;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "Leica GSI-16 file (output mask MASK2)");
    command.add_flag("--uncoded", o->uncoded,
                     "无编码: every block is a point, the code field is its point number "
                     "(default: 有编码, codes from the code blocks)");
    command.add_option("--zero-points", o->zeroPoints,
                       "drop or keep points whose three coordinates round to 0 m "
                       "(default: drop in the coded conversion, keep in the uncoded)")
        ->check(CLI::IsMember({"drop", "keep"}));
    return [o](const CliContext& context) {
        GsiOptions options;
        options.coded = !o->uncoded;
        if (!o->zeroPoints.empty()) options.dropZeroPoints = o->zeroPoints == "drop";
        const auto result = GsiToDat(ReadInputLines(context, o->files.input), options,
                                     InputName(o->files.input));
        WriteAndReport(context, o->files, result);
    };
}

Action DefineTopcon2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        NameCodeChoice choice;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "Topcon GTS-100 coordinate download");
    AddNameCodeFlags(command, o->choice);
    return [o](const CliContext& context) {
        const TopconOptions options{!o->choice.sequentialNames, !o->choice.dropCodes};
        WriteAndReport(context, o->files,
               TopconToDat(ReadInputLines(context, o->files.input), options, InputName(o->files.input)));
    };
}

Action DefineNts2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        NameCodeChoice choice;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "South NTS-960 coordinate download (name,east,north,height,code,)");
    AddNameCodeFlags(command, o->choice);
    return [o](const CliContext& context) {
        const Nts960Options options{!o->choice.sequentialNames, !o->choice.dropCodes};
        const std::string text = ReadInputText(context, o->files.input);
        WriteAndReport(context, o->files, Nts960ToDat(text, options, InputName(o->files.input)));
    };
}

Action DefineNts305bTidy(CLI::App& command) {
    auto files = std::make_shared<InputOutput>();
    AddInputOutput(command, *files, "raw South NTS305B download (.NTS)");
    command.footer("Writes one record a line; convert the result with nts305b2dat.");
    return [files](const CliContext& context) {
        WriteAndReport(context, *files, TidyNts305b(ReadInputLines(context, files->input), InputName(files->input)));
    };
}

Action DefineNts305b2Dat(CLI::App& command) {
    auto files = std::make_shared<InputOutput>();
    AddInputOutput(command, *files, "NTS305B file tidied by nts305b-tidy");
    return [files](const CliContext& context) {
        WriteAndReport(context, *files,
               Nts305bToDat(ReadInputLines(context, files->input), InputName(files->input)));
    };
}

Action DefinePa2Dat(CLI::App& command) {
    struct Options {
        InputOutput files;
        PaResultOptions pa;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "PA2004 forward-computation result file");
    command.add_option("--zone", o->pa.zone, "zone number put in front of Y (Y坐标带号; default: none)");
    command.add_option("--decimals", o->pa.decimals, "decimals of the coordinates")
        ->check(CLI::IsMember({2, 3, 4}))
        ->default_str("3");
    return [o](const CliContext& context) {
        WriteAndReport(context, o->files,
               PaResultToDat(ReadInputLines(context, o->files.input), o->pa, InputName(o->files.input)));
    };
}

Action DefineDat2Pa(CLI::App& command) {
    struct Options {
        InputOutput files;
        std::string y, name;
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, o->files, "point coordinate (DAT) file");
    command.add_option("--y", o->y, "keep: Y as it stands (无带号保留源格式); strip-zone: the zone number taken off Y (有带号去掉带号)")
        ->required()
        ->check(CLI::IsMember({"keep", "strip-zone"}));
    command.add_option("--name", o->name, "point: the point name (点号作导入点名); code: the code (编码作导入点名)")
        ->required()
        ->check(CLI::IsMember({"point", "code"}));
    command.footer("Appends the block [EARTHKNOWNDATA] … [EARTHUNKNOWNDATA] to the output file.");
    return [o](const CliContext& context) {
        const DatToPaOptions options{o->y == "strip-zone" ? PaYSource::StripZone : PaYSource::Keep,
                                     o->name == "code" ? PaNameSource::Code : PaNameSource::Point};
        const std::string text = ReadInputText(context, o->files.input);
        WriteAndReport(context, o->files, DatToPaInput(text, options, InputName(o->files.input)), WriteMode::Append);
    };
}

}  // namespace zelkano::cli
