/*
 * Runs batch operations on text: it reads only the first lines of a file while counting the rest,
 * picks lines by parity, interval or range, replaces one character or whole lines, converts
 * through a simplified/traditional pair table, checks names against a standard list, and pulls one
 * field out of many form files. The line operations take a LineList and read at most their
 * capacity, with the caller's linesLeft added to the unread note through LinesRead. They return a
 * ToolResult holding the output lines, warnings and message. PairTable::Parse builds the table
 * that ConvertLines uses.
 */
#include "core/system/TextBatch.hpp"

#include <unicode/utf8.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "core/common/CharPos.hpp"
#include "core/common/CharTable.hpp"
#include "core/common/InputError.hpp"
#include "core/common/Progress.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

// The one character of a text, or -1 when it holds none, more than one or broken UTF-8.
UChar32 SingleCharacter(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    if (length == 0) return -1;
    int32_t i = 0;
    UChar32 ch;
    // U8_NEXT advances i over one code point and yields a negative value for an ill-formed
    // sequence; the code point is returned only when it used up the whole text.
    U8_NEXT(bytes, i, length, ch);
    return i == length ? ch : -1;
}

// The number of lines that an operation reads, with the warning for the rest (those in `lines`
// past the capacity and the `left` ones that the caller did not read).
std::size_t LinesRead(const LineList& lines, std::size_t capacity, const std::string& file, ToolResult& result,
                      std::size_t left = 0) {
    // Lines past the capacity plus the `left` ones are reported together as unread.
    const std::size_t n = std::min(lines.size(), capacity);
    result.NoteUnread(file, capacity, lines.size() - n + left);
    return n;
}

// Counts the lines of a file's rest, chunk by chunk: line ends (CR LF, LF, lone CR) and a last
// line without one.
class LineCounter {
public:
    void Add(const char* b, std::size_t n) {
        if (n == 0) return;
        std::size_t lf = 0, cr = 0, crlf = 0;
        for (std::size_t i = 0; i < n; ++i) {
            lf += b[i] == '\n';
            cr += b[i] == '\r';
        }
        for (std::size_t i = 0; i + 1 < n; ++i) crlf += (b[i] == '\r') & (b[i + 1] == '\n');
        // A CR that ended the previous chunk and an LF that starts this one are one line end.
        if (pendingCr_ && b[0] == '\n') ++crlf;
        // Each CR LF was counted once as CR and once as LF, so subtracting crlf counts it once:
        // "a\r\nb\n" gives 2 + 1 − 1 = 2.
        lines_ += lf + cr - crlf;
        pendingCr_ = b[n - 1] == '\r';
        // Only the last byte of the latest chunk decides whether an unterminated line remains; an
        // empty Add leaves both flags as they were.
        openLine_ = b[n - 1] != '\r' && b[n - 1] != '\n';
    }
    std::size_t Lines() const { return lines_ + (openLine_ ? 1 : 0); }

private:
    std::size_t lines_ = 0;
    bool pendingCr_ = false, openLine_ = false;
};

}  // namespace

