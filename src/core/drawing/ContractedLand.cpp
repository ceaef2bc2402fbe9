#include "core/drawing/ContractedLand.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

// A typed count or offset, rounded to a whole number (half away from zero) and at least `least`.
std::size_t WholeField(double value, double least, const char* caption) {
    const double rounded = std::round(value);
    if (!std::isfinite(rounded) || rounded < least || rounded > 1e9)
        throw InputError(std::string(caption) + "应为不小于 " + GeneralText(least) + " 的整数", {}, 0,
                         ErrorKind::Usage);
    return static_cast<std::size_t>(rounded);
}

void NoteUnreadDrawing(ToolResult& result, const DxfLineList& drawing, const std::string& fileName) {
    if (drawing.UnreadLines() > 0) result.NoteUnread(fileName, drawing.size(), drawing.UnreadLines());
}

std::vector<std::size_t> RequireLabels(const DxfLineList& drawing, const PlotNumberOptions& options,
                                       TextEncoding encoding, const std::string& fileName) {
    std::vector<std::size_t> lines = PlotNumberLines(drawing, options, encoding, fileName);
    if (lines.empty()) throw InputError("图中没有“" + options.layer + "”的地块号注记", fileName);
    return lines;
}

}  // namespace

std::vector<std::size_t> PlotNumberLines(const DxfLineList& drawing, const PlotNumberOptions& options,
                                         TextEncoding encoding, const std::string& fileName, std::size_t maxLabels) {
    const std::size_t markerOffset = WholeField(options.markerOffset, 1, "下移1");
    const std::size_t numberOffset = WholeField(options.numberOffset, 1, "下移2");
    const std::string layer = EncodeText(options.layer, encoding);
    std::vector<std::size_t> lines;
    const std::size_t n = drawing.size();
    for (std::size_t i = 1; i <= n; ++i) {
        TickProgress(i, n, "读取");
        if (!drawing.Is(i, layer) || !drawing.Is(i + markerOffset, "AcDbText")) continue;
        if (lines.size() == maxLabels)
            throw InputError("地块号注记超过 " + CountText(maxLabels) + " 个", fileName, i, ErrorKind::Capacity);
        lines.push_back(i + numberOffset);
    }
    return lines;
}

ToolResult CheckPlotNumbers(const DxfLineList& drawing, const PlotNumberOptions& options, TextEncoding encoding,
                            const std::string& fileName, const std::string& folderShown, std::size_t maxDuplicates) {
    const std::size_t length = WholeField(options.length, 0, "地块号位数");
    const std::vector<std::size_t> lines = RequireLabels(drawing, options, encoding, fileName);
    ToolResult result;
    NamedOutput list{kPlotNumberListName, {}}, duplicates{kPlotNumberDuplicatesName, {}};
    // How many times each number is still to come: at each occurrence, one record per later one.
    std::unordered_map<std::string_view, std::size_t> remaining;
    for (const std::size_t line : lines) ++remaining[drawing.At(line)];
    for (std::size_t k = 0; k < lines.size(); ++k) {
        TickProgress(k, lines.size());
        const std::string_view bytes = drawing.At(lines[k]);
        const std::string number = DecodeInputText(std::string(bytes), encoding, fileName);
        if (FileCharCount(bytes, encoding) != length)
            result.warnings.push_back("非法数据！地块编号 " + number + " 位数错误，请检查！");
        list.lines.push_back(number);
        const std::size_t later = --remaining[bytes];
        if (duplicates.lines.size() + later > maxDuplicates)
            throw InputError("重复记录超过 " + CountText(maxDuplicates) + " 个", fileName, lines[k],
                             ErrorKind::Capacity);
        for (std::size_t r = 0; r < later; ++r) duplicates.lines.push_back("地块号 " + number + " 重复！");
    }
    const std::string count = CountText(lines.size());
    if (duplicates.lines.empty()) {
        result.message = "-----查找结束！共有地块数: " + count + " 个，地块号无重复，编号清单已保存至【" + folderShown +
                         kPlotNumberListName + "】中，请检查！-----";
    } else {
        result.message = "………查找结束！共发现重复记录 " + CountText(duplicates.lines.size()) + " 个，地块总数 " +
                         count + " 个，重复记录已保存至【" + folderShown + kPlotNumberDuplicatesName +
                         "】中，请检查！………";
        result.reports.push_back(std::move(duplicates));
    }
    result.reports.insert(result.reports.begin(), std::move(list));
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

PlotNumberRewrite RewritePlotNumbers(const DxfLineList& drawing, const PlotNumberOptions& options,
                                     TextEncoding encoding, const std::string& fileName,
                                     const std::string& outputShown) {
    PlotNumberRewrite result;
    std::string prefix;
    std::size_t removeChars = 0;
    if (options.mode == PlotNumberMode::AddPrefix) {
        RefuseLineBreak(options.prefix, "前缀字符");
        prefix = EncodeText(options.prefix, encoding);
    } else {
        removeChars = WholeField(options.removeChars, 0, "删除位数");
    }
    std::vector<std::size_t> lines = RequireLabels(drawing, options, encoding, fileName);
    // Two labels cannot share a number line unless the offsets make them overlap; each line is
    // changed once.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (const std::size_t line : lines) {
        if (line > drawing.size()) continue;
        const std::string_view number = drawing.At(line);
        if (options.mode == PlotNumberMode::AddPrefix) {
            result.edits.push_back({line, prefix + std::string(number)});
            continue;
        }
        const std::size_t characters = FileCharCount(number, encoding);
        if (characters <= removeChars)
            throw InputError("地块号“" + DecodeText(number, encoding) + "”不足 " + CountText(removeChars + 1) +
                                 " 位，删除前 " + CountText(removeChars) + " 位后无剩余",
                             fileName, line);
        result.edits.push_back({line, std::string(FileCharMid(number, removeChars + 1, characters, encoding))});
    }
    result.message =
        "处理完毕！共处理地块号 " + CountText(result.edits.size()) + " 个，已保存至【" + outputShown + "】中，请检查！";
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

// ---- household tables

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The items of a line: split at commas, blanks around each dropped, a double-quoted item without
// its quotes. An item that opens a quote and does not close it before the next comma is a quoted
// item holding a comma.
std::vector<std::string> LineItems(std::string_view line, const std::string& fileName, std::size_t lineNumber) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        std::string_view item = Trimmed(line.substr(from, comma == std::string_view::npos ? line.npos : comma - from));
        if (!item.empty() && item.front() == '"') {
            if (item.size() < 2 || item.back() != '"')
                throw InputError("引号中的项含有逗号，其后各项会错位", fileName, lineNumber);
            item = item.substr(1, item.size() - 2);
        }
        items.emplace_back(item);
        if (comma == std::string_view::npos) return items;
        from = comma + 1;
    }
}

}  // namespace

