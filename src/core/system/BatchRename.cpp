/*
 * Works out new names for a batch of files, renames them without ever replacing an entry, and
 * keeps a record with which the last batch can be undone. NewNames turns the current names and one
 * operation into new names, with nullopt where a name stays the same. PlanBatch checks the files
 * and names, resolves them to absolute from→to pairs and refuses every collision before anything
 * moves. CarryOut performs the pairs in an order that frees each target before it is used, breaks
 * cycles through temporary names, and on a failure renames everything back. The record written by
 * KeepRenameRecord holds the pairs reversed, and UndoLastRename replays it through PlanBatch and
 * CarryOut and then deletes it.
 */
#include "core/system/BatchRename.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {
namespace fs = std::filesystem;

namespace {

// Maps each character through `map`; bytes that are not UTF-8 (a name written by another system)
// stay as they are.
template <class Map>
std::string MapChars(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 ch;
        // U8_NEXT moves i past one character and sets ch negative for an ill-formed sequence; the
        // bytes it skipped are copied unchanged.
        U8_NEXT(bytes, i, length, ch);
        if (ch < 0) {
            out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
            continue;
        }
        const UChar32 mapped = map(ch);
        char buffer[4];
        int32_t n = 0;
        // The mapped code point takes at most four UTF-8 bytes, which is the size of buffer.
        U8_APPEND_UNSAFE(reinterpret_cast<uint8_t*>(buffer), n, mapped);
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return out;
}

std::string Upper(std::string_view s) {
    // u_toupper maps one code point to one code point, so each character stays a single character.
    return MapChars(s, [](UChar32 c) { return u_toupper(c); });
}
std::string Lower(std::string_view s) {
    return MapChars(s, [](UChar32 c) { return u_tolower(c); });
}

// First character upper case, the rest lower case.
std::string Capitalized(std::string_view s) {
    if (s.empty()) return {};
    int32_t first = 0;
    // U8_FWD_1 moves past one whole character, so a multibyte first letter such as é is
    // upper-cased in full.
    U8_FWD_1(reinterpret_cast<const uint8_t*>(s.data()), first, static_cast<int32_t>(s.size()));
    const auto cut = static_cast<std::size_t>(first);
    return Upper(s.substr(0, cut)) + Lower(s.substr(cut));
}

std::string Converted(std::string_view s, CaseOptions::Mode mode) {
    switch (mode) {
        case CaseOptions::Mode::Upper:
            return Upper(s);
        case CaseOptions::Mode::Lower:
            return Lower(s);
        case CaseOptions::Mode::Capitalize:
            return Capitalized(s);
    }
    // Reached only for a value outside the enumeration; the text is returned unchanged.
    return std::string(s);
}

std::string Trimmed(std::string_view s) {
    // Only spaces are trimmed, not tabs; a text of nothing but spaces becomes empty.
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string NameOf(const fs::path& path) { return path.filename().string(); }

InputError Refused(const std::string& message, const fs::path& file) { return InputError(message, file.string()); }

bool Exists(const fs::path& path) {
    struct stat st;
    // lstat does not follow a symbolic link, so a dangling link still counts as an existing name.
    return ::lstat(path.c_str(), &st) == 0;
}

// rename(2) that never replaces an existing entry. Returns 0 or the errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    // With RENAME_NOREPLACE the kernel itself refuses an existing target, with EEXIST.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // These errors mean the call or the flag is not supported here; any other error is the
    // rename's own failure.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // A file system without the flag: test, then rename (nothing else renames in this folder now).
    if (Exists(to)) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The same entry under a name that differs only in letter case, on a file system that ignores
// case (a memory stick): renaming it to that name is no collision.
bool SameEntryOtherCase(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // A name differing only in case is required first, and a failed equivalence check (ec set)
    // counts as a different entry.
    return Lower(NameOf(a)) == Lower(NameOf(b)) && fs::equivalent(a, b, ec);
}

// ParseRenameRecord requires this exact first line.
const char* const kRecordHeader = "zelkano-rename 1";

std::string Escaped(const std::string& s) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        // Control characters, '%' and DEL become %XX, so a tab or line break in a name cannot
        // break the tab-separated lines: a tab becomes %09 and '%' becomes %25.
        if (c < 0x20 || c == '%' || c == 0x7F) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::optional<std::string> Unescaped(std::string_view s) {
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%') {
            out += s[i];
            continue;
        }
        // A '%' needs two characters after it, at i + 1 and i + 2; only upper-case hex digits are
        // accepted, as Escaped writes them.
        if (i + 2 >= s.size()) return std::nullopt;
        const int hi = digit(s[i + 1]), lo = digit(s[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

}  // namespace

NameParts SplitName(std::string_view name) {
    // The last dot splits the name: "a.tar.gz" gives "a.tar" and "gz", ".bashrc" gives an empty
    // stem, and "name." has a dot with an empty extension.
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}, false};
    return {name.substr(0, dot), name.substr(dot + 1), true};
}

std::string CaseConvertName(std::string_view name, const CaseOptions& options) {
    const NameParts parts = SplitName(name);
    std::string result;
    if (options.stem && options.extension) {
        // Both parts are converted as one text, so Capitalize upper-cases only the name's first
        // character.
        result = Converted(name, options.mode);
    } else if (options.stem) {
        result = Converted(parts.stem, options.mode);
        if (parts.hasDot) result.append(".").append(parts.extension);
    } else if (options.extension && parts.hasDot) {
        result = std::string(parts.stem);
        result.append(".").append(Converted(parts.extension, options.mode));
    } else {
        result = std::string(name);
    }
    // A space becomes '_' under Underscore and is dropped otherwise, in the converted name as well
    // as the unconverted parts.
    std::string spaced;
    for (char c : result) {
        if (c != ' ')
            spaced += c;
        else if (options.spaces == CaseOptions::Spaces::Underscore)
            spaced += '_';
    }
    return spaced;
}

std::string CustomTextName(std::string_view name, std::string_view text, std::int64_t number, TextPosition position) {
    const NameParts parts = SplitName(name);
    // The text is followed by the number in the general form: "img" and 3 give "img3".
    const std::string tk = std::string(text) + GeneralText(static_cast<double>(number));
    const std::string stem(parts.stem), ext(parts.extension), whole(name);
    // Without a dot, every position that does not replace the stem or go before it appends the
    // text to the name.
    if (!parts.hasDot)
        return position == TextPosition::ReplaceStem  ? tk
               : position == TextPosition::BeforeStem ? tk + whole
                                                      : whole + tk;
    switch (position) {
        case TextPosition::ReplaceStem:
            return tk + "." + ext;
        case TextPosition::ReplaceExtension:
            return stem + "." + tk;
        case TextPosition::BeforeStem:
            return tk + whole;
        case TextPosition::AfterStem:
            return stem + tk + "." + ext;
        case TextPosition::BeforeExtension:
            // The text goes right after the dot, in front of the old extension: "a.txt" with "x1"
            // gives "a.x1txt".
            return stem + "." + tk + ext;
        case TextPosition::AfterExtension:
            return whole + tk;
    }
    return whole;
}

std::vector<std::optional<std::string>> NewNames(const std::vector<std::string>& names, const RenameOperation& op) {
    using Kind = RenameOperation::Kind;
    RefuseLineBreak(op.text, op.kind == Kind::NewExtension ? "新扩展名"
                             : op.kind == Kind::Remove     ? "需要去掉的字符串"
                                                           : "自定义文本");
    // Only these two kinds put op.text into a name, so only they refuse control characters in it.
    if (op.kind == Kind::Number || op.kind == Kind::NewExtension)
        for (unsigned char c : op.text)
            if (c < 0x20 || c == 0x7F) throw InputError("文件名中不能含有控制字符（如制表符）");
    // Numbering and new extensions use the trimmed text, while Remove searches for op.text exactly
    // as typed.
    const std::string trimmed = Trimmed(op.text);
    std::vector<std::optional<std::string>> result;
    result.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string& name = names[i];
        std::optional<std::string> next;
        switch (op.kind) {
            case Kind::Case:
                next = CaseConvertName(name, op.caseOptions);
                break;
            case Kind::Number: {
                // The counter never wraps: a number that a 16-bit counter cannot hold is refused.
                const bool outside = op.step > 65535 || op.step < -65536;
                // The file at index i gets step · (i + 1): a step of 5 numbers the files 5, 10,
                // 15. Bounding the step first keeps the product in range for the limit test that
                // follows.
                const std::int64_t k = outside ? 0 : op.step * static_cast<std::int64_t>(i + 1);
                if (outside || k < kMinRunningNumber || k > kMaxRunningNumber)
                    throw InputError("流水号超出 -32768～32767 的范围（第 " + CountText(i + 1) + " 个文件“" + name +
                                         "”），请减小增量或少选文件！",
                                     {});
                next = CustomTextName(name, trimmed, k, op.position);
                break;
            }
            case Kind::Remove:
                if (!op.text.empty())
                    if (const auto at = name.find(op.text); at != std::string::npos)
                        next = name.substr(0, at) + name.substr(at + op.text.size());
                break;
            case Kind::NewExtension:
                if (!trimmed.empty()) {
                    const NameParts parts = SplitName(name);
                    // A file that already has the new extension keeps its name; a name without a
                    // dot gets the extension appended.
                    if (parts.extension != trimmed)
                        next = parts.hasDot ? std::string(parts.stem) + "." + trimmed : name + "." + trimmed;
                }
                break;
            case Kind::ToSimplified:
                // Without a conversion table, the name stays as it is.
                if (op.table) next = op.table->TraditionalToSimplified(name);
                break;
            case Kind::ToTraditional:
                if (op.table) next = op.table->SimplifiedToTraditional(name);
                break;
        }
        // A name that the operation leaves the same becomes nullopt, and PlanBatch skips it.
        if (next && *next == name) next.reset();
        result.push_back(std::move(next));
    }
    return result;
}

