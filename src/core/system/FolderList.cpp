/*
 * Turns a typed list of names into folders under one parent, and renames single folders.
 * PlanFolders trims each line, refuses the whole list on its first bad name through
 * FolderNameFault, and keeps each name once. CreateFolders then checks every planned name on disk
 * before it makes anything, makes the missing parent chain and the new folders, and removes what
 * it made when a step throws. RenameFolder applies the same name rule and renames through
 * renameat2, so an existing name is never replaced.
 */
#include "core/system/FolderList.hpp"

#include <fcntl.h>
#include <stdio.h>  // renameat2 (glibc), which refuses to replace an existing name

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <unordered_set>

#include "core/common/InputError.hpp"
#include "core/common/Progress.hpp"

namespace fs = std::filesystem;

namespace zelkano {
namespace {

// Blanks around a typed name: ASCII blanks and the full-width space of Chinese input methods.
std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";
    // Repeats until a pass removes nothing, because the two kinds of blank can alternate: a space,
    // a full-width space and another space before a name need a second pass for the last space.
    for (bool changed = true; changed;) {
        changed = false;
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1), changed = true;
        while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1), changed = true;
        if (s.starts_with(kIdeographicSpace)) s.remove_prefix(kIdeographicSpace.size()), changed = true;
        if (s.ends_with(kIdeographicSpace)) s.remove_suffix(kIdeographicSpace.size()), changed = true;
    }
    return s;
}

// Repeated lines named in the warning; LineNumberList names twenty and says "等" for more.
constexpr std::size_t kNamedRepeats = 20;

std::string SystemReason(const std::error_code& error) { return error.message(); }

}  // namespace

// The checks run in this order and the first that fails gives the message; the length is counted
// in bytes, so 86 three-byte Chinese characters (258 bytes) are refused.
std::optional<std::string> FolderNameFault(std::string_view name) {
    if (name.empty()) return "文件夹名称为空";
    if (name == "." || name == "..") return "文件夹名称不能是“" + std::string(name) + "”";
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos)
        return "文件夹名称“" + std::string(name) + "”含有路径分隔符";
    if (name.find('\0') != std::string_view::npos) return "文件夹名称含有空字符";
    for (const char c : name)
        if (static_cast<unsigned char>(c) < 0x20) return "文件夹名称含有控制字符";
    if (name.size() > kFolderNameMaxBytes) return "文件夹名称超过 255 字节";
    return std::nullopt;
}

FolderPlan PlanFolders(const LineList& list, const std::string& listName) {
    FolderPlan plan;
    const std::size_t read = std::min(list.size(), kFolderListCapacity);
    plan.linesLeft = list.size() - read;
    // Holds views into the list's own lines, so it is valid only while `list` lives, which covers
    // this call.
    std::unordered_set<std::string_view> seen;
    seen.reserve(read);
    for (std::size_t i = 0; i < read; ++i) {
        TickProgress(i, read);
        const std::string_view name = Trimmed(list[i]);
        if (name.empty()) continue;
        if (const auto fault = FolderNameFault(name)) throw InputError(*fault, listName, i + 1);
        if (!seen.insert(name).second) {
            // Keeps up to kNamedRepeats + 1 line numbers (21), while `repeats` goes on counting
            // every one.
            if (plan.repeatedLines.size() <= kNamedRepeats) plan.repeatedLines.push_back(i + 1);
            ++plan.repeats;
            continue;
        }
        plan.names.emplace_back(name);
    }
    return plan;
}