ToolResult CoOwnerRows(const LineList& table, const std::string& fileName, std::size_t maxRecords) {
    ToolResult result;
    std::size_t records = 0, i = 0;
    for (; i < table.size(); ++i) {
        TickProgress(i, table.size());
        if (IsBlank(table[i])) continue;
        if (records == maxRecords) break;
        ++records;
        const std::vector<std::string> items = LineItems(table[i], fileName, i + 1);
        if (items.size() != kHouseholdItems)
            throw InputError("应有 56 项（二轮承包编号及 11 人各 5 项），此行有 " + CountText(items.size()) + " 项",
                             fileName, i + 1);
        for (std::size_t person = 0; person < 11; ++person) {
            const std::size_t first = 1 + 5 * person;
            if (items[first] == "&") break;
            if (items[first].empty()) continue;
            std::string row = items[0];
            for (std::size_t k = first; k < first + 5; ++k) row += "," + items[k];
            result.lines.push_back(std::move(row));
        }
    }
    if (i < table.size()) result.NoteUnread(fileName, maxRecords, table.size() - i, "户");
    if (records == 0) throw InputError("文件中没有户记录", fileName);
    result.message = "完毕！共发现有效共有人 " + CountText(result.lines.size()) + " 人，请检查转换后数据！";
    return result;
}

ToolResult JoinCoOwners(const LineList& table, const std::string& fileName, std::size_t maxLines) {
    ToolResult result;
    const std::size_t n = std::min(table.size(), maxLines);
    for (std::size_t i = 0; i < n; ++i) {
        const std::string_view line = table[i];
        if (i > 0 && !line.empty() && line.front() == ',')
            result.lines.back().append(line);
        else
            result.lines.emplace_back(line);
    }
    if (table.size() > n) result.NoteUnread(fileName, maxLines, table.size() - n);
    result.message = "完毕！";
    return result;
}

ToolResult MergeInfoTable(const LineList& table, const std::string& fileName) {
    if (table.size() < 2) throw InputError("文件中只有表头，没有地块行", fileName);
    ToolResult result;
    std::string_view previous;
    std::size_t run = 0, longest = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::string_view line = table[i];
        const std::string_view key = line.substr(0, line.find("    "));
        if (i > 1 && key == previous) {
            ++run;
        } else {
            result.lines.emplace_back(key);
            run = 1;
        }
        longest = std::max(longest, run);
        previous = key;
    }
    result.message = "完毕！共发现不同编号数 " + CountText(result.lines.size()) + " 个，地块总数 " +
                     CountText(table.size() - 1) + " 个，最多地块数 " + CountText(longest) + " 个。";
    return result;
}

}  // namespace zelkano
