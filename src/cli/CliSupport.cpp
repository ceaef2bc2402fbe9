#include "cli/CliSupport.hpp"

#include <unistd.h>

#include <iostream>
#include <iterator>

#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano::cli {

std::string ReadInput(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    return ReadFileBytes(path);
}

LineList ReadInputLines(const std::string& path, TextEncoding encoding) {
    return LineList(DecodeOwnedText(ReadInput(path), encoding));
}

void WriteOutputLines(const std::string& path, const std::vector<std::string>& lines, TextEncoding encoding,
                      WriteMode mode) {
    if (path == "-") {
        std::string text;
        for (const auto& line : lines) {
            text += line;
            text += "\r\n";
        }
        std::cout << EncodeText(text, encoding, "-");
        std::cout.flush();
        return;
    }
    WriteTextLines(path, lines, encoding, mode);
}

void AddInputOutput(CLI::App& command, InputOutput& files, const std::string& inputHelp,
                    const std::string& outputHelp) {
    command.add_option("IN", files.input, inputHelp)->required();
    command.add_option("-o,--output", files.output, outputHelp)->required();
}

void WriteAndReport(const CliContext& context, const std::string& output, const std::vector<std::string>& lines,
                    const std::string& message, const std::vector<std::string>& warnings, WriteMode mode) {
    WriteOutputLines(output, lines, context.encoding, mode);
    PrintMessage(output == "-" ? context.err : context.out, message);
    PrintWarnings(context.err, warnings);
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

void AddOutDirOption(CLI::App& command, std::string& outDir) {
    command.add_option("--out-dir", outDir, "folder for the files with fixed names (created when missing)")
        ->default_str(".");
}

std::filesystem::path PrepareOutDir(const std::string& outDir) {
    const std::filesystem::path folder = outDir.empty() ? "." : outDir;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec)) throw InputError("无法创建输出文件夹", folder.string());
    return folder;
}

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

}  // namespace zelkano::cli