std::vector<Rename> PlanBatch(const std::vector<fs::path>& files,
                              const std::vector<std::optional<std::string>>& newNames) {
    std::vector<Rename> batch;
    std::unordered_set<std::string> listed;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const fs::path& given = files[i];
        const std::string name = NameOf(given);
        // A path ending in a separator, ".", or ".." has no file name to rename.
        if (name.empty() || name == "." || name == "..") throw Refused("“" + given.string() + "”不是文件", given);
        std::error_code ec;
        // Only the folder is canonicalized, so a symbolic link is renamed itself rather than its
        // target, and one file named two ways is caught as a duplicate below.
        const fs::path folder = fs::weakly_canonical(fs::absolute(given, ec).parent_path(), ec);
        const fs::path path = folder / name;
        struct stat st;
        if (ec || ::lstat(path.c_str(), &st) != 0) throw Refused("文件“" + given.string() + "”不存在", given);
        if (S_ISDIR(st.st_mode)) throw Refused("“" + given.string() + "”是文件夹，不是文件", given);
        // Duplicates are checked for every file given, including those whose name does not change.
        if (!listed.insert(path.string()).second) throw Refused("文件“" + given.string() + "”重复列出", given);
        if (i >= newNames.size() || !newNames[i] || *newNames[i] == name) continue;
        const std::string& next = *newNames[i];
        if (next.empty()) throw Refused("文件“" + name + "”改名后文件名为空", given);
        if (next == "." || next == "..") throw Refused("文件“" + name + "”不能改名为“" + next + "”", given);
        if (next.find_first_of("/\\") != std::string::npos)
            throw Refused("新文件名“" + next + "”中含有路径分隔符", given);
        // 255 bytes is the usual limit on one name in Linux file systems.
        if (next.size() > 255) throw Refused("新文件名“" + next + "”超过 255 字节", given);
        batch.push_back({path, folder / next});
    }
    // This pass starts only after every pair is known, because a target may be the source of a
    // later pair.
    std::unordered_map<std::string, std::size_t> targets;
    std::unordered_set<std::string> sources;
    for (const Rename& r : batch) sources.insert(r.from.string());
    for (std::size_t k = 0; k < batch.size(); ++k) {
        const Rename& r = batch[k];
        const auto [at, fresh] = targets.emplace(r.to.string(), k);
        if (!fresh)
            throw Refused("文件“" + NameOf(batch[at->second].from) + "”和“" + NameOf(r.from) + "”改名后同为“" +
                              NameOf(r.to) + "”",
                          r.from);
        // An existing target is allowed when the batch moves it away (as in a swap) or when it is
        // the same file in another letter case.
        if (Exists(r.to) && !sources.count(r.to.string()) && !SameEntryOtherCase(r.from, r.to))
            throw Refused("文件“" + NameOf(r.to) + "”已经存在，“" + NameOf(r.from) + "”不能改为此名", r.to);
    }
    return batch;
}

