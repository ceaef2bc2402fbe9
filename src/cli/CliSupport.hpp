#pragma once
// What every command shares: the run context, reading inputs and writing outputs ("-" for the
// standard streams), and printing the window's closing message and warnings.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/OutputFile.hpp"

namespace zelkano::cli {

struct CliContext {
    TextEncoding encoding = TextEncoding::Cp936;
    bool progress = false;  // --progress given and standard error is a terminal
    std::ostream& out;
    std::ostream& err;
};

// What a command does once its options are parsed. It throws InputError for refused input.
using Action = std::function<void(const CliContext&)>;

// One row of the command table: the name typed after `zelkano`, the caption of the window that
// the command mirrors, a one-line summary, and the function that adds the command's options and
// returns its action.
struct CommandSpec {
    const char* name;
    const char* caption;
    const char* summary;
    Action (*define)(CLI::App& command);
};

// The one registration table (CommandTable.cpp).
const std::vector<CommandSpec>& CommandTable();

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// Input file bytes; "-" reads standard input.
std::string ReadInput(const std::string& path);
LineList ReadInputLines(const std::string& path, TextEncoding encoding);

// Writes lines (each followed by CR LF) to a file through the all-or-nothing writer, or to
// standard output for "-".
void WriteOutputLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding,
                      WriteMode mode = WriteMode::Replace);

// The input file and the -o output of a command that turns one file into another.
struct InputOutput {
    std::string input, output;
};
void AddInputOutput(CLI::App& command, InputOutput& files, const std::string& inputHelp,
                    const std::string& outputHelp = "the file to write (- for standard output)");

// Writes the output lines, then prints the closing message and the warnings. The message goes to
// standard error when the output itself went to standard output, so that the data stay clean.
void WriteAndReport(const CliContext& context, const std::string& output, const std::vector<std::string>& lines,
                    const std::string& message, const std::vector<std::string>& warnings,
                    WriteMode mode = WriteMode::Replace);

// Prints a message box text: CR LF shown as a line break, a final line break added.
void PrintMessage(std::ostream& out, std::string_view message);
void PrintWarnings(std::ostream& err, const std::vector<std::string>& warnings);

// Adds --out-dir (default: the current folder) for tools that write files with fixed names.
void AddOutDirOption(CLI::App& command, std::string& outDir);
// The folder, created when missing.
std::filesystem::path PrepareOutDir(const std::string& outDir);

// The folder of the running program (data files such as F2J.txt live beside it).
std::filesystem::path ProgramFolder();

}  // namespace zelkano::cli