ToolResult CreateFolders(const fs::path& parent, const FolderPlan& plan, const std::string& listName) {
    // Every refusal comes before the first folder is made.
    std::error_code error;
    const auto parentStatus = fs::status(parent, error);
    if (fs::exists(parentStatus) && !fs::is_directory(parentStatus))
        throw InputError("“" + parent.string() + "”不是文件夹", {}, 0, ErrorKind::Io);
    std::vector<bool> exists(plan.names.size(), false);
    std::vector<std::string> existing;
    for (std::size_t i = 0; i < plan.names.size(); ++i) {
        TickProgress(i, plan.names.size());
        // symlink_status sees even a dangling link; the status that follows then goes through the
        // link, so a link to a folder counts as an existing folder, and a link to nothing or to a
        // file refuses the run.
        const auto status = fs::symlink_status(parent / plan.names[i], error);
        if (!fs::exists(status)) continue;
        if (!fs::is_directory(fs::status(parent / plan.names[i], error)))
            throw InputError("“" + plan.names[i] + "”已经存在，但不是文件夹", listName, 0, ErrorKind::Io);
        exists[i] = true;
        existing.push_back(plan.names[i]);
    }

    std::vector<fs::path> made;
    std::size_t count = 0;  // folders of the list made by this run
    // Removes in reverse order of making, so inner folders go before the ones that hold them;
    // errors are ignored so that the first failure is the one reported.
    const auto undo = [&] {
        std::error_code ignored;
        for (auto it = made.rbegin(); it != made.rend(); ++it) fs::remove(*it, ignored);
    };
    // The parent and the folders above it that this run makes are undone too, deepest first.
    for (fs::path p = parent; !p.empty() && !fs::exists(p, error); p = p.parent_path()) {
        made.insert(made.begin(), p);
        if (p == p.parent_path()) break;
    }
    try {
        for (const fs::path& p : made)
            if (!fs::create_directory(p, error) && error)
                throw InputError("无法创建文件夹“" + p.string() + "”：" + SystemReason(error), {}, 0, ErrorKind::Io);
        for (std::size_t i = 0; i < plan.names.size(); ++i) {
            TickProgress(i, plan.names.size());
            if (exists[i]) continue;
            const fs::path folder = parent / plan.names[i];
            // create_directory returns false with no error when the name already exists, and sets
            // the error only on a real failure.
            if (!fs::create_directory(folder, error)) {
                if (!error) {  // made meanwhile by someone else: it exists now, as a folder or not
                    existing.push_back(plan.names[i]);
                    continue;
                }
                throw InputError("无法创建文件夹“" + folder.string() + "”：" + SystemReason(error), {}, 0,
                                 ErrorKind::Io);
            }
            // Pushed only after a successful make, so undo removes only what this run made, and
            // count leaves out the parent chain.
            made.push_back(folder);
            ++count;
        }
    } catch (...) {
        undo();
        throw;
    }
    ToolResult result;
    result.message = "创建文件夹完毕！共创建文件夹 " + CountText(count) + " 个，请检查！";
    if (!existing.empty()) {
        std::string names;
        for (std::size_t i = 0; i < existing.size() && i < 20; ++i) names += (i ? "、" : "") + existing[i];
        if (existing.size() > 20) names += " 等";
        result.warnings.push_back("已经存在的文件夹 " + CountText(existing.size()) + " 个，未重新创建：" + names);
    }
    if (!plan.repeatedLines.empty())
        result.warnings.push_back("清单中有 " + CountText(plan.repeats) + " 行与前面的名称重复，只创建一次：" +
                                  LineNumberList(plan.repeatedLines));
    result.NoteUnread(listName, kFolderListCapacity, plan.linesLeft);
    return result;
}

bool CreateParentFolder(const fs::path& folder) {
    std::error_code error;
    const auto status = fs::status(folder, error);
    if (fs::is_directory(status)) return false;
    if (fs::exists(status)) throw InputError("“" + folder.string() + "”已经存在，但不是文件夹", {}, 0, ErrorKind::Io);
    fs::create_directories(folder, error);
    if (error)
        throw InputError("无法创建文件夹“" + folder.string() + "”：" + SystemReason(error), {}, 0, ErrorKind::Io);
    return true;
}

fs::path RenameFolder(const fs::path& chosen, std::string_view newName) {
    // lexically_normal keeps a trailing separator as an empty filename ("/data/a/" stays so), and
    // the next line drops it to reach "/data/a".
    fs::path folder = chosen.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (folder == folder.root_path() || !folder.has_filename() || folder.filename() == "..")
        throw InputError("请选择要重命名的文件夹", {}, 0, ErrorKind::Usage);
    if (const auto fault = FolderNameFault(newName)) throw InputError(*fault, {}, 0, ErrorKind::Usage);
    std::error_code error;
    // symlink_status does not follow links, so a link to a folder is reported as missing rather
    // than renamed.
    if (!fs::is_directory(fs::symlink_status(folder, error)))
        throw InputError("文件夹“" + folder.string() + "”不存在", {}, 0, ErrorKind::Io);
    const fs::path target = folder.parent_path() / std::string(newName);
    // RENAME_NOREPLACE lets the kernel refuse a taken target within the rename itself, with no gap
    // between a check and the rename; AT_FDCWD resolves relative paths against the working
    // directory.
    if (::renameat2(AT_FDCWD, folder.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        const int code = errno;
        if (code == EEXIST || code == ENOTEMPTY)
            throw InputError("“" + std::string(newName) + "”已经存在，未重命名", {}, 0, ErrorKind::Io);
        throw InputError("无法重命名文件夹“" + folder.string() + "”：" + std::strerror(code), {}, 0, ErrorKind::Io);
    }
    return target;
}

}  // namespace zelkano