FirstLines ReadFirstLines(const std::filesystem::path& path, TextEncoding encoding, std::size_t maxLines) {
    std::error_code ec;
    if (path.empty()) throw InputError("没有选择文件");
    if (std::filesystem::is_directory(path, ec))
        throw InputError("这是一个文件夹，不是文件", DisplayName(path), 0, ErrorKind::Io);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) throw InputError("文件不存在", DisplayName(path), 0, ErrorKind::Io);
        throw InputError("文件无法打开：" + SystemReason(errno), DisplayName(path), 0, ErrorKind::Io);
    }
    constexpr std::size_t kChunk = std::size_t{1} << 22;
    std::string kept;
    // Room for the whole file at once, so that the kept bytes are never copied as they grow (pages
    // that are never written are never touched).
    const auto size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // Reserves min(size, kMaxInputBytes) + kChunk because each read first grows kept by a whole
    // chunk; a file_size error leaves no reservation.
    if (!ec) kept.reserve(std::min<std::uintmax_t>(size, kMaxInputBytes) + kChunk);
    std::size_t lines = 0, scanned = 0, cut = std::string::npos;
    bool end = false;
    // Keep bytes until the line end of the last line wanted.
    while (cut == std::string::npos && !end) {
        const std::size_t used = kept.size();
        kept.resize(used + kChunk);
        const std::size_t got = std::fread(kept.data() + used, 1, kChunk, file.get());
        kept.resize(used + got);
        end = got < kChunk;
        if (kept.size() > kMaxInputBytes)
            throw InputError("输入超过 " + std::to_string(kMaxInputBytes >> 20) + " MB，不是这个工具能处理的文件",
                             DisplayName(path), 0, ErrorKind::Capacity);
        // scanned carries over between chunks, so each byte is looked at once.
        for (; scanned < kept.size(); ++scanned) {
            const char c = kept[scanned];
            if (c != '\n' && c != '\r') continue;
            if (c == '\r') {
                // A CR that is the last byte read stays unscanned until the next chunk shows
                // whether an LF follows, so CR LF is never counted as two ends.
                if (scanned + 1 == kept.size() && !end) break;  // CR LF may span the chunks
                if (scanned + 1 < kept.size() && kept[scanned + 1] == '\n') ++scanned;
            }
            // CR LF has been stepped over as one end, so "a\r\nb\r\n" with maxLines 1 cuts at 3,
            // after the LF.
            if (++lines == maxLines) {
                cut = scanned + 1;
                break;
            }
        }
    }
    if (std::ferror(file.get()))
        throw InputError("读取时出错：" + SystemReason(errno), DisplayName(path), 0, ErrorKind::Io);
    FirstLines result;
    if (cut != std::string::npos) {
        // Bytes already read past the cut are counted first, then the rest of the file is read
        // chunk by chunk and only counted, not kept.
        LineCounter rest;
        rest.Add(kept.data() + cut, kept.size() - cut);
        kept.resize(cut);
        std::string chunk(kChunk, '\0');
        while (!end) {
            const std::size_t got = std::fread(chunk.data(), 1, kChunk, file.get());
            rest.Add(chunk.data(), got);
            end = got < kChunk;
        }
        // For example, "a\nb\nc" with maxLines 2 cuts after "b\n"; the rest "c" is one open line,
        // so linesLeft is 1.
        result.linesLeft = rest.Lines();
    }
    result.lines = LineList(DecodeInputText(std::move(kept), encoding, DisplayName(path)));
    return result;
}

std::int64_t WholeLineNumber(double value, const std::string& field) {
    // Far beyond any file a tool reads, and still exact in a double and an int64.
    constexpr double kLimit = 1e15;
    // The limit keeps the conversion to int64 in range; llround rounds halves away from zero, so
    // 2.5 becomes 3 and −2.5 becomes −3.
    if (!std::isfinite(value) || std::fabs(value) > kLimit) throw InputError("“" + field + "”超出范围，请重新输入！");
    return static_cast<std::int64_t>(std::llround(value));
}

