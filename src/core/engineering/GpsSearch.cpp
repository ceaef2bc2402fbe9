/*
 * Scans fixed-column text reports line by line for marker texts, slices fields by 1-based
 * character positions, and joins them into comma-separated rows of a ToolResult. Each report
 * operation first checks the report length with LinesOf. It then either writes rows as it scans,
 * or collects line indexes in a first pass and writes in a second. Capacity checks throw
 * InputError of kind Capacity. Number-parse failures are rethrown by Value with the report line
 * attached. RepeatedBaselinePairs groups baselines by their end stations through a hash map, and
 * TopconRepeated uses it to form its pairs.
 */
#include "core/engineering/GpsSearch.hpp"

#include <algorithm>
#include <unordered_map>

#include "core/common/CharPos.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

// The lines of a report, at most the capacity (a longer report is refused).
std::size_t LinesOf(const LineList& report, const std::string& file) {
    if (report.size() > kGpsReportLineCapacity)
        throw InputError("超过 " + CountText(kGpsReportLineCapacity) + " 行，无法处理", file, 0, ErrorKind::Capacity);
    return report.size();
}

void CheckCapacity(std::size_t count, std::size_t capacity, const char* what, const std::string& file,
                   std::size_t line) {
    // Only a count above capacity is refused, so exactly capacity items pass. Callers check either
    // a total before writing or the running count right after each push.
    if (count > capacity)
        throw InputError(std::string(what) + "超过 " + CountText(capacity) + " 个，无法处理", file, line,
                         ErrorKind::Capacity);
}

// The 1-based character position of the first occurrence of `what` in the line, 0 when absent.
std::size_t CharFind(std::string_view line, std::string_view what) {
    const std::size_t at = line.find(what);
    // The search works on bytes, and the byte offset is then turned into a character count, so a
    // Chinese character counts as one column. For example, "ab-c" gives 3. Callers test p > 1,
    // which rejects both absence (0) and a marker at the first character.
    return at == std::string_view::npos ? 0 : CharCount(line.substr(0, at)) + 1;
}

// Value(line, p, n): the leading number of the n characters from position p.
double Value(std::string_view line, std::size_t p, std::size_t n, const std::string& file, std::size_t lineNumber) {
    try {
        return LeadingNumber(CharMid(line, p, n));
    } catch (const InputError& e) {
        // The message is kept, but the file and 1-based report line are attached.
        throw InputError(e.Message(), file, lineNumber);
    }
}

// Rounds by formatting to three decimals and parsing the text back; for example, 1.23449 becomes
// "1.234" and then 1.234.
double Rounded3(double value) { return *WholeNumber(FixedText(value, "0.000")); }

std::string Join(const std::vector<std::string>& fields, const char* separator = ",") {
    std::string text;
    // The separator goes before every field but the first, so {"a","b"} gives "a,b" and an empty
    // list gives an empty string.
    for (std::size_t i = 0; i < fields.size(); ++i) text.append(i ? separator : "").append(fields[i]);
    return text;
}

std::string Replaced(std::string_view text, char from, char to) {
    std::string s(text);
    std::replace(s.begin(), s.end(), from, to);
    return s;
}

std::string Removed(std::string_view text, char blank) {
    std::string s(text);
    s.erase(std::remove(s.begin(), s.end(), blank), s.end());
    return s;
}

// The four values of a baseline line at the given columns, as texts.
std::vector<std::string> Values(std::string_view line,
                                std::initializer_list<std::pair<std::size_t, std::size_t>> columns,
                                const std::string& file, std::size_t lineNumber) {
    std::vector<std::string> texts;
    // Any number of columns is accepted. Each value is parsed and reprinted by GeneralText, so the
    // output holds the number's shortest form, not the column's text.
    for (const auto& [p, n] : columns) texts.push_back(GeneralText(Value(line, p, n, file, lineNumber)));
    return texts;
}

