// The command's entry: global options, the command table, usage errors in Chinese, the exit code.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include "cli/CliSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/common/Progress.hpp"

namespace zelkano::cli {
namespace {

void PrintList(std::ostream& out) {
    std::size_t width = 0;
    for (const auto& row : CommandTable()) width = std::max(width, std::string_view(row.name).size());
    for (const auto& row : CommandTable()) {
        out << row.name << std::string(width + 2 - std::string_view(row.name).size(), ' ') << row.caption;
        if (*row.summary) out << " — " << row.summary;
        out << '\n';
    }
}

// CLI11's help with its fixed English sentences said in Chinese: how many options of a group are
// required, and the group's heading.
class ChineseFormatter : public CLI::Formatter {
public:
    std::string make_description(const CLI::App* app) const override {
        std::string text = app->get_description();
        const auto least = app->get_require_option_min(), most = app->get_require_option_max();
        const auto n = [](std::size_t v) { return std::to_string(v); };
        if (least > 0 && least == most)
            text += least == 1 ? "（以下选项必须给一个，且只能给一个）" : "（以下选项必须给 " + n(least) + " 个）";
        else if (least > 0 && most > 0)
            text += "（以下选项至少给 " + n(least) + " 个，至多 " + n(most) + " 个）";
        else if (most > 0)
            text += "（以下选项至多给 " + n(most) + " 个）";
        else if (least > 0)
            text += "（以下选项至少给 " + n(least) + " 个）";
        return text.empty() ? std::string() : text + "\n";
    }
    std::string make_expanded(const CLI::App* sub) const override {
        std::string text = CLI::Formatter::make_expanded(sub);
        const std::string english = "[Option Group: " + sub->get_group() + "]";
        if (text.rfind(english, 0) == 0) text = sub->get_group() + "：" + text.substr(english.size());
        return text;
    }
};

// Help in Chinese: the formatter's labels and the option groups (option names stay English).
void SpeakChinese(CLI::App& app) {
    app.formatter(std::make_shared<ChineseFormatter>());
    auto formatter = app.get_formatter();
    formatter->label("Usage", "用法");
    formatter->label("OPTIONS", "选项");
    formatter->label("Positionals", "位置参数");
    formatter->label("REQUIRED", "（必需）");
    formatter->label("SUBCOMMAND", "命令");
    formatter->label("SUBCOMMANDS", "命令");
    formatter->label("Needs", "需要");
    formatter->label("Excludes", "不可与之同用");
    formatter->label("TEXT", "文本");
    formatter->label("INT", "整数");
    formatter->label("UINT", "整数");
    formatter->label("FLOAT", "数");
    formatter->label("number", "数");
    app.option_defaults()->group("选项");
    app.set_help_flag("-h,--help", "显示帮助并退出");
}

// A named choice (--ellipsoid xian80) is listed with its internal numbers ("{xian80->1} OR {1}"):
// the names only.
std::string ChoiceNames(const std::string& choices) {
    return std::regex_replace(std::regex_replace(choices, std::regex(" OR \\{[^}]*\\}"), ""), std::regex("->\\d+"), "");
}

// CLI11's usage errors, said in Chinese. The option names in them stay as typed.
std::string UsageMessage(const CLI::ParseError& e) {
    const std::string what = e.what();
    std::smatch m;
    if (std::regex_match(what, m, std::regex("Exactly 1 option from \\[(.*)\\] is required and (\\d+) were given")))
        return "以下选项只能给一个：" + m[1].str() + "（给了 " + m[2].str() + " 个）";
    if (std::regex_match(what, m, std::regex("Exactly 1 option from \\[(.*)\\].*")))
        return "以下选项必须给一个：" + m[1].str();
    if (std::regex_match(what, m, std::regex("At least 1 option from \\[(.*)\\].*")))
        return "以下选项至少要给一个：" + m[1].str();
    if (std::regex_match(what, m, std::regex("(\\S+): Check (.*) value in (\\{.*\\}) FAILED")))
        return "选项 " + m[1].str() + " 的值“" + m[2].str() + "”不是可选的值 " + ChoiceNames(m[3].str());
    if (std::regex_match(what, m, std::regex("(\\S+): (.*) not in (\\{.*\\})")))
        return "选项 " + m[1].str() + " 的值“" + m[2].str() + "”不是可选的值 " + ChoiceNames(m[3].str());
    if (std::regex_match(what, m, std::regex("The following arguments? (?:was|were) not expected: (.*)")))
        return "多余的参数：" + m[1].str();
    if (std::regex_match(what, m, std::regex("(.*) is required"))) return "缺少必需的选项或参数：" + m[1].str();
    if (std::regex_match(what, m, std::regex("A subcommand is required|Requires at least 1 subcommands?")))
        return "缺少命令（zelkano list 列出全部命令）";
    if (std::regex_match(what, m, std::regex("(\\S+): (.*)")) && e.get_name() == "ValidationError")
        return "选项 " + m[1].str() + " 的值无效：" + m[2].str();
    if (std::regex_match(what, m, std::regex("Could not convert: (\\S+) = (.*)")))
        return "选项 " + m[1].str() + " 的值无效：“" + m[2].str() + "”";
    if (std::regex_match(what, m, std::regex("(\\S+) excludes (.*)")))
        return "选项 " + m[1].str() + " 不能与 " + m[2].str() + " 同用";
    if (std::regex_match(what, m, std::regex("(\\S+) requires (.*)")))
        return "选项 " + m[1].str() + " 需要同时给出 " + m[2].str();
    if (std::regex_match(what, m, std::regex("(\\S+): (\\d+) required (.*) missing")))
        return "选项 " + m[1].str() + " 缺少值";
    if (std::regex_match(what, m, std::regex("(.*): Too many options.*|.*[Aa]t most.*")))
        return "选项给得太多：" + what;
    return "用法错误：" + what;
}

// The first argument that is not an option, when it names no command.
std::optional<std::string> UnknownCommand(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("-")) {
            if (arg == "--encoding" || arg == "--input-encoding" || arg == "--output-encoding") ++i;
            continue;
        }
        if (arg == "list" || arg == "help") return std::nullopt;
        for (const auto& row : CommandTable())
            if (arg == row.name) return std::nullopt;
        return std::string(arg);
    }
    return std::nullopt;
}

