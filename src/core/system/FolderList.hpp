#pragma once
// Folders made by the dozen: a surveyor keeps one folder per parcel, village group or map sheet and
// types their names into a text list, one a line; the tool makes each under a chosen parent. Also
// the check of one folder name typed for a rename, which follows the same rule.
//
// A name is one folder directly under the parent: no path separator ("/", nor "\" that a list
// written on Windows carries), not "." or "..", not empty, at most 255 bytes (the longest name the
// Linux file systems hold). Lines are trimmed of blanks; empty lines are skipped.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// Lines read from one list at most ("最大识别1千万行").
inline constexpr std::size_t kFolderListCapacity = 10'000'000;
// The longest folder name, in bytes of its UTF-8 form.
inline constexpr std::size_t kFolderNameMaxBytes = 255;

// Why `name` cannot be one folder's name, or nullopt when it can.
std::optional<std::string> FolderNameFault(std::string_view name);

// The names of a list in order, trimmed, empty lines left out, repeats kept once (each repeat
// noted), at most kFolderListCapacity lines read. A line whose name is refused refuses the whole
// list (InputError naming the file and the line): nothing is made from a list with a wrong line.
struct FolderPlan {
    std::vector<std::string> names;
    // The first 1-based lines that repeat an earlier name (as many as a message names, and one more
    // to say that there are others), and how many lines repeat one.
    std::vector<std::size_t> repeatedLines;
    std::size_t repeats = 0;
    std::size_t linesLeft = 0;  // lines beyond the capacity, not read
};
FolderPlan PlanFolders(const LineList& list, const std::string& listName);

// Makes the planned folders under `parent` (made itself when missing). A name that exists as a
// folder is reported, not made again; a name that exists as anything else refuses the run before
// anything is made. When making a folder fails, the folders made by this run are removed again and
// the failure is refused (InputError, kind Io). The message: "创建文件夹完毕！共创建文件夹 N 个，请检查！"
// with N the folders made; existing and repeated names are warnings, the cut list a capacity note.
ToolResult CreateFolders(const std::filesystem::path& parent, const FolderPlan& plan, const std::string& listName);

// "创建上层文件夹": makes `folder` (and the folders above it). True when made, false when it
// existed already as a folder; refused when it is something else or cannot be made.
bool CreateParentFolder(const std::filesystem::path& folder);

// Renames the folder `folder` to `newName` in the same parent. Refused: a name with a fault, a
// name that exists in the parent (never replaced, not even an empty folder), a folder that is gone.
// Returns the new path.
std::filesystem::path RenameFolder(const std::filesystem::path& folder, std::string_view newName);

}  // namespace zelkano