// The baseline lines of a Hi-Target group: the n lines above the header, leaving out the line
// directly above it, nearest first (0-based indexes). n is the group's count in columns 6-7.
std::vector<std::size_t> GroupLines(const LineList& report, std::size_t header, std::size_t minimum,
                                    const std::string& file) {
    const double n = Value(report[header], 6, 2, file, header + 1);
    // The negated test accepts only a whole number within [minimum, kHiTargetBaselinesPerItem]. A
    // value for which every comparison is false is refused as well.
    if (!(n >= static_cast<double>(minimum) && n <= static_cast<double>(kHiTargetBaselinesPerItem) &&
          n == static_cast<double>(static_cast<std::size_t>(n))))
        throw InputError("第 6、7 列的基线数“" + std::string(CharMid(report[header], 6, 2)) + "”应为 " +
                             CountText(minimum) + " 到 " + CountText(kHiTargetBaselinesPerItem) + " 的整数",
                         file, header + 1);
    const auto count = static_cast<std::size_t>(n);
    // The lowest line taken is header - 1 - count, so header must be at least count + 1. This
    // check keeps header - 2 - i from wrapping below 0.
    if (count + 1 > header)
        throw InputError(
            "这一组的 " + CountText(count) + " 条基线应在其上方隔一行处，但上方只有 " + CountText(header) + " 行", file,
            header + 1);
    std::vector<std::size_t> lines;
    for (std::size_t i = 0; i < count; ++i) lines.push_back(header - 2 - i);
    return lines;
}

}  // namespace

ToolResult SouthLoops(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    ToolResult result;
    for (std::size_t i = 0; i < lines; ++i) {
        TickProgress(i, lines);
        const std::string_view line = report[i];
        const std::size_t p = CharFind(line, "环中的点:");
        // Skips lines without the marker and lines where the marker is the very first character.
        if (p <= 1) continue;
        const std::size_t length = CharCount(line);
        // The marker is 5 characters long, so the names start at p + 5. The slice ends at the
        // next-to-last character, which drops the blank after the last name.
        const std::string_view points =
            p + 5 < length ? CharMid(line, p + 5, length - 1 - (p + 4)) : std::string_view();
        // Each name takes 4 characters plus a blank, and the final blank was dropped, so n names
        // span 5n - 1 characters. For example, "A001 B002 C003" has 14 characters, and (14 + 1) /
        // 5 gives 3.
        const std::size_t count = (CharCount(points) + 1) / 5;
        const std::string_view figures = report.At(i - 1);  // i > 0: the marker is not at position 1 of line 1
        const std::string_view first = i > 0 ? CharMid(figures, 10, 12) : std::string_view();
        // Unlike the other figures, columns 10-21 must pass WholeNumber as a whole. The error
        // reports line i, which is the 1-based number of the figures line.
        const auto a = WholeNumber(first);
        if (!a) throw InputError("环的第 10-21 列“" + std::string(first) + "”不是数字", file, i);
        // Blanks between names become "-", as in "A001-B002-C003". The whole number, the name
        // count and the three rounded figures follow.
        result.lines.push_back(Join({Replaced(points, ' ', '-'), GeneralText(*a), CountText(count),
                                     GeneralText(Rounded3(Value(figures, 35, 11, file, i))),
                                     GeneralText(Rounded3(Value(figures, 46, 11, file, i))),
                                     GeneralText(Rounded3(Value(figures, 57, 11, file, i)))}));
    }
    result.message = "转换完毕！共处理环 " + CountText(result.lines.size()) + " 个，请检查转换后的文件！";
    return result;
}

ToolResult SouthRepeated(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    std::vector<std::size_t> baselines;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::size_t dash = CharFind(report[i], "-");
        // A line without "-" gives 0 and is left out, as is one whose first "-" falls outside
        // characters 5-19.
        if (dash >= 5 && dash <= 19) baselines.push_back(i);
    }
    // Rounded up: for example, 5 baseline lines give 3 pairs, and the last pair is padded.
    const std::size_t pairs = (baselines.size() + 1) / 2;
    // The pair count is checked before any row is written, so an oversized report writes nothing.
    CheckCapacity(pairs, kSouthRepeatedPairCapacity, "重复基线对数", file, 0);
    ToolResult result;
    for (std::size_t k = 0; k < pairs; ++k) {
        TickProgress(k, pairs);
        std::vector<std::string> fields;
        for (std::size_t j = 2 * k; j < 2 * k + 2; ++j) {
            // An odd last baseline line is paired with an empty line.
            const std::string_view line = j < baselines.size() ? report[baselines[j]] : std::string_view();
            const std::size_t number = j < baselines.size() ? baselines[j] + 1 : 0;
            // Each side adds its 18-character name and four values, so every row has 10 fields.
            fields.emplace_back(CharMid(line, 4, 18));
            for (std::string& v : Values(line, {{39, 12}, {51, 12}, {63, 12}, {75, 12}}, file, number))
                fields.push_back(std::move(v));
        }
        result.lines.push_back(Join(fields));
    }
    result.message = "转换完毕！共处理重复基线 " + CountText(pairs) + " 条，请检查转换后的文件！";
    return result;
}