void CarryOut(const std::vector<Rename>& batch) {
    std::vector<Rename> done;  // performed steps, in order, for the way back
    // from[k] is where pair k's file is now; it changes when the file is parked under a temporary
    // name.
    std::vector<fs::path> from(batch.size());
    for (std::size_t k = 0; k < batch.size(); ++k) from[k] = batch[k].from;
    // pendingSource holds the sources not yet moved away; byTarget finds the pair waiting for a
    // given path to become free.
    std::unordered_map<std::string, std::size_t> pendingSource, byTarget;
    for (std::size_t k = 0; k < batch.size(); ++k) {
        pendingSource.emplace(batch[k].from.string(), k);
        byTarget.emplace(batch[k].to.string(), k);
    }
    unsigned temporaries = 0;
    // Every successful rename is recorded, so that fail can undo the renames in reverse order.
    const auto step = [&](const fs::path& a, const fs::path& b) -> int {
        int error = RenameNoReplace(a, b);
        if (error == 0) done.push_back({a, b});
        return error;
    };
    const auto toTemporary = [&](std::size_t k) -> int {
        for (;;) {
            // The temporary name lies in the file's own folder, so the rename stays within one
            // file system; the process id and the counter vary it, and EEXIST moves on to the next
            // counter.
            const fs::path temp = from[k].parent_path() / (".zelkano-rename-" + std::to_string(::getpid()) + "-" +
                                                           std::to_string(temporaries++));
            const int error = step(from[k], temp);
            if (error == EEXIST) continue;
            if (error == 0) from[k] = temp;
            return error;
        }
    };
    // Throws in every case, so a call to fail never returns to the loop.
    const auto fail = [&](std::size_t k, int error) {
        bool restored = true;
        for (auto it = done.rbegin(); it != done.rend(); ++it)
            if (RenameNoReplace(it->to, it->from) != 0) restored = false;
        throw InputError("文件“" + NameOf(batch[k].from) + "”不能改名为“" + NameOf(batch[k].to) + "”：" +
                             SystemReason(error) +
                             (restored ? "。已改名的文件都已改回原名。" : "。部分文件未能改回原名，请检查！"),
                         batch[k].from.string(), 0, ErrorKind::Io);
    };
    std::deque<std::size_t> ready;
    // A pair is ready when its target is not the source of a pair still to be done. For a→b and
    // b→c, b→c runs first, and freeing b then makes a→b ready.
    for (std::size_t k = 0; k < batch.size(); ++k)
        if (!pendingSource.count(batch[k].to.string())) ready.push_back(k);
    std::vector<bool> finished(batch.size(), false);
    std::size_t left = batch.size(), scan = 0;
    while (left > 0) {
        if (ready.empty()) {
            // Only cycles remain (a ↔ b, a → b → c → a): free one name through a temporary one.
            while (finished[scan]) ++scan;
            const std::string freed = batch[scan].from.string();
            if (const int error = toTemporary(scan)) fail(scan, error);
            pendingSource.erase(freed);
            // The pair waiting for the freed name can go now.
            if (auto waiting = byTarget.find(freed); waiting != byTarget.end()) ready.push_back(waiting->second);
            continue;
        }
        const std::size_t k = ready.front();
        ready.pop_front();
        int error = step(from[k], batch[k].to);
        if (error == EEXIST && SameEntryOtherCase(from[k], batch[k].to)) {
            // A file system that ignores case sees the new name as taken by the file itself.
            if ((error = toTemporary(k)) == 0) error = step(from[k], batch[k].to);
        }
        if (error) fail(k, error);
        finished[k] = true;
        --left;
        const std::string freed = batch[k].from.string();
        // Erase returns 0 when this source was already freed through a temporary name, and the
        // waiting pair was queued at that time.
        if (pendingSource.erase(freed))
            if (auto waiting = byTarget.find(freed); waiting != byTarget.end() && !finished[waiting->second])
                ready.push_back(waiting->second);
    }
}

