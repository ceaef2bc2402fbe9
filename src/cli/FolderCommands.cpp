/*
 * Defines the folder-creation command. It binds a list path and a required parent directory into
 * shared options, then returns an action that runs after parsing. With no list, the action only
 * creates the parent and reports whether it was new. With a list, it reads the lines, plans the
 * names, then creates the folders under the parent.
 */
#include <memory>

#include "cli/Commands.hpp"
#include "core/common/InputError.hpp"
#include "core/system/FolderList.hpp"

namespace zelkano::cli {

Action DefineFoldersCreate(CLI::App& command) {
    struct Options {
        std::string list, parent;
    };
    auto o = std::make_shared<Options>();
    command.add_option("LIST", o->list, "文件夹清单（文本文件，每行一个文件夹名称；- 为标准输入）");
    command.add_option("--parent", o->parent, "上层文件夹：清单中的文件夹都建在它下面，缺少时先创建")
        ->required()
        ->type_name("DIR");
    command.footer(
        "每行去掉首尾空白后作为一个文件夹名称，空行跳过，最多读入 10000000 行。名称不能含“/”或“\\”，"
        "不能是“.”或“..”，不能超过 255 字节；有一行不合格或某个名称已是文件时，一个文件夹也不创建。"
        "已存在的文件夹和重复的名称在标准错误上列出，不算错误。不给清单时只创建上层文件夹。");
    return [o](const CliContext& context) {
        const std::filesystem::path parent(o->parent);
        // An empty --parent string is rejected here as a usage error, before any folder is
        // touched.
        if (o->parent.empty()) throw InputError("上层文件夹路径为空", {}, 0, ErrorKind::Usage);
        if (o->list.empty()) {
            const bool made = CreateParentFolder(parent);
            ToolResult result;
            result.message = made ? "文件夹创建成功！" : "该文件夹已存在！";
            Report(context, result);
            return;
        }
        const std::string listName = InputName(o->list);
        // The whole list is read and planned before CreateFolders runs, so a bad line is caught
        // before any folder is created.
        const FolderPlan plan = PlanFolders(ReadInputLines(context, o->list), listName);
        Report(context, CreateFolders(parent, plan, listName));
    };
}

}  // namespace zelkano::cli