ToolResult ExtractLines(const LineList& lines, const LineSelection& selection, const std::string& file,
                        std::size_t linesLeft) {
    using Kind = LineSelection::Kind;
    std::int64_t first = 1, step = 2;
    switch (selection.kind) {
        case Kind::Odd:
            break;
        case Kind::Even:
            first = 2;
            break;
        case Kind::Interval:
            if (selection.start < 1) throw InputError("起始行号必须大于等于 1！");
            if (selection.gap < 0) throw InputError("间隔行数不能为负数！");
            first = selection.start;
            step = selection.gap + 1;
            break;
        case Kind::Range:
            if (selection.from < 1) throw InputError("起始行号必须大于等于 1！");
            // Only a non-empty range is measured; to < from passes and yields no lines.
            if (selection.to >= selection.from &&
                static_cast<std::uint64_t>(selection.to - selection.from) >= kTextBatchLineCapacity)
                throw InputError("提取范围超过 " + CountText(kTextBatchLineCapacity) + " 行！", {}, 0,
                                 ErrorKind::Capacity);
            break;
    }
    ToolResult result;
    const std::size_t n = LinesRead(lines, kTextBatchLineCapacity, file, result, linesLeft);
    if (selection.kind == Kind::Range) {
        for (std::int64_t i = selection.from; i <= selection.to; ++i) {
            const auto index = static_cast<std::size_t>(i - 1);
            // Lines past those read come out empty, so for to ≥ from the output holds to − from +
            // 1 lines.
            result.lines.emplace_back(index < n ? lines[index] : std::string_view());
        }
        result.message = "自定义提取完毕!";
        return result;
    }
    const auto u = static_cast<std::uint64_t>(step);
    // Exact count when first ≤ n: n 10, first 3, step 3 gives (10 − 3) / 3 + 1 = 3 lines (3, 6,
    // 9).
    result.lines.reserve(first <= static_cast<std::int64_t>(n) ? (n - static_cast<std::size_t>(first)) / u + 1 : 0);
    for (std::uint64_t i = static_cast<std::uint64_t>(first) - 1; i < n; i += u) {
        TickProgress(i, n);
        result.lines.emplace_back(lines[static_cast<std::size_t>(i)]);
    }
    result.message = selection.kind == Kind::Odd    ? "奇数行成功提取完毕！"
                     : selection.kind == Kind::Even ? "偶数行成功提取完毕！"
                                                    : "自定义提取完毕!";
    return result;
}

ToolResult ReplaceCharacter(const LineList& lines, std::string_view from, std::string_view with,
                            const std::string& file, std::size_t linesLeft) {
    // `from` must be exactly one well-formed UTF-8 character; `with` may be of any length, and an
    // empty one deletes each occurrence.
    if (SingleCharacter(from) < 0) throw InputError("请在“将字符”中输入一个字符！");
    RefuseLineBreak(from, "将字符");
    RefuseLineBreak(with, "替换为字符");
    ToolResult result;
    const std::size_t n = LinesRead(lines, kTextBatchLineCapacity, file, result, linesLeft);
    result.lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        TickProgress(i, n);
        const std::string_view line = lines[i];
        std::string out;
        out.reserve(line.size());
        // Scans left to right without overlap; on the last pass hit is npos, so substr takes the
        // rest of the line and the loop ends.
        for (std::size_t pos = 0;;) {
            const std::size_t hit = line.find(from, pos);
            out.append(line.substr(pos, hit - pos));
            if (hit == std::string_view::npos) break;
            out.append(with);
            pos = hit + from.size();
        }
        result.lines.push_back(std::move(out));
    }
    result.message = "提取完毕！请检查！";
    return result;
}

ToolResult ReplaceWholeLines(const LineList& lines, std::string_view line, std::string_view with,
                             const std::string& file, std::size_t linesLeft) {
    RefuseLineBreak(line, "源文件行字符串");
    RefuseLineBreak(with, "替换后行字符串");
    ToolResult result;
    const std::size_t n = LinesRead(lines, kTextBatchLineCapacity, file, result, linesLeft);
    result.lines.reserve(n);
    std::size_t replaced = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TickProgress(i, n);
        // The whole line must match byte for byte; a line that only contains `line` is kept as it
        // was.
        if (lines[i] == line) {
            result.lines.emplace_back(with);
            ++replaced;
        } else {
            result.lines.emplace_back(lines[i]);
        }
    }
    result.message = "替换完毕！共替换 " + CountText(replaced) + " 行，请检查！";
    return result;
}