std::string RenameRecordText(const std::vector<Rename>& batch) {
    std::string text = std::string(kRecordHeader) + "\n";
    // Each line is "current name<Tab>former name", the direction in which an undo renames.
    for (const Rename& r : batch) text += Escaped(r.to.string()) + "\t" + Escaped(r.from.string()) + "\n";
    return text;
}

std::vector<Rename> ParseRenameRecord(std::string_view text, const std::string& file) {
    std::vector<Rename> undo;
    std::size_t lineNumber = 0, pos = 0;
    while (pos < text.size()) {
        // A last line without a line break is still read; a final line break does not add an empty
        // line.
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (++lineNumber == 1) {
            if (line != kRecordHeader) throw InputError("不是改名记录文件", file, 1);
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos || line.find('\t', tab + 1) != std::string_view::npos)
            throw InputError("改名记录的一行应为“现名<Tab>原名”", file, lineNumber);
        const auto now = Unescaped(line.substr(0, tab)), before = Unescaped(line.substr(tab + 1));
        if (!now || !before) throw InputError("改名记录中有错误的 % 转义", file, lineNumber);
        const fs::path a(*now), b(*before);
        // Both paths must be absolute and in the same folder, so an undo only renames within one
        // folder.
        if (!a.is_absolute() || !b.is_absolute() || NameOf(a).empty() || NameOf(b).empty() ||
            a.parent_path() != b.parent_path())
            throw InputError("改名记录中的路径有误", file, lineNumber);
        undo.push_back({a, b});
    }
    // An empty text has no header line.
    if (lineNumber == 0) throw InputError("不是改名记录文件", file, 1);
    return undo;
}

