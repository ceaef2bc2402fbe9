// The batch renaming command: one of the five renaming operations over the files given, checked
// as a whole before anything is renamed, and the undoing of the last batch.
#include <cmath>
#include <filesystem>
#include <memory>

#include "cli/CliSupport.hpp"
#include "cli/Commands.hpp"
#include "core/common/DataFiles.hpp"
#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"
#include "core/system/BatchRename.hpp"

namespace zelkano::cli {
namespace {
namespace fs = std::filesystem;

void PrintRenames(const CliContext& context, const std::vector<Rename>& batch) {
    for (const Rename& r : batch)
        context.out << r.from.filename().string() << " → " << r.to.filename().string() << '\n';
}

// Keeps the record of a carried-out batch for `rename --undo`. The files are renamed already, so a
// record that cannot be written is a warning, not a failure.
void KeepRecord(const CliContext& context, const std::vector<Rename>& batch) {
    try {
        KeepRenameRecord(batch);
    } catch (const InputError& e) {
        context.err << "警告：改名记录未能写入“" << RenameRecordFile().string() << "”，本次改名不能撤销："
                    << e.Message() << '\n';
    }
}

void Undo(const CliContext& context) {
    const auto batch = UndoLastRename();
    PrintRenames(context, batch);
    if (!context.quiet) context.out << "已撤销上次改名，共改回 " << CountText(batch.size()) << " 个文件。\n";
}

}  // namespace

Action DefineRename(CLI::App& command) {
    struct Options {
        std::vector<std::string> files;
        std::string caseMode, scope = "both", spaces = "delete";
        bool number = false;
        std::string text, step = "1", position = "replace-stem";
        std::string remove, newExt;
        bool toSimplified = false, toTraditional = false;
        std::string table;
        bool dryRun = false, undo = false;
    };
    auto o = std::make_shared<Options>();
    command.add_option("FILE", o->files, "要改名的文件，按此次序（流水号按此次序递增）");
    auto* ops = command.add_option_group("改名方式", "五者选一，或 --undo");
    ops->add_option("--case", o->caseMode, "文件名转换：upper 大写，lower 小写，capitalize 首字母大写")
        ->check(CLI::IsMember({"upper", "lower", "capitalize"}));
    ops->add_flag("--number", o->number, "批量改名：自定义文本加流水号");
    ops->add_option("--remove", o->remove, "去掉文件名中第一次出现的这段文字（区分大小写）");
    ops->add_option("--new-ext", o->newExt, "修改扩展名（不要加“.”）");
    ops->add_flag("--to-simplified", o->toSimplified, "文件名繁体转简体");
    ops->add_flag("--to-traditional", o->toTraditional, "文件名简体转繁体");
    ops->add_flag("--undo", o->undo, "撤销上次改名");
    ops->require_option(1);
    command.add_option("--scope", o->scope, "--case 的转换范围：both 前缀和后缀，stem 前缀，ext 后缀")
        ->check(CLI::IsMember({"both", "stem", "ext"}))
        ->capture_default_str();
    command.add_option("--spaces", o->spaces, "--case 的空格处理：delete 删除，underscore 转换为_")
        ->check(CLI::IsMember({"delete", "underscore"}))
        ->capture_default_str();
    command.add_option("--text", o->text, "--number 的自定义文本（去掉首尾空格）");
    AddNumberOption(command, "--step", o->step, "--number 的流水号增量（整数）")->capture_default_str();
    command
        .add_option("--position", o->position,
                    "--number 的位置：replace-stem 替换前缀，replace-ext 替换后缀，before-stem 在前缀的前面，"
                    "after-stem 在前缀的后面，before-ext 在后缀的前面，after-ext 在后缀的后面")
        ->check(CLI::IsMember({"replace-stem", "replace-ext", "before-stem", "after-stem", "before-ext", "after-ext"}))
        ->capture_default_str();
    command.add_option("--table", o->table, "繁简对照表（默认：程序所在文件夹中的 F2J.txt）");
    command.add_flag("--dry-run", o->dryRun, "只显示改名结果，不改名");
    command.footer(
        "每个文件在其所在文件夹中改名，显示“原名 → 新名”。改名前先整体检查：新名为空、为 . 或 ..、含路径分隔符、"
        "超过 255 字节、两个文件改成同一名字、与留下的文件重名或流水号超出 -32768～32767 "
        "时一个也不改；互换和连环改名照常"
        "进行。中途失败时已改的文件改回原名。最近一次改名记录在 $XDG_STATE_HOME/zelkano/ 中，--undo 撤销。");
    return [o](const CliContext& context) {
        if (o->undo) {
            if (!o->files.empty()) throw InputError("--undo 不需要文件", {}, 0, ErrorKind::Usage);
            Undo(context);
            return;
        }
        if (o->files.empty()) throw InputError("请给出要改名的文件", {}, 0, ErrorKind::Usage);
        RenameOperation op;
        using K = RenameOperation::Kind;
        std::optional<CharTable> table;
        if (!o->caseMode.empty()) {
            op.kind = K::Case;
            op.caseOptions.mode = o->caseMode == "upper"   ? CaseOptions::Mode::Upper
                                  : o->caseMode == "lower" ? CaseOptions::Mode::Lower
                                                           : CaseOptions::Mode::Capitalize;
            op.caseOptions.stem = o->scope != "ext";
            op.caseOptions.extension = o->scope != "stem";
            op.caseOptions.spaces =
                o->spaces == "underscore" ? CaseOptions::Spaces::Underscore : CaseOptions::Spaces::Delete;
        } else if (o->number) {
            op.kind = K::Number;
            op.text = o->text;
            const double step = NumberOf(o->step);
            if (step != std::floor(step) || std::fabs(step) > 1e9)
                throw InputError("--step 必须是整数", {}, 0, ErrorKind::Usage);
            op.step = static_cast<std::int64_t>(step);
            const std::string& p = o->position;
            op.position = p == "replace-stem"  ? TextPosition::ReplaceStem
                          : p == "replace-ext" ? TextPosition::ReplaceExtension
                          : p == "before-stem" ? TextPosition::BeforeStem
                          : p == "after-stem"  ? TextPosition::AfterStem
                          : p == "before-ext"  ? TextPosition::BeforeExtension
                                               : TextPosition::AfterExtension;
        } else if (!o->remove.empty()) {
            op.kind = K::Remove;
            op.text = o->remove;
        } else if (!o->newExt.empty()) {
            op.kind = K::NewExtension;
            op.text = o->newExt;
        } else if (o->toSimplified || o->toTraditional) {
            op.kind = o->toSimplified ? K::ToSimplified : K::ToTraditional;
            const fs::path path = o->table.empty() ? DataFile("F2J.txt") : fs::path(o->table);
            table = LoadF2JTable(path);
            if (!table) throw InputError("未找到繁简对照表“" + path.string() + "”", path.string(), 0, ErrorKind::Io);
            op.table = &*table;
        } else {
            throw InputError("--remove 与 --new-ext 的文字不能为空", {}, 0, ErrorKind::Usage);
        }
        std::vector<fs::path> files(o->files.begin(), o->files.end());
        std::vector<std::string> names;
        for (const fs::path& f : files) names.push_back(f.filename().string());
        const auto batch = PlanBatch(files, NewNames(names, op));
        PrintRenames(context, batch);
        if (o->dryRun) {
            if (!context.quiet) context.out << "预览：共 " << CountText(batch.size()) << " 个文件将改名，未改名。\n";
            return;
        }
        if (batch.empty()) {
            if (!context.quiet) context.out << "没有需要改名的文件。\n";
            return;
        }
        CarryOut(batch);
        KeepRecord(context, batch);
        if (!context.quiet) context.out << "改名完毕！共改名 " << CountText(batch.size()) << " 个文件。\n";
    };
}

}  // namespace zelkano::cli