PairTable PairTable::Parse(std::string_view text, const std::string& file) {
    PairTable table;
    std::vector<std::pair<UChar32, std::size_t>> items;  // the character and its line
    std::size_t line = 1;
    std::size_t i = 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    const auto isLineEnd = [](char c) { return c == '\r' || c == '\n'; };
    // Items are read in order across all lines and paired two by two, the first of each pair
    // simplified and the second traditional, so a pair may run over a line break.
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i])) ++i;
        if (i < text.size() && isLineEnd(text[i])) {  // an empty line, or the end of a record's line
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            ++i;
            ++line;
            continue;
        }
        std::string_view item;
        // A quoted item runs to the next quote, which must lie on the same line; there is no
        // escape for a quote inside it.
        if (i < text.size() && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos ||
                text.substr(i, close - i).find_first_of("\r\n") != std::string_view::npos)
                throw InputError("繁简对照表的引号没有结束", file, line);
            item = text.substr(i + 1, close - i - 1);
            i = close + 1;
            while (i < text.size() && isBlank(text[i])) ++i;
        } else {
            std::size_t end = i;
            while (end < text.size() && text[end] != ',' && !isLineEnd(text[end])) ++end;
            item = text.substr(i, end - i);
            while (!item.empty() && isBlank(item.back())) item.remove_suffix(1);
            i = end;
        }
        // After an unquoted item, i already stands on a comma, a line end or the end, so this test
        // catches text after a closing quote.
        if (i < text.size() && !isLineEnd(text[i]) && text[i] != ',')
            throw InputError("繁简对照表的一项只能是一个字", file, line);
        // An empty item, such as one between two commas, holds no character and is refused here.
        const UChar32 ch = SingleCharacter(item);
        if (ch < 0) throw InputError("繁简对照表的一项只能是一个字（“" + std::string(item) + "”）", file, line);
        items.emplace_back(ch, line);
        if (i < text.size() && text[i] == ',') ++i;
    }
    if (items.empty()) throw InputError("繁简对照表中没有字对", file);
    if (items.size() % 2 != 0) throw InputError("繁简对照表的最后一对缺少繁体字", file, items.back().second);
    if (items.size() / 2 > kPairTableCapacity)
        throw InputError("繁简对照表超过 " + CountText(kPairTableCapacity) + " 对", file,
                         items[2 * kPairTableCapacity].second, ErrorKind::Capacity);
    for (std::size_t k = 0; k + 1 < items.size(); k += 2) {
        const auto simplified = static_cast<char32_t>(items[k].first);
        const auto traditional = static_cast<char32_t>(items[k + 1].first);
        // When a character appears in several pairs the two directions differ: with pairs 发/發 then
        // 发/髮, ToSimplified maps both 發 and 髮 to 发, while ToTraditional gives 發.
        table.toSimplified_[traditional] = simplified;          // the later pair wins
        table.toTraditional_.emplace(simplified, traditional);  // the first pair wins
    }
    table.pairs_ = items.size() / 2;
    return table;
}

std::string PairTable::ToSimplified(std::string_view utf8) const { return MapCharacters(utf8, toSimplified_); }
std::string PairTable::ToTraditional(std::string_view utf8) const { return MapCharacters(utf8, toTraditional_); }

ToolResult ConvertLines(const LineList& lines, const PairTable& table, bool toSimplified, const std::string& file,
                        std::size_t linesLeft) {
    ToolResult result;
    const std::size_t n = LinesRead(lines, kConversionLineCapacity, file, result, linesLeft);
    result.lines.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        result.lines.push_back(toSimplified ? table.ToSimplified(lines[i]) : table.ToTraditional(lines[i]));
    result.message = "转换完毕！";
    return result;
}

ToolResult CheckVillageNames(const LineList& names, const LineList& standard, const std::string& namesFile,
                             const std::string& standardFile) {
    ToolResult result;
    const std::size_t n = LinesRead(names, kVillageNameCapacity, namesFile, result);
    const std::size_t m = LinesRead(standard, kStandardNameCapacity, standardFile, result);
    // Views into the standard list's lines; repeated standard names collapse into one entry.
    std::unordered_set<std::string_view> known;
    known.reserve(m);
    for (std::size_t j = 0; j < m; ++j) known.insert(standard[j]);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < n; ++i) {
        TickProgress(i, n);
        if (known.count(names[i])) continue;
        // Every wrong line counts, repeats included, but only the first kReportedNameCapacity are
        // written.
        if (wrong < kReportedNameCapacity) result.lines.emplace_back(names[i]);
        ++wrong;
    }
    if (wrong > kReportedNameCapacity) {
        result.warnings.push_back("错误权属单位名超过 " + CountText(kReportedNameCapacity) + " 个，只写出前 " +
                                  CountText(kReportedNameCapacity) + " 个，其后 " +
                                  CountText(wrong - kReportedNameCapacity) + " 个未写出");
        result.inputLeftUnread = true;
    }
    result.message = "处理完毕！共查出错误权属单位名 " + CountText(wrong) + " 个，请检查提取文件！";
    return result;
}

