#include <unistd.h>

#include <iostream>
#include <map>

#include "cli/CliSupport.hpp"
#include "core/common/InputError.hpp"

namespace zelkano::cli {
namespace {

constexpr int kExitRefused = 1;  // input refused
constexpr int kExitUsage = 2;    // wrong usage

void PrintList(std::ostream& out) {
    std::size_t width = 0;
    for (const auto& row : CommandTable()) width = std::max(width, std::string_view(row.name).size());
    for (const auto& row : CommandTable()) {
        out << row.name << std::string(width + 2 - std::string_view(row.name).size(), ' ') << row.caption;
        if (*row.summary) out << " — " << row.summary;
        out << '\n';
    }
}

}  // namespace

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("Zelkano — 测量内业工具箱 (surveying office toolbox)", "zelkano");
    app.set_version_flag("--version", std::string("zelkano ") + ZELKANO_VERSION);
    app.require_subcommand(1, 1);
    app.fallthrough();
    std::string encoding = "cp936";
    app.add_option("--encoding", encoding, "text encoding of files read and written")
        ->check(CLI::IsMember({"cp936", "gbk", "utf-8", "utf8"}))
        ->default_str("cp936");
    bool progress = false;
    app.add_flag("--progress", progress, "show progress on standard error for long runs (only on a terminal)");

    auto* list = app.add_subcommand("list", "every command, one line each, with its window caption");
    std::string helpTopic;
    auto* help = app.add_subcommand("help", "help for one command (= zelkano COMMAND --help)");
    help->add_option("COMMAND", helpTopic, "command name");

    std::map<CLI::App*, Action> actions;
    for (const auto& row : CommandTable()) {
        auto* command = app.add_subcommand(row.name, std::string(row.caption) + ": " + row.summary);
        actions[command] = row.define(*command);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e, out, err);
        return code == 0 ? 0 : kExitUsage;
    }

    if (list->parsed()) {
        PrintList(out);
        return 0;
    }
    if (help->parsed()) {
        if (helpTopic.empty()) {
            out << app.help();
            return 0;
        }
        for (auto& [command, action] : actions) {
            if (command->get_name() == helpTopic) {
                out << command->help();
                return 0;
            }
        }
        err << "未知命令：" << helpTopic << "（zelkano list 列出全部命令）\n";
        return kExitUsage;
    }

    const CliContext context{encoding == "utf-8" || encoding == "utf8" ? TextEncoding::Utf8 : TextEncoding::Cp936,
                             progress && ::isatty(STDERR_FILENO) == 1, out, err};
    for (auto& [command, action] : actions) {
        if (!command->parsed()) continue;
        try {
            action(context);
            return 0;
        } catch (const InputError& e) {
            err << e.what() << '\n';
            return kExitRefused;
        } catch (const std::exception& e) {
            err << "出错：" << e.what() << '\n';
            return kExitRefused;
        }
    }
    return kExitUsage;
}

}  // namespace zelkano::cli