TextEncoding EncodingNamed(const std::string& name) {
    return name == "utf-8" || name == "utf8" ? TextEncoding::Utf8 : TextEncoding::Cp936;
}

// The progress line on a terminal: drawn only once a run has taken a second, so that quick runs
// print nothing, and wiped when the run ends. ZELKANO_PROGRESS_AFTER_MS changes the second (the
// tests set it to 0 so that a short run shows its progress line).
class ProgressLine {
public:
    explicit ProgressLine(std::ostream& err) : err_(err), start_(std::chrono::steady_clock::now()) {
        if (const char* after = std::getenv("ZELKANO_PROGRESS_AFTER_MS"))
            delay_ = std::chrono::milliseconds(std::atol(after));
    }
    ~ProgressLine() {
        if (drawn_) err_ << "\r\033[K" << std::flush;
    }
    bool Show(double done, const std::string& stage) {
        if (!drawn_ && std::chrono::steady_clock::now() - start_ < delay_) return true;
        drawn_ = true;
        err_ << '\r' << stage << ' ' << static_cast<int>(done * 100) << '%' << std::flush;
        return true;
    }

private:
    std::ostream& err_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::milliseconds delay_{1000};
    bool drawn_ = false;
};

const std::vector<std::string> kEncodingNames = {"cp936", "gbk", "utf-8", "utf8"};

const char* const kExitCodes =
    "退出码：0 完成；1 输入被拒绝，未写任何文件；2 用法错误（含输出文件就是输入文件）；"
    "3 完成，但超出容量的输入未读（见警告）。";

}  // namespace

