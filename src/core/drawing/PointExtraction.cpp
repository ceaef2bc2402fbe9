#include "core/drawing/PointExtraction.hpp"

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

// The value on line n, which must be a number.
double NumberOnLine(const DxfLineList& drawing, std::size_t n, const char* what, const std::string& fileName) {
    if (const std::optional<double> value = WholeNumber(drawing.At(n))) return *value;
    throw InputError(std::string(what) + "“" + DecodeText(drawing.At(n)) + "”不是数字", fileName, n);
}

// Line m is a marker followed by " 10", X, " 20", Y, " 30", Z.
bool HasPointLayout(const DxfLineList& drawing, std::size_t m) {
    return drawing.Is(m + 1, " 10") && drawing.Is(m + 3, " 20") && drawing.Is(m + 5, " 30");
}

struct Found {
    double x = 0, y = 0, z = 0;
};

Found ReadLayoutPoint(const DxfLineList& drawing, std::size_t m, const std::string& fileName) {
    return {NumberOnLine(drawing, m + 2, "X 坐标", fileName), NumberOnLine(drawing, m + 4, "Y 坐标", fileName),
            NumberOnLine(drawing, m + 6, "Z 值", fileName)};
}

void NoteUnreadDrawing(ToolResult& result, const DxfLineList& drawing, const std::string& fileName) {
    if (drawing.UnreadLines() > 0) result.NoteUnread(fileName, drawing.size(), drawing.UnreadLines());
}

}  // namespace

std::string ExtractedPointsMessage(std::size_t count) {
    return "处理完毕！共提取坐标点 " + CountText(count) + " 个，请检查提取文件！";
}