TopconLoopsResult TopconLoops(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    struct Loop {
        std::size_t lengthLine;
        std::string points, length;
        std::size_t count;
    };
    std::vector<Loop> loops;
    std::vector<std::size_t> labelLines;
    // The loop a line belongs to, as an index into `loops` plus one (0: none); the last loop to
    // claim a line keeps it.
    std::vector<std::size_t> owner(lines, 0);
    for (std::size_t i = 0; i < lines; ++i) {
        TickProgress(i, lines, "查找");
        const std::string_view line = report[i];
        // The marker "环长 =" is 4 characters long, so the length value starts right after "=", at p
        // + 4.
        if (const std::size_t p = CharFind(line, "环长 ="); p > 1) {
            const std::string_view pointLine = report.At(i - 1);  // i > 0, as p > 1 on line 1 has no line above
            const auto pointLength = static_cast<long long>(CharCount(pointLine));
            // Stations are 7 characters apart, so a station line of L characters gives ((L - 1) -
            // 4) / 7 + 1 stations; for example, L = 21 gives 16 / 7 + 1 = 3. Signed division
            // truncates toward zero, so any line shorter than 12 characters gives 1.
            const auto count = static_cast<std::size_t>(((pointLength - 1) - 4) / 7 + 1);
            // All blanks are removed from the station text, so "A001   B002" is stored as
            // "A001B002".
            loops.push_back({i, Removed(pointLine, ' '), GeneralText(Value(line, p + 4, 7, file, i + 1)), count});
            for (std::size_t k = 0; k < 20 && i + 3 + 10 * k < lines; ++k) owner[i + 3 + 10 * k] = loops.size();
        }
        // Label lines are gathered apart from loops; `owner` decides in the second pass whether
        // each one is used.
        if (CharFind(line, "\\") > 1) labelLines.push_back(i);
    }
    // The limit applies to all label lines found, whether owned or not.
    CheckCapacity(labelLines.size(), kTopconLabelLineCapacity, "标签行", file, 0);

    TopconLoopsResult result;
    for (const std::size_t i : labelLines) {
        // A label line that stands 3 + 10k lines below no length line is ignored.
        if (owner[i] == 0) continue;
        const Loop& loop = loops[owner[i] - 1];
        if (loop.count > kTopconLabelsPerLoop)
            throw InputError("环的点数 " + CountText(loop.count) + " 超过 " + CountText(kTopconLabelsPerLoop) + " 个",
                             file, loop.lengthLine + 1, ErrorKind::Capacity);
        // One label per station: the text before a "\", the next label 12 characters after it.
        std::vector<std::string> labels;
        // Skips the first two characters, so the search for labels starts at character 3.
        std::string_view rest = CharMid(report[i], 3);
        for (std::size_t k = 0; k < loop.count; ++k) {
            const std::size_t slash = rest.find('\\');
            if (slash == std::string_view::npos)
                throw InputError("标签行只有 " + CountText(labels.size()) + " 个标签，而它所属的环（第 " +
                                     CountText(loop.lengthLine + 1) + " 行）有 " + CountText(loop.count) + " 个点",
                                 file, i + 1);
            labels.emplace_back(rest.substr(0, slash));
            // After each "\", CharMid from 13 skips the 12 characters that follow it. A line that
            // runs out of "\" before count labels is refused.
            rest = CharMid(rest.substr(slash + 1), 13);
        }
        // `labels` holds at least one entry, because count is at least 1, so front() is defined.
        // The loop is synchronous only when every label equals the first.
        const bool synchronous =
            std::count(labels.begin(), labels.end(), labels.front()) == static_cast<std::ptrdiff_t>(labels.size());
        std::vector<std::string> fields = {loop.points, loop.length, CountText(loop.count),
                                           synchronous ? labels.front() : Join(labels, "、")};
        for (std::size_t below = 2; below <= 4; ++below)
            fields.push_back(GeneralText(Value(report.At(i + below), 9, 10, file, i + below + 1)));
        std::vector<std::string>& target = synchronous ? result.lines : result.asyncLines;
        target.push_back(Join(fields));
        // The check follows the push, so the 10000th loop of either kind is refused with the label
        // line's number.
        CheckCapacity(target.size(), kTopconLoopCapacity, synchronous ? "同步环" : "异步环", file, i + 1);
    }
    result.message = "转换完毕！共转换同步环 " + CountText(result.lines.size()) + " 个，异步环 " +
                     CountText(result.asyncLines.size()) + " 个，请检查转换后的文件！";
    return result;
}

