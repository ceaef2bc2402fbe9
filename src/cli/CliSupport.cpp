#include "cli/CliSupport.hpp"

#include <unistd.h>

#include <iostream>
#include <iterator>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano::cli {

std::string InputName(const std::string& path) { return path == "-" ? "标准输入" : path; }

std::string OutputName(const std::string& path) { return path == "-" ? "标准输出" : path; }

std::vector<std::string>& InputsRead() {
    // One command runs on one thread; a thread of its own keeps the tests' runs apart too.
    thread_local std::vector<std::string> inputs;
    return inputs;
}

std::string ReadInput(const std::string& path) {
    InputsRead().push_back(InputName(path));
    if (path == "-") return ReadStandardInput();
    return ReadFileBytes(path);
}

InputBytes ReadInputBytes(const std::string& path) {
    if (path == "-") return InputBytes(ReadInput(path));
    InputsRead().push_back(InputName(path));
    return InputBytes::OfFile(path);
}

std::string ReadInputText(const CliContext& context, const std::string& path) {
    return DecodeInputText(ReadInput(path), context.inputEncoding, InputName(path));
}

InputBytes ReadInputTextBytes(const CliContext& context, const std::string& path) {
    return DecodeInputBytes(ReadInputBytes(path), context.inputEncoding, InputName(path));
}

LineList ReadInputLines(const CliContext& context, const std::string& path) {
    return LineList(ReadInputTextBytes(context, path));
}

void AddInputOutput(CLI::App& command, InputOutput& files, const std::string& inputHelp,
                    const std::string& outputHelp) {
    command.add_option("IN", files.input, inputHelp)->required();
    command.add_option("-o,--output", files.output, outputHelp)->required();
}

namespace {

std::vector<std::filesystem::path> FileInputs(const std::vector<std::string>& inputs) {
    std::vector<std::filesystem::path> files;
    for (const auto& input : inputs)
        if (input != "-" && !input.empty()) files.emplace_back(input);
    return files;
}

}  // namespace

RunOutputs::RunOutputs(const CliContext& context, const std::vector<std::string>& inputs)
    : context_(context), files_(context.outputEncoding, FileInputs(inputs)) {}

void RunOutputs::AddMain(const std::string& path, const std::vector<std::string>& lines, WriteMode mode) {
    if (path != "-") {
        files_.AddLines(path, lines, mode);
        return;
    }
    toStdout_ = true;
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    // Encoded now, so that an unmappable character is refused before any file is committed.
    stdoutText_ = EncodeText(text, context_.outputEncoding, "标准输出");
}

void RunOutputs::AddLines(const std::filesystem::path& target, const std::vector<std::string>& lines) {
    files_.AddLines(target, lines);
}

void RunOutputs::AddReports(const std::filesystem::path& folder, const std::vector<NamedOutput>& reports) {
    files_.AddReports(folder, reports);
}

void RunOutputs::Commit() {
    files_.Commit();
    if (toStdout_) {
        std::cout << stdoutText_;
        std::cout.flush();
    }
}

void Report(const CliContext& context, const ToolResult& result, bool dataOnStandardOutput) {
    if (!context.quiet && !result.message.empty())
        PrintMessage(dataOnStandardOutput ? context.err : context.out, result.message);
    PrintWarnings(context.err, result.warnings);
    if (result.inputLeftUnread) context.inputLeftUnread = true;
}

void WriteAndReport(const CliContext& context, const InputOutput& files, const ToolResult& result, WriteMode mode) {
    RunOutputs outputs(context, {files.input});
    outputs.AddMain(files.output, result.lines, mode);
    outputs.Commit();
    Report(context, result, outputs.DataOnStandardOutput());
}

void PrintMessage(std::ostream& out, std::string_view message) {
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') continue;
        text.push_back(message[i]);
    }
    out << text << '\n';
}

void PrintWarnings(std::ostream& err, const std::vector<std::string>& warnings) {
    for (const auto& warning : warnings) err << "警告：" << warning << '\n';
}

const CLI::Validator& NumberValidator() {
    static const CLI::Validator validator(
        [](std::string& text) -> std::string {
            if (WholeNumber(text)) return {};
            return "“" + text + "”不是数字";
        },
        "", "number");
    return validator;
}

CLI::Option* AddNumberOption(CLI::App& command, const std::string& name, std::string& text,
                             const std::string& description) {
    return command.add_option(name, text, description)->check(NumberValidator())->type_name("数");
}

double NumberOf(const std::string& text) {
    if (text.empty()) return 0;
    if (const auto value = WholeNumber(text)) return *value;
    throw InputError("“" + text + "”不是数字", {}, 0, ErrorKind::Usage);
}

void AddTyped(CLI::App& command, const char* name, Typed& field, const char* description, bool required) {
    auto* option = AddNumberOption(command, name, field.text, description);
    if (required)
        option->required();
    else
        option->default_str("0");
}

void PrintField(std::ostream& out, std::string_view label, std::string_view text) {
    out << label;
    if (!label.ends_with("=") && !label.ends_with("：")) out << '=';
    out << text << '\n';
}

void AddOutDirOption(CLI::App& command, std::string& outDir) {
    command.add_option("--out-dir", outDir, "固定名称文件（报告、日志）的输出文件夹，不存在时创建")->default_str(".");
}

std::filesystem::path PrepareOutDir(const std::string& outDir) {
    const std::filesystem::path folder = outDir.empty() ? "." : outDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec))
        throw InputError("无法创建输出文件夹", folder.string(), 0, ErrorKind::Io);
    return folder;
}

std::string FolderShown(const std::filesystem::path& folder) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(folder, ec).lexically_normal();
    std::string text = (ec ? folder : absolute).string();
    if (text.empty() || text.back() != '/') text += '/';
    return text;
}

}  // namespace zelkano::cli