int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    if (const auto unknown = UnknownCommand(argc, argv)) {
        err << "未知命令：" << *unknown << "（zelkano list 列出全部命令）\n";
        return kExitUsage;
    }

    CLI::App app("Zelkano — 测量内业工具箱", "zelkano");
    SpeakChinese(app);
    app.set_version_flag("--version", std::string("zelkano ") + ZELKANO_VERSION, "显示版本并退出");
    app.require_subcommand(1, 1);
    app.footer(kExitCodes);
    app.fallthrough();
    std::string encoding, inputEncoding, outputEncoding;
    app.add_option("--encoding", encoding, "读写文本文件的编码（cp936 或 utf-8；默认 cp936）")
        ->check(CLI::IsMember(kEncodingNames));
    app.add_option("--input-encoding", inputEncoding, "读入文件的编码（默认同 --encoding）")
        ->check(CLI::IsMember(kEncodingNames));
    app.add_option("--output-encoding", outputEncoding, "写出文件的编码（默认同 --encoding）")
        ->check(CLI::IsMember(kEncodingNames));
    bool progress = false, quiet = false;
    app.add_flag("--progress", progress, "长时间运行时在标准错误上显示进度（仅在终端上）");
    app.add_flag("-q,--quiet", quiet, "不显示结束提示（警告照常显示）");

    auto* list = app.add_subcommand("list", "列出全部命令，每行一个，附对应窗口");
    std::string helpTopic;
    auto* help = app.add_subcommand("help", "显示某个命令的帮助（= zelkano 命令 --help）");
    help->add_option("COMMAND", helpTopic, "命令名");

    std::map<CLI::App*, Action> actions;
    for (const auto& row : CommandTable()) {
        auto* command = app.add_subcommand(row.name, std::string(row.caption) + "：" + row.summary);
        command->group("命令");
        command->get_help_ptr()->group("选项");
        actions[command] = row.define(*command);
        const std::string footer = command->get_footer();
        command->footer(footer.empty() ? kExitCodes : footer + "\n\n" + kExitCodes);
    }
    for (auto* own : {list, help}) {
        own->group("命令");
        own->get_help_ptr()->group("选项");
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << UsageMessage(e) << "\n（zelkano help 命令 显示用法）\n";
        return kExitUsage;
    }

    if (list->parsed()) {
        PrintList(out);
        return kExitDone;
    }
    if (help->parsed()) {
        if (helpTopic.empty()) {
            // The program's own help, not the help of the help command.
            out << app.get_formatter()->make_help(&app, "zelkano", CLI::AppFormatMode::Normal);
            return kExitDone;
        }
        for (auto& [command, action] : actions) {
            if (command->get_name() == helpTopic) {
                out << command->help("zelkano");
                return kExitDone;
            }
        }
        err << "未知命令：" << helpTopic << "（zelkano list 列出全部命令）\n";
        return kExitUsage;
    }

    const TextEncoding both = EncodingNamed(encoding);
    const CliContext context{inputEncoding.empty() ? both : EncodingNamed(inputEncoding),
                             outputEncoding.empty() ? both : EncodingNamed(outputEncoding),
                             progress && ::isatty(STDERR_FILENO) == 1,
                             quiet,
                             out,
                             err};
    for (auto& [command, action] : actions) {
        if (!command->parsed()) continue;
        try {
            std::optional<ProgressLine> line;
            std::optional<ProgressScope> scope;
            if (context.progress) {
                line.emplace(err);
                scope.emplace([&line](double done, const std::string& stage) { return line->Show(done, stage); });
            }
            InputsRead().clear();
            action(context);
            return context.inputLeftUnread ? kExitLeftUnread : kExitDone;
        } catch (const InputError& e) {
            err << e.what() << '\n';
            return e.Kind() == ErrorKind::Usage ? kExitUsage : kExitRefused;
        } catch (const std::bad_alloc&) {
            err << OutOfMemoryError(InputsRead()).what() << '\n';
            return kExitRefused;
        } catch (const std::exception& e) {
            err << "出错：" << e.what() << '\n';
            return kExitRefused;
        }
    }
    return kExitUsage;
}

}  // namespace zelkano::cli
