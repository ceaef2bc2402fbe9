#pragma once
// Renaming many files at once: the rules that build each new name (case, a text with a running
// number, a removed part, a new extension, traditional ↔ simplified characters), the check of a
// whole batch before anything is renamed, the renaming itself (all files or none) and the record
// that lets the last batch be undone.
//
// A name's stem is the part before its last ".", its extension the part after it (empty without a
// dot). Positions count characters.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/CharTable.hpp"

namespace zelkano {

struct NameParts {
    std::string_view stem, extension;
    bool hasDot = false;
};
NameParts SplitName(std::string_view name);

// "文件名转换".
struct CaseOptions {
    enum class Mode { Upper, Lower, Capitalize };  // "大写", "小写", "首字母大写"
    enum class Spaces { Delete, Underscore };      // "删除", "转换为_"
    Mode mode = Mode::Capitalize;
    bool stem = true;       // "前缀"
    bool extension = true;  // "后缀"
    Spaces spaces = Spaces::Delete;
};
// Case changes letters only; spaces are then deleted or replaced by "_" in the whole name.
// "Exa mpL e.exE" with the defaults gives "Example.exe".
std::string CaseConvertName(std::string_view name, const CaseOptions& options);

// "自定义文本位置": where the custom text and the running number go.
enum class TextPosition { ReplaceStem, ReplaceExtension, BeforeStem, AfterStem, BeforeExtension, AfterExtension };
// The running number is a 16-bit counter: numbers outside this range are refused.
inline constexpr std::int64_t kMinRunningNumber = -32768, kMaxRunningNumber = 32767;
std::string CustomTextName(std::string_view name, std::string_view text, std::int64_t number, TextPosition position);

// One renaming operation, as chosen in the window or on the command line.
struct RenameOperation {
    enum class Kind { Case, Number, Remove, NewExtension, ToSimplified, ToTraditional };
    Kind kind = Kind::Case;
    CaseOptions caseOptions;                            // Case
    std::string text;                                   // Number: the custom text; Remove: the part; NewExtension
    std::int64_t step = 1;                              // Number: "增量"
    TextPosition position = TextPosition::ReplaceStem;  // Number
    const CharTable* table = nullptr;                   // ToSimplified, ToTraditional
};

// The new name of each file of the selection, in list order; nullopt where the file keeps its
// name (the part to remove is not in it, its extension already is the new one, or the new name
// equals the old). The running number goes up by the step once per file, whether or not that
// file changes. Refuses (InputError) a running number outside
// kMinRunningNumber…kMaxRunningNumber, and a custom text or extension that holds a line break or
// another control character.
std::vector<std::optional<std::string>> NewNames(const std::vector<std::string>& names, const RenameOperation& op);

// One file to rename within its folder.
struct Rename {
    std::filesystem::path from, to;
};

// Checks a batch before anything is renamed: files[i] gets newNames[i] in its own folder (nullopt:
// it stays). Refuses (InputError, nothing renamed) a file that does not exist or is a folder, a
// file listed twice, a new name that is empty, "." or "..", holds "/" or "\", or is longer than
// 255 bytes, two files given one name, and a name that an entry of
// the folder already has unless that entry is itself renamed in the batch (so swaps and chains
// are carried out). The result lists only the files whose name changes, with absolute paths.
std::vector<Rename> PlanBatch(const std::vector<std::filesystem::path>& files,
                              const std::vector<std::optional<std::string>>& newNames);

// Renames a checked batch, all files or none: a name that is still taken is freed first (through a
// temporary name where the renames form a cycle), no existing file is ever replaced, and when a
// rename fails midway the files already renamed get their old names back before the error
// (InputError, kind Io) is thrown.
void CarryOut(const std::vector<Rename>& batch);

// The record of the last batch, for undoing it: one line per file, its present path, a tab and
// its path before the batch. Bytes below 0x20, "%" and DEL are written as %XX so that any file
// name fits on one line.
std::string RenameRecordText(const std::vector<Rename>& batch);
// The renames that undo a recorded batch (present path → path before). Refuses a record that is
// not one (InputError naming the file and line): a wrong first line, a line without its tab, a
// broken %XX, a path that is not absolute or whose two sides lie in different folders.
std::vector<Rename> ParseRenameRecord(std::string_view text, const std::string& file);
// $XDG_STATE_HOME/zelkano/rename-undo.txt ($HOME/.local/state when the variable is unset or not
// an absolute path): outside the renamed folders, so that a record never lands among the files.
std::filesystem::path RenameRecordFile();
// Replaces the record with that of a carried-out batch (all-or-nothing writer; InputError, kind
// Io, when it cannot be written).
void KeepRenameRecord(const std::vector<Rename>& batch);
// Renames the recorded batch back, after the same checks as any batch, and removes the record.
// Returns the renames done. Refuses (InputError) when there is no record.
std::vector<Rename> UndoLastRename();

}  // namespace zelkano
