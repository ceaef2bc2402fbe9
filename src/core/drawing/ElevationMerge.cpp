#include "core/drawing/ElevationMerge.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <tuple>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trimmed(std::string_view s) {
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string_view> SplitCommas(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        if (comma == std::string_view::npos) {
            fields.push_back(line.substr(from));
            return fields;
        }
        fields.push_back(line.substr(from, comma - from));
        from = comma + 1;
    }
}

double Coordinate(std::string_view field, const char* what, const std::string& fileName, std::size_t line) {
    if (const std::optional<double> value = WholeNumber(field)) return *value;
    throw InputError(std::string(what) + "“" + std::string(field) + "”不是数字", fileName, line);
}

constexpr double kCellWidth = 10;  // the largest radius

std::int64_t Cell(double v) {
    constexpr double kLimit = 4e15;
    return static_cast<std::int64_t>(std::clamp(std::floor(v / kCellWidth), -kLimit, kLimit));
}

std::string PointLine(std::size_t k, const MergePoint& p) {
    return CountText(k) + ",," + FixedText(p.east, "0.000") + "," + FixedText(p.north, "0.000") + "," + p.elevation;
}

}  // namespace

std::vector<MergePoint> ReadMergePoints(const LineList& lines, const std::string& fileName, ToolResult& result,
                                        std::size_t maxRecords) {
    std::vector<MergePoint> points;
    std::size_t i = 0;
    for (; i < lines.size(); ++i) {
        if (IsBlank(lines[i])) continue;
        if (points.size() == maxRecords) break;
        const std::vector<std::string_view> fields = SplitCommas(lines[i]);
        if (fields.size() != 5)
            throw InputError(
                "应有 5 个以逗号分隔的字段（点号,编码,东坐标,北坐标,高程），此行有 " + CountText(fields.size()) + " 个",
                fileName, i + 1);
        points.push_back({Coordinate(fields[2], "东坐标", fileName, i + 1),
                          Coordinate(fields[3], "北坐标", fileName, i + 1), std::string(Trimmed(fields[4]))});
    }
    if (i < lines.size()) result.NoteUnread(fileName, maxRecords, lines.size() - i, "条记录");
    return points;
}

double MergeDistance(const MergePoint& a, const MergePoint& b) {
    const double dn = a.north - b.north, de = a.east - b.east;
    return std::sqrt(dn * dn + de * de);
}

std::vector<MergePair> MergeElevations(const std::vector<MergePoint>& blocks, const std::vector<MergePoint>& texts,
                                       std::size_t maxCandidates) {
    struct Cellular {
        std::int64_t cx, cy;
        std::size_t index;
    };
    std::vector<Cellular> cells;
    cells.reserve(texts.size());
    for (std::size_t t = 0; t < texts.size(); ++t) cells.push_back({Cell(texts[t].east), Cell(texts[t].north), t});
    std::sort(cells.begin(), cells.end(), [](const Cellular& a, const Cellular& b) {
        return std::tie(a.cx, a.cy, a.index) < std::tie(b.cx, b.cy, b.index);
    });

    // For each symbol, the labels within the largest radius, in file order, with the first pass
    // whose radius they are within.
    struct Near {
        std::size_t text;
        int pass;
    };
    std::vector<std::vector<Near>> near(blocks.size());
    std::size_t candidates = 0;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        TickProgress(b, blocks.size());
        const std::int64_t cx = Cell(blocks[b].east), cy = Cell(blocks[b].north);
        for (std::int64_t gx = cx - 1; gx <= cx + 1; ++gx) {
            for (std::int64_t gy = cy - 1; gy <= cy + 1; ++gy) {
                auto it = std::lower_bound(cells.begin(), cells.end(), std::make_pair(gx, gy),
                                           [](const Cellular& c, const std::pair<std::int64_t, std::int64_t>& g) {
                                               return std::tie(c.cx, c.cy) < std::tie(g.first, g.second);
                                           });
                for (; it != cells.end() && it->cx == gx && it->cy == gy; ++it) {
                    const double d = MergeDistance(blocks[b], texts[it->index]);
                    int pass = 0;
                    while (pass < kMergePasses && !(d < MergeRadius(pass))) ++pass;
                    if (pass == kMergePasses) continue;
                    if (++candidates > maxCandidates)
                        throw InputError("10 米内的高程点与高程注记组合超过 " + CountText(maxCandidates) + " 对", {}, 0,
                                         ErrorKind::Capacity);
                    near[b].push_back({it->index, pass});
                }
            }
        }
        std::sort(near[b].begin(), near[b].end(), [](const Near& x, const Near& y) { return x.text < y.text; });
    }

    std::vector<MergePair> pairs;
    std::vector<bool> blockUsed(blocks.size(), false), textUsed(texts.size(), false);
    for (int pass = 0; pass < kMergePasses; ++pass) {
        ReportProgress(static_cast<std::size_t>(pass), kMergePasses);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (blockUsed[b]) continue;
            for (const Near& candidate : near[b]) {
                if (candidate.pass > pass || textUsed[candidate.text]) continue;
                pairs.push_back({b, candidate.text});
                textUsed[candidate.text] = true;
                blockUsed[b] = true;
            }
        }
    }
    return pairs;
}

ToolResult ElevationMerge(const LineList& blocks, const LineList& texts, const std::string& blocksName,
                          const std::string& textsName, std::size_t maxRecords) {
    ToolResult result;
    const std::vector<MergePoint> symbols = ReadMergePoints(blocks, blocksName, result, maxRecords);
    const std::vector<MergePoint> labels = ReadMergePoints(texts, textsName, result, maxRecords);
    const std::vector<MergePair> pairs = MergeElevations(symbols, labels);
    std::vector<bool> blockUsed(symbols.size(), false), textUsed(labels.size(), false);
    for (const MergePair& pair : pairs) {
        const MergePoint& symbol = symbols[pair.block];
        result.lines.push_back(
            PointLine(result.lines.size() + 1, {symbol.east, symbol.north, labels[pair.text].elevation}));
        blockUsed[pair.block] = true;
        textUsed[pair.text] = true;
    }
    NamedOutput leftBlocks{kRemainingBlocksName, {}}, leftTexts{kRemainingTextsName, {}};
    for (std::size_t b = 0; b < symbols.size(); ++b)
        if (!blockUsed[b]) leftBlocks.lines.push_back(PointLine(leftBlocks.lines.size() + 1, symbols[b]));
    for (std::size_t t = 0; t < labels.size(); ++t)
        if (!textUsed[t]) leftTexts.lines.push_back(PointLine(leftTexts.lines.size() + 1, labels[t]));
    result.reports.push_back(std::move(leftBlocks));
    result.reports.push_back(std::move(leftTexts));
    result.message = "处理完毕！";
    return result;
}

}  // namespace zelkano
