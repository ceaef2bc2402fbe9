// Field data conversion: Pentax and NOT files to DAT, and the constant correction of DAT files.
#include <map>
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/NumberText.hpp"
#include "core/convert/CorrectCoordinates.hpp"
#include "core/convert/NotToDat.hpp"
#include "core/convert/PentaxToDat.hpp"

namespace zelkano::cli {
namespace {

std::shared_ptr<InputOutput> AddDatInputOutput(CLI::App& command, const char* inputHelp) {
    auto o = std::make_shared<InputOutput>();
    AddInputOutput(command, *o, inputHelp, "要写出的 DAT 文件（已存在时替换）");
    return o;
}

}  // namespace

Action DefinePentaxToDat(CLI::App& command) {
    auto o = AddDatInputOutput(command, "Pentax coordinate file, one point a line: 点号:编码:X坐标:Y坐标:Z坐标:");
    command.footer("Points are renumbered 1, 2, 3 … in file order; the code is kept, Y (east) comes before "
                   "X (north), numbers have three decimals. Lines with fewer than four colons are skipped and "
                   "listed on standard error; lines beyond 1000000 are left unread.");
    return [o](const CliContext& context) {
        const auto result = PentaxToDat(ReadInputLines(context, o->input), InputName(o->input));
        WriteAndReport(context, *o, result);
    };
}

Action DefineNotToDat(CLI::App& command) {
    auto o = AddDatInputOutput(command, "NOT height-annotation file (all annotations on its first line)");
    command.footer("Every distinct annotated point of the first line becomes a point numbered 1, 2, 3 … with an "
                   "empty code; repeated annotations are written once. Heights have two decimals.");
    return [o](const CliContext& context) {
        const auto result = NotToDat(ReadInputLines(context, o->input), InputName(o->input));
        WriteAndReport(context, *o, result);
    };
}

Action DefineDatCorrect(CLI::App& command) {
    struct Options : InputOutput {
        std::string dy = "400000", dx = "3000000", dz = "0";
        std::string code = "keep";
    };
    auto o = std::make_shared<Options>();
    AddInputOutput(command, *o, "DAT file: 点号,编码,Y,X,Z", "要写出的 DAT 文件（已存在时替换）");
    AddNumberOption(command, "--dy", o->dy, "加到 Y（东）上的常数，米")->capture_default_str();
    AddNumberOption(command, "--dx", o->dx, "加到 X（北）上的常数，米")->capture_default_str();
    AddNumberOption(command, "--dz", o->dz, "加到 Z（高程）上的常数，米")->capture_default_str();
    command.add_option("--code", o->code, "keep | strip-digits (12DX → DX) | merge-name (7,DX → 7DX) | empty")
        ->check(CLI::IsMember({"keep", "strip-digits", "merge-name", "empty"}))
        ->capture_default_str();
    command.footer("Coordinates are written with three decimals. At most 100000 points are read.");
    return [o](const CliContext& context) {
        static const std::map<std::string, CodeOption> codes = {{"keep", CodeOption::Keep},
                                                                {"strip-digits", CodeOption::StripDigits},
                                                                {"merge-name", CodeOption::MergeName},
                                                                {"empty", CodeOption::Empty}};
        const CorrectionOptions options{NumberOf(o->dy), NumberOf(o->dx), NumberOf(o->dz),
                                        codes.at(o->code)};
        const auto result = CorrectDatFile(ReadInputLines(context, o->input), InputName(o->input), options);
        WriteAndReport(context, *o, result);
    };
}

}  // namespace zelkano::cli