std::vector<std::filesystem::path> SheetFieldFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) throw InputError("无法读取文件夹“" + folder.string() + "”", folder.string(), 0, ErrorKind::Io);
    std::vector<std::filesystem::path> files;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) throw InputError("无法读取文件夹“" + folder.string() + "”", folder.string(), 0, ErrorKind::Io);
        const std::string name = it->path().filename().string();
        // Hidden names and names shorter than ".txt" are skipped before the last four bytes are
        // compared with ASCII letters lowered, so "A.TXT" passes.
        if (name.empty() || name[0] == '.' || name.size() < 4) continue;
        std::string ext = name.substr(name.size() - 4);
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
        if (ext != ".txt") continue;
        std::error_code typeError;
        // An entry whose type cannot be read is skipped, not refused.
        if (!it->is_regular_file(typeError)) continue;
        files.push_back(it->path());
    }
    // UTF-8 byte order is code-point order.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    return files;
}

ToolResult ExtractSheetFields(const std::vector<NamedText>& forms, std::size_t formsLeftOut) {
    static constexpr std::string_view kSheetLabel = "图    号", kFormLabel = "调查表号";
    ToolResult result;
    NamedOutput list{kSheetFieldFile, {}};
    // Forms beyond kSheetFieldFileCapacity get no line and are added to formsLeftOut for the
    // warning.
    const std::size_t n = std::min(forms.size(), kSheetFieldFileCapacity);
    std::vector<std::string> unlabelled;
    for (std::size_t i = 0; i < n; ++i) {
        TickProgress(i, n);
        const NamedText& form = forms[i];
        std::string line(CharLeft(form.name, 19));
        const std::size_t sheet = form.text.find(kSheetLabel);
        // The form label is searched only after the sheet label, so a "调查表号" that comes first does
        // not end the field.
        const std::size_t end =
            sheet == std::string::npos ? sheet : form.text.find(kFormLabel, sheet + kSheetLabel.size());
        if (end == std::string::npos) {
            unlabelled.push_back(form.name);
        } else {
            // The field ends two characters before "调查表号" (the blanks that close it).
            const std::size_t start = sheet + kSheetLabel.size();
            const std::string_view field(form.text.data() + start, end - start);
            const std::size_t chars = CharCount(field);
            // A field "AB12  " of 6 characters keeps "AB12"; a field of 0 or 1 characters adds
            // nothing after the name.
            line += CharLeft(field, chars >= 2 ? chars - 2 : 0);
        }
        list.lines.push_back(std::move(line));
    }
    if (!unlabelled.empty()) {
        std::string names;
        // At most 20 file names are listed, joined by "、", with " 等" when there are more.
        for (std::size_t k = 0; k < unlabelled.size() && k < 20; ++k) names += (k ? "、" : "") + unlabelled[k];
        if (unlabelled.size() > 20) names += " 等";
        result.warnings.push_back("以下文件中没有依次出现“图    号”和“调查表号”，只写出了文件名：" + names);
    }
    formsLeftOut += forms.size() - n;
    if (formsLeftOut > 0) {
        result.warnings.push_back("文件夹中的文本文件超过 " + CountText(kSheetFieldFileCapacity) + " 个，其后 " +
                                  CountText(formsLeftOut) + " 个未处理");
        result.inputLeftUnread = true;
    }
    result.reports.push_back(std::move(list));
    result.message = "共处理文件 " + CountText(n) + " 个，请检查处理后的结果。";
    return result;
}

}  // namespace zelkano
