#pragma once
// What every command shares: the run context, reading inputs, the one step that writes a tool's
// outputs and reports its result, strict number options and the output folder.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/InputBytes.hpp"
#include "core/common/LineList.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/OutputSet.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano::cli {

// Exit codes of every command.
inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;     // input refused; nothing written
inline constexpr int kExitUsage = 2;       // wrong usage; nothing done
inline constexpr int kExitLeftUnread = 3;  // done, but input beyond a capacity was left unread

struct CliContext {
    TextEncoding inputEncoding = TextEncoding::Cp936;
    TextEncoding outputEncoding = TextEncoding::Cp936;
    bool progress = false;  // --progress given and standard error is a terminal
    bool quiet = false;     // -q: no closing message
    std::ostream& out;
    std::ostream& err;
    // Set by the report step when a capacity cut the input short (exit 3).
    mutable bool inputLeftUnread = false;
};

// What a command does once its options are parsed. It throws InputError for refused input.
using Action = std::function<void(const CliContext&)>;

// One row of the command table: the name typed after `zelkano`, the object name of the window
// that the command mirrors (nullptr for helpers without a window), the caption under which the
// window is opened, a one-line summary, and the function that adds the command's options and
// returns its action.
struct CommandSpec {
    const char* name;
    const char* window;
    const char* caption;
    const char* summary;
    Action (*define)(CLI::App& command);
};

// The one registration table (CommandTable.cpp).
const std::vector<CommandSpec>& CommandTable();

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// ---- inputs

// How messages name an input: its path, or "标准输入" for "-".
std::string InputName(const std::string& path);
// How messages name an output: its path, or "标准输出" for "-".
std::string OutputName(const std::string& path);
// Input file bytes; "-" reads standard input.
std::string ReadInput(const std::string& path);
// The same bytes without a copy where the input is a file (mapped into memory).
InputBytes ReadInputBytes(const std::string& path);
// The inputs that ReadInput has read on this thread since the list was last cleared: the files
// that a run which ran out of memory names.
std::vector<std::string>& InputsRead();
// The decoded text of an input; bytes that are not valid in the input encoding are refused at
// their line.
std::string ReadInputText(const CliContext& context, const std::string& path);
// The decoded text, kept as read (without a copy) when it needs no decoding.
InputBytes ReadInputTextBytes(const CliContext& context, const std::string& path);
LineList ReadInputLines(const CliContext& context, const std::string& path);

// ---- outputs

// The input file and the -o output of a command that turns one file into another.
struct InputOutput {
    std::string input, output;
};
void AddInputOutput(CLI::App& command, InputOutput& files, const std::string& inputHelp,
                    const std::string& outputHelp = "要写出的文件（- 为标准输出）");

// The outputs of one run, committed together (OutputSet), with the inputs they may not replace.
// "-" as the main output sends its lines to standard output instead.
class RunOutputs {
public:
    RunOutputs(const CliContext& context, const std::vector<std::string>& inputs);
    // The main output (-o): a file, or standard output for "-".
    void AddMain(const std::string& path, const std::vector<std::string>& lines, WriteMode mode = WriteMode::Replace);
    void AddLines(const std::filesystem::path& target, const std::vector<std::string>& lines);
    void AddReports(const std::filesystem::path& folder, const std::vector<NamedOutput>& reports);
    OutputSet& Files() { return files_; }
    // Commits every file (or none), then writes the standard-output data.
    void Commit();
    bool DataOnStandardOutput() const { return !stdoutText_.empty() || toStdout_; }

private:
    const CliContext& context_;
    OutputSet files_;
    bool toStdout_ = false;
    std::string stdoutText_;
};

// Prints the closing message (unless -q) and the warnings, and notes a capacity cut for the exit
// code. The message goes to standard error when the data went to standard output, so that the
// data stay clean.
void Report(const CliContext& context, const ToolResult& result, bool dataOnStandardOutput = false);

// The usual file command: writes the result's lines to files.output (refusing an output that is
// the input), then reports.
void WriteAndReport(const CliContext& context, const InputOutput& files, const ToolResult& result,
                    WriteMode mode = WriteMode::Replace);

// Prints a message box text: CR LF shown as a line break, a final line break added.
void PrintMessage(std::ostream& out, std::string_view message);
void PrintWarnings(std::ostream& err, const std::vector<std::string>& warnings);

// ---- options

// An option whose value must be wholly a number (blanks around it allowed): "1,000" or "5cm" is a
// usage error that names the option, never read as 1 or 5.
CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, std::string& text,
                             const std::string& description);
// The validator behind AddNumberOption, for options declared otherwise.
const CLI::Validator& NumberValidator();
// The value of a text that passed the validator (an empty text is 0).
double NumberOf(const std::string& text);

// A typed field of a calculation command: the text of a number option (empty when the option is
// not given, which reads 0), checked by AddNumberOption.
struct Typed {
    std::string text;
    double Value() const { return NumberOf(text); }
};
// Adds a typed field; an optional one shows its default 0 in the help.
void AddTyped(CLI::App& command, const char* name, Typed& field, const char* description, bool required = true);

// One result field of a calculation command, as the window shows it: the label, then the text.
// Labels that end in "=" or "：" carry their own separator; the others ("子午线弧长") get "=".
void PrintField(std::ostream& out, std::string_view label, std::string_view text);

// Adds --out-dir (default: the current folder) for tools that write files with fixed names.
void AddOutDirOption(CLI::App& command, std::string& outDir);
// The folder, created when missing.
std::filesystem::path PrepareOutDir(const std::string& outDir);
// A folder as messages show it: absolute, with a final separator.
std::string FolderShown(const std::filesystem::path& folder);

}  // namespace zelkano::cli