std::vector<std::pair<std::size_t, std::size_t>> RepeatedBaselinePairs(const std::vector<BaselineEnds>& baselines) {
    // Baselines grouped by their unordered pair of end points, each group in report order; a
    // baseline then pairs with the members of its group that follow it.
    struct KeyHash {
        std::size_t operator()(const std::pair<std::string_view, std::string_view>& k) const {
            const std::size_t a = std::hash<std::string_view>{}(k.first), b = std::hash<std::string_view>{}(k.second);
            // Mixes the two string hashes into one. Keys that collide are still told apart by the
            // map's key equality.
            return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
        }
    };
    // The keys are views into the strings of `baselines`, so they stay valid for the whole call
    // because `baselines` is not changed.
    std::unordered_map<std::pair<std::string_view, std::string_view>, std::size_t, KeyHash> groupOf;
    groupOf.reserve(baselines.size());
    std::vector<std::vector<std::size_t>> groups;
    std::vector<std::pair<std::size_t, std::size_t>> place(baselines.size());  // group, position in it
    for (std::size_t d = 0; d < baselines.size(); ++d) {
        std::string_view a = baselines[d].from, b = baselines[d].to;
        // Putting the smaller name first makes A-B and B-A the same key.
        if (b < a) std::swap(a, b);
        // try_emplace inserts only a new key, and gives it the next group index; a known key
        // returns its existing index.
        const auto [it, added] = groupOf.try_emplace({a, b}, groups.size());
        if (added) groups.emplace_back();
        place[d] = {it->second, groups[it->second].size()};
        groups[it->second].push_back(d);
    }
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t d = 0; d < baselines.size(); ++d) {
        TickProgress(d, baselines.size());
        const std::vector<std::size_t>& group = groups[place[d].first];
        // Each group lists its baselines in report order, so pairing d with the members after it
        // yields every pair once, with d < e, in d-major order. For example, AB, CD, BA, AB yield
        // (0,2), (0,3), (2,3).
        for (std::size_t k = place[d].second + 1; k < group.size(); ++k) pairs.emplace_back(d, group[k]);
    }
    return pairs;
}

ToolResult TopconRepeated(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    std::vector<std::size_t> baselineLines;
    std::vector<BaselineEnds> ends;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string_view line = report[i];
        if (CharFind(line, "-") != 11) continue;
        const std::string_view name = CharMid(line, 7, 9);
        baselineLines.push_back(i);
        // The name's first and last four characters are the two stations; the "-" is its fifth
        // character.
        ends.push_back({std::string(CharLeft(name, 4)), std::string(CharRight(name, 4))});
    }
    const auto pairs = RepeatedBaselinePairs(ends);
    // The pair total is checked before any row is written.
    CheckCapacity(pairs.size(), kTopconRepeatedPairCapacity, "重复基线对数", file, 0);
    ToolResult result;
    result.lines.reserve(pairs.size());
    for (const auto& [d, e] : pairs) {
        const std::string_view first = report[baselineLines[d]], second = report[baselineLines[e]];
        // A row is the name and label of d, four values, then the label and four values of e: 11
        // fields. The second name is left out because it joins the same stations.
        std::vector<std::string> fields = {std::string(CharMid(first, 7, 9)), std::string(CharMid(first, 17, 5))};
        const auto columns = {std::pair<std::size_t, std::size_t>{39, 12}, {52, 12}, {65, 12}, {78, 12}};
        for (const auto& [column, width] : columns)
            fields.push_back(GeneralText(Value(first, column, width, file, baselineLines[d] + 1)));
        fields.emplace_back(CharMid(second, 17, 5));
        for (const auto& [column, width] : columns)
            fields.push_back(GeneralText(Value(second, column, width, file, baselineLines[e] + 1)));
        result.lines.push_back(Join(fields));
    }
    result.message = "转换完毕！共转换重复基线 " + CountText(pairs.size()) + " 条，请检查转换后的文件！";
    return result;
}