fs::path RenameRecordFile() {
    fs::path base;
    // XDG_STATE_HOME is used only when it is absolute; otherwise ~/.local/state, or
    // /tmp/.local/state when HOME is unset or empty.
    if (const char* state = std::getenv("XDG_STATE_HOME"); state && fs::path(state).is_absolute()) {
        base = state;
    } else {
        const char* home = std::getenv("HOME");
        base = fs::path(home && *home ? home : "/tmp") / ".local" / "state";
    }
    return base / "zelkano" / "rename-undo.txt";
}

void KeepRenameRecord(const std::vector<Rename>& batch) {
    const fs::path record = RenameRecordFile();
    std::error_code ec;
    fs::create_directories(record.parent_path(), ec);
    OutputFile file(record);
    file.Write(RenameRecordText(batch));
    file.Commit();
}

std::vector<Rename> UndoLastRename() {
    const fs::path record = RenameRecordFile();
    std::error_code ec;
    if (!fs::exists(record, ec)) throw InputError("没有可以撤销的改名（未找到改名记录“" + record.string() + "”）");
    std::vector<fs::path> files;
    std::vector<std::optional<std::string>> names;
    // The current names become the sources and the former names the targets, and PlanBatch checks
    // them against the folder as it is now, before anything moves.
    for (const Rename& r : ParseRenameRecord(ReadFileBytes(record), record.string())) {
        files.push_back(r.from);
        names.push_back(NameOf(r.to));
    }
    const auto batch = PlanBatch(files, names);
    CarryOut(batch);
    // Reached only when CarryOut succeeded, since its failures throw; after a failed undo the
    // record stays and the undo can be tried again.
    fs::remove(record, ec);
    return batch;
}

}  // namespace zelkano