ToolResult ExtractMTextPoints(const DxfLineList& drawing, const std::string& fileName) {
    ToolResult result;
    const std::size_t n = drawing.size();
    for (std::size_t a = 1; a <= n; ++a) {
        TickProgress(a, n);
        if (!drawing.Is(a, "AcDbMText") || !HasPointLayout(drawing, a)) continue;
        const double z = NumberOnLine(drawing, a + 6, "Z 值", fileName);
        if (!(z > 990 && z < 1050)) continue;
        const Found p = ReadLayoutPoint(drawing, a, fileName);
        const std::string k = CountText(result.lines.size() + 1);
        result.lines.push_back(k + "," + k + "," + FixedText(p.x, "0.000") + "," + FixedText(p.y, "0.000") + "," +
                               FixedText(p.z, "0.0"));
    }
    if (result.lines.empty()) throw InputError("图中没有高程在 990 与 1050 之间的多行文字（AcDbMText）", fileName);
    result.message = ExtractedPointsMessage(result.lines.size());
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

ToolResult ExtractPointEntities(const DxfLineList& drawing, const std::string& marker, TextEncoding encoding,
                                const std::string& fileName) {
    const std::string wanted = EncodeText(marker, encoding);
    ToolResult result;
    const std::size_t n = drawing.size();
    for (std::size_t c = 1; c <= n; ++c) {
        TickProgress(c, n);
        if (!drawing.Is(c, wanted) || !HasPointLayout(drawing, c)) continue;
        const double z = NumberOnLine(drawing, c + 6, "Z 值", fileName);
        if (!(z > 0)) continue;
        const Found p = ReadLayoutPoint(drawing, c, fileName);
        result.lines.push_back(CountText(result.lines.size() + 1) + ",," + FixedText(p.x, "0.000") + "," +
                               FixedText(p.y, "0.000") + "," + FixedText(p.z, "0.000"));
    }
    if (result.lines.empty()) throw InputError("图中没有识别字符串为“" + marker + "”、Z 值大于 0 的点", fileName);
    result.message = ExtractedPointsMessage(result.lines.size());
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

// ---- plotted points and their names

double PlotDistance(double x1, double y1, double x2, double y2) {
    const double dx = x1 - x2, dy = y1 - y2;
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// The grid cell of a coordinate: cells one radius wide, so that two points closer than the radius
// lie in the same or in neighbouring cells. Clamped far inside the range of the integer; clamping
// keeps neighbours neighbours (both steps are monotonic).
std::int64_t Cell(double v, double width) {
    const double c = std::floor(v / width);
    constexpr double kLimit = 4e15;
    return static_cast<std::int64_t>(std::clamp(c, -kLimit, kLimit));
}

struct Candidate {
    double distance;
    std::size_t point, label;
};

}  // namespace

std::vector<long long> PairPlottedPoints(const std::vector<PlotPoint>& points, const std::vector<PlotLabel>& labels,
                                         double radius, std::size_t maxCandidates) {
    struct Cellular {
        std::int64_t cx, cy;
        std::size_t index;
    };
    std::vector<Cellular> cells;
    cells.reserve(labels.size());
    for (std::size_t j = 0; j < labels.size(); ++j)
        cells.push_back({Cell(labels[j].x, radius), Cell(labels[j].y, radius), j});
    const auto key = [](const Cellular& c) { return std::tie(c.cx, c.cy, c.index); };
    std::sort(cells.begin(), cells.end(), [&](const Cellular& a, const Cellular& b) { return key(a) < key(b); });

    std::vector<Candidate> candidates;
    for (std::size_t i = 0; i < points.size(); ++i) {
        TickProgress(i, points.size());
        const std::int64_t cx = Cell(points[i].x, radius), cy = Cell(points[i].y, radius);
        for (std::int64_t gx = cx - 1; gx <= cx + 1; ++gx) {
            for (std::int64_t gy = cy - 1; gy <= cy + 1; ++gy) {
                auto first = std::lower_bound(cells.begin(), cells.end(), std::make_pair(gx, gy),
                                              [](const Cellular& c, const std::pair<std::int64_t, std::int64_t>& g) {
                                                  return std::tie(c.cx, c.cy) < std::tie(g.first, g.second);
                                              });
                for (; first != cells.end() && first->cx == gx && first->cy == gy; ++first) {
                    const PlotLabel& label = labels[first->index];
                    const double d = PlotDistance(points[i].x, points[i].y, label.x, label.y);
                    if (!(d < radius)) continue;
                    if (candidates.size() >= maxCandidates)
                        throw InputError(
                            "识别半径内的点位与点号组合超过 " + CountText(maxCandidates) + " 对，请减小识别半径", {}, 0,
                            ErrorKind::Capacity);
                    candidates.push_back({d, i, first->index});
                }
            }
        }
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return std::tie(a.distance, a.point, a.label) < std::tie(b.distance, b.point, b.label);
    });
    std::vector<long long> pairedLabel(points.size(), -1);
    std::vector<bool> labelUsed(labels.size(), false);
    for (const Candidate& c : candidates) {
        if (pairedLabel[c.point] >= 0 || labelUsed[c.label]) continue;
        pairedLabel[c.point] = static_cast<long long>(c.label);
        labelUsed[c.label] = true;
    }
    return pairedLabel;
}

namespace {

// The marker line of the entity whose layer is given on line l: the first of l + 2, 4, 6, 8 that
// holds the marker and the point layout after it.
std::size_t MarkerBelowLayer(const DxfLineList& drawing, std::size_t l, std::string_view marker) {
    for (std::size_t d = 2; d <= 8; d += 2)
        if (drawing.Is(l + d, marker) && HasPointLayout(drawing, l + d)) return l + d;
    return 0;
}

}  // namespace

ToolResult PlotToDat(const DxfLineList& drawing, const PlotOptions& options, TextEncoding encoding,
                     const std::string& fileName) {
    if (!(options.radius > 0) || !std::isfinite(options.radius))
        throw InputError("识别半径应大于 0", {}, 0, ErrorKind::Usage);
    const std::string pointLayer = EncodeText(options.pointLayer, encoding),
                      nameLayer = EncodeText(options.nameLayer, encoding),
                      pointMarker = EncodeText(options.pointMarker, encoding),
                      nameMarker = EncodeText(options.nameMarker, encoding);
    std::vector<PlotPoint> points;
    std::vector<PlotLabel> labels;
    const std::size_t n = drawing.size();
    for (std::size_t l = 2; l <= n; ++l) {
        TickProgress(l, n, "读取");
        if (!drawing.Is(l - 1, "  8")) continue;
        const std::string_view layer = drawing.At(l);
        if (layer == pointLayer) {
            if (const std::size_t m = MarkerBelowLayer(drawing, l, pointMarker)) {
                const Found p = ReadLayoutPoint(drawing, m, fileName);
                points.push_back({p.x, p.y, p.z});
                continue;
            }
        }
        if (layer == nameLayer) {
            const std::size_t m = MarkerBelowLayer(drawing, l, nameMarker);
            if (m == 0 || !drawing.Is(m + 9, "  1")) continue;
            const Found p = ReadLayoutPoint(drawing, m, fileName);
            std::string name = DecodeInputText(std::string(drawing.At(m + 10)), encoding, fileName);
            if (name.find(',') != std::string::npos)
                throw InputError("点号“" + name + "”含有逗号，写入DAT文件会错开字段", fileName, m + 10);
            labels.push_back({p.x, p.y, std::move(name)});
        }
    }
    if (points.empty())
        throw InputError("图中点位层“" + options.pointLayer + "”上没有识别符为“" + options.pointMarker + "”的点",
                         fileName);
    const std::vector<long long> paired = PairPlottedPoints(points, labels, options.radius);
    ToolResult result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (paired[i] < 0) continue;
        const PlotPoint& p = points[i];
        result.lines.push_back(labels[static_cast<std::size_t>(paired[i])].name + ",," + FixedText(p.x, "0.000") + "," +
                               FixedText(p.y, "0.000") + "," + FixedText(p.z, "0.000"));
    }
    const std::size_t made = result.lines.size();
    result.message = "处理完毕！共生成坐标点 " + CountText(made) + " 个，未配对点位 " +
                     CountText(points.size() - made) + " 个，未配对点号 " + CountText(labels.size() - made) +
                     " 个，请检查生成的DAT文件！";
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

}  // namespace zelkano