ToolResult HiTargetLoops(const LineList& report, HiTargetLoopKind kind, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    const char* marker = kind == HiTargetLoopKind::Synchronous ? "同步环(" : "异步环(";
    ToolResult result;
    for (std::size_t h = 0; h < lines; ++h) {
        TickProgress(h, lines);
        const std::string_view header = report[h];
        if (CharFind(header, marker) <= 1) continue;
        // A minimum of 1 lets a header with a single baseline through.
        const std::vector<std::size_t> baselines = GroupLines(report, h, 1, file);
        // The stations in loop order: the first baseline's two ends, then the ends of the others
        // that are not those two; of a station listed twice only its last mention stays (the first
        // station always stays in front).
        std::vector<std::string> points = {std::string(CharMid(report[baselines[0]], 3, 4)),
                                           std::string(CharMid(report[baselines[0]], 8, 4))};
        for (std::size_t k = 1; k < baselines.size(); ++k)
            for (const std::size_t column : {3, 8}) {
                std::string point(CharMid(report[baselines[k]], column, 4));
                if (point != points[0] && point != points[1]) points.push_back(std::move(point));
            }
        // For example, baselines A-B, B-C and C-A give the list A, B, C, C; only the last C stays,
        // which yields "A-B-C". The first two stations never recur, because the loop above skips
        // them.
        std::vector<std::string> kept = {points[0]};
        for (std::size_t k = 1; k < points.size(); ++k)
            if (std::find(points.begin() + static_cast<std::ptrdiff_t>(k) + 1, points.end(), points[k]) == points.end())
                kept.push_back(points[k]);
        // The row is written in this order: the stations, the figure at 58, n, then the figures at
        // 29, 40 and 51.
        result.lines.push_back(
            Join({Join(kept, "-"), GeneralText(Value(header, 58, 13, file, h + 1)), CountText(baselines.size()),
                  GeneralText(Value(header, 29, 7, file, h + 1)), GeneralText(Value(header, 40, 7, file, h + 1)),
                  GeneralText(Value(header, 51, 7, file, h + 1))}));
        // The check follows the push, so the 10000th loop is refused with its header's line
        // number.
        CheckCapacity(result.lines.size(), kHiTargetItemCapacity, "环", file, h + 1);
    }
    result.message = std::string("转换完毕！共转换") + (kind == HiTargetLoopKind::Synchronous ? "同步环 " : "异步环 ") +
                     CountText(result.lines.size()) + " 个，请检查转换后的文件！";
    return result;
}

ToolResult HiTargetRepeated(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    ToolResult result;
    std::size_t groups = 0;
    for (std::size_t h = 0; h < lines; ++h) {
        TickProgress(h, lines);
        if (CharFind(report[h], "重复边(") <= 1) continue;
        // Groups are counted before each group is read, so the 10000th header is refused at once.
        CheckCapacity(++groups, kHiTargetItemCapacity, "重复边组", file, h + 1);
        std::vector<std::size_t> baselines = GroupLines(report, h, 2, file);
        // An odd last baseline is compared with the one before it.
        if (baselines.size() % 2 == 1) baselines.push_back(baselines[baselines.size() - 2]);
        for (std::size_t k = 0; k < baselines.size(); k += 2) {
            std::vector<std::string> fields;
            for (const std::size_t b : {baselines[k], baselines[k + 1]}) {
                // Each side adds its 14-character name and four values, so every row has 10
                // fields.
                fields.emplace_back(CharMid(report[b], 3, 14));
                for (std::string& v : Values(report[b], {{36, 16}, {52, 13}, {65, 13}, {78, 13}}, file, b + 1))
                    fields.push_back(std::move(v));
            }
            result.lines.push_back(Join(fields));
        }
    }
    // The count in the message is the number of groups, not of rows written.
    result.message = "转换完毕！共转换重复基线 " + CountText(groups) + " 条，请检查转换后的文件！";
    return result;
}

ToolResult HiTargetFreeNetwork(const LineList& report, const std::string& file) {
    const std::size_t lines = LinesOf(report, file);
    std::vector<std::size_t> baselines;
    std::vector<std::string_view> tails;
    for (std::size_t i = 0; i < lines; ++i) {
        const std::string_view line = report[i];
        const std::size_t arrow = CharFind(line, "→");
        if (arrow > 1) baselines.push_back(i);
        // Every line without "→", from the third line on, is a tail candidate, including blank
        // lines and the value line under each baseline. A line with "→" at character 1 is neither
        // a baseline nor a tail.
        if (arrow == 0 && i >= 2) tails.push_back(CharRight(line, 10));
    }
    CheckCapacity(baselines.size(), kHiTargetItemCapacity, "自由网基线", file, 0);
    ToolResult result;
    for (std::size_t k = 0; k < baselines.size(); ++k) {
        const std::size_t i = baselines[k];
        // The corrections come from the line after the baseline, and their errors name it as line
        // i + 2.
        const std::string_view line = report[i], next = report.At(i + 1);
        result.lines.push_back(Join(
            {std::string(CharMid(line, 2, 14)), GeneralText(Value(line, 54, 12, file, i + 1)),
             GeneralText(Value(next, 17, 13, file, i + 2)), GeneralText(Value(next, 30, 12, file, i + 2)),
             GeneralText(Value(next, 42, 12, file, i + 2)), k < tails.size() ? std::string(tails[k]) : std::string()}));
    }
    result.message = "转换完毕！共转换自由网基线 " + CountText(baselines.size()) + " 条，请检查转换后的文件！";
    return result;
}

}  // namespace zelkano
