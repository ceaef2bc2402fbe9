#include "core/drawing/DrawingChecks.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"
#include "core/drawing/ParcelCheck.hpp"

namespace zelkano {
namespace {

[[noreturn]] void ThrowCapacity(const std::string& what, std::size_t capacity, const std::string& file,
                                std::size_t line = 0) {
    throw InputError(what + "超过 " + CountText(capacity) + "，超出本工具的容量，未写出任何文件", file, line,
                     ErrorKind::Capacity);
}

std::string PointRecord(const DrawingPoint& p) { return ParcelPointRecord({p.x, p.y}); }

// ---- dangling points: the segments of the line work and a grid over them

struct Segment {
    DrawingPoint a, b;
    std::size_t entity;
};

std::vector<Segment> SegmentsOf(const Linework& work) {
    std::vector<Segment> segments;
    segments.reserve(work.vertices.size() + work.entities.size());
    for (std::size_t e = 0; e < work.entities.size(); ++e) {
        const LineworkEntity& entity = work.entities[e];
        const DrawingPoint* v = work.VerticesOf(entity);
        if (entity.count == 1) segments.push_back({v[0], v[0], e});  // a lone vertex touches as a point
        for (std::size_t i = 1; i < entity.count; ++i) segments.push_back({v[i - 1], v[i], e});
        if (entity.closed && entity.count > 2) segments.push_back({v[entity.count - 1], v[0], e});
    }
    return segments;
}

struct Box {
    double minX, minY, maxX, maxY;
};

// A uniform grid over the segments' boxes widened by the tolerance: every segment within the
// tolerance of a point is listed in the cell of that point. Cells are about as large as a segment
// (so that a segment lies in a few cells), but never more numerous than four per segment, so that
// a sparse drawing of short segments does not ask for a huge grid. A segment that would take many
// cells is kept apart and offered to every query.
class SegmentGrid {
public:
    SegmentGrid(const std::vector<Segment>& segments, double margin) {
        boxes_.reserve(segments.size());
        Box all{0, 0, 0, 0};
        double extentSum = 0;
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const Segment& g = segments[s];
            const Box b{std::min(g.a.x, g.b.x) - margin, std::min(g.a.y, g.b.y) - margin,
                        std::max(g.a.x, g.b.x) + margin, std::max(g.a.y, g.b.y) + margin};
            boxes_.push_back(b);
            all = s == 0 ? b
                         : Box{std::min(all.minX, b.minX), std::min(all.minY, b.minY), std::max(all.maxX, b.maxX),
                               std::max(all.maxY, b.maxY)};
            extentSum += std::max(b.maxX - b.minX, b.maxY - b.minY);
        }
        originX_ = all.minX;
        originY_ = all.minY;
        const double width = all.maxX - all.minX, height = all.maxY - all.minY;
        const double count = static_cast<double>(std::max<std::size_t>(segments.size(), 1));
        const double budget = 4 * count;
        double cell = extentSum / count;
        if (std::isfinite(width) && std::isfinite(height) && std::isfinite(cell) && cell > 0) {
            // At most `budget` cells along each side and in all: (w/c + 1)(h/c + 1) <= 4 budget + 1.
            cell = std::max({cell, std::sqrt(width * height / budget), width / budget, height / budget});
            const double cellsX = std::max(1.0, std::ceil(width / cell)),
                         cellsY = std::max(1.0, std::ceil(height / cell));
            if (cellsX * cellsY <= 4 * budget + 4) {
                nx_ = static_cast<std::size_t>(cellsX);
                ny_ = static_cast<std::size_t>(cellsY);
                size_ = cell;
            }
        }
        // Two passes (count, then fill) into one array of segment numbers per cell.
        std::vector<std::size_t> start(nx_ * ny_ + 1, 0);
        std::vector<bool> listed(segments.size(), false);
        for (std::size_t s = 0; s < segments.size(); ++s) {
            const Range r = RangeOf(boxes_[s]);
            if ((r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kMaxCellsPerSegment) {
                large_.push_back(s);
                continue;
            }
            listed[s] = true;
            for (std::size_t y = r.y0; y <= r.y1; ++y)
                for (std::size_t x = r.x0; x <= r.x1; ++x) ++start[y * nx_ + x + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        cellStart_ = start;
        members_.resize(start.back());
        for (std::size_t s = 0; s < segments.size(); ++s) {
            if (!listed[s]) continue;
            const Range r = RangeOf(boxes_[s]);
            for (std::size_t y = r.y0; y <= r.y1; ++y)
                for (std::size_t x = r.x0; x <= r.x1; ++x) members_[start[y * nx_ + x]++] = s;
        }
    }

    // Calls visit(segment) for the segments listed in the cell of p and the large ones, until
    // visit returns true; returns whether one did.
    template <typename Visit>
    bool AnyNear(const DrawingPoint& p, Visit&& visit) const {
        const std::size_t c = Cell(p.y, originY_, ny_) * nx_ + Cell(p.x, originX_, nx_);
        for (std::size_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i)
            if (visit(members_[i])) return true;
        for (std::size_t s : large_)
            if (visit(s)) return true;
        return false;
    }

private:
    static constexpr std::size_t kMaxCellsPerSegment = 256;

    struct Range {
        std::size_t x0, x1, y0, y1;
    };

    // The cell of a coordinate: a monotone function of it, so that a point inside a box lies in
    // one of the box's cells.
    std::size_t Cell(double v, double origin, std::size_t n) const {
        const double c = std::floor((v - origin) / size_);
        if (!(c >= 0)) return 0;
        if (c >= static_cast<double>(n - 1)) return n - 1;
        return static_cast<std::size_t>(c);
    }

    Range RangeOf(const Box& b) const {
        return {Cell(b.minX, originX_, nx_), Cell(b.maxX, originX_, nx_), Cell(b.minY, originY_, ny_),
                Cell(b.maxY, originY_, ny_)};
    }

    double originX_ = 0, originY_ = 0, size_ = 1;
    std::size_t nx_ = 1, ny_ = 1;
    std::vector<Box> boxes_;
    std::vector<std::size_t> cellStart_;
    std::vector<std::size_t> members_;
    std::vector<std::size_t> large_;
};

}  // namespace

// ---- back-tracking lines

ToolResult CheckBacktracking(const DxfLineList& drawing, const std::string& fileName, const BacktrackLimits& limits) {
    if (drawing.UnreadLines() > 0) ThrowCapacity("文件行数", limits.lines, fileName);
    LineworkFilter polylines;
    polylines.lines = false;
    const Linework work = ReadLinework(drawing, fileName, polylines);
    if (work.entities.empty()) throw InputError("图形中没有多段线（LWPOLYLINE 或 POLYLINE），无法检查", fileName);
    ToolResult result;
    std::size_t examined = 0, vertices = 0;
    for (const LineworkEntity& e : work.entities) {
        const DrawingPoint* v = work.VerticesOf(e);
        if (e.count == 0 || v[0].x == 0) continue;
        if (++examined > limits.polylines) ThrowCapacity("多段线条数", limits.polylines, fileName, e.line);
        vertices += e.count;
        if (vertices > limits.vertices) ThrowCapacity("多段线顶点数", limits.vertices, fileName, e.line);
        for (std::size_t a = 1; a + 1 < e.count; ++a) {
            const DrawingPoint &before = v[a - 1], &after = v[a + 1];
            if (std::abs(after.y - before.y) < 0.000001 && std::abs(after.x - before.x) < 0.000001) {
                if (result.lines.size() >= limits.findings)
                    ThrowCapacity("回头线错误", limits.findings, fileName, e.line);
                result.lines.push_back(CountText(result.lines.size() + 1) + "，回头线错误位置：" +
                                       FixedText(after.x, "0.000") + "," + FixedText(after.y, "0.000"));
            }
        }
    }
    result.message = "完毕！请检查！";
    return result;
}

// ---- dangling points

std::vector<LineEnd> LineEnds(const Linework& work, double tolerance) {
    std::vector<LineEnd> ends;
    for (std::size_t e = 0; e < work.entities.size(); ++e) {
        const LineworkEntity& entity = work.entities[e];
        if (entity.count == 0 || (entity.IsPolyline() && entity.closed)) continue;
        const DrawingPoint* v = work.VerticesOf(entity);
        const DrawingPoint &first = v[0], &last = v[entity.count - 1];
        if (entity.IsPolyline() && std::hypot(last.x - first.x, last.y - first.y) <= tolerance) continue;
        ends.push_back({first, e});
        ends.push_back({last, e});
    }
    return ends;
}

double SegmentDistance(const DrawingPoint& p, const DrawingPoint& a, const DrawingPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = 0;
    if (length2 > 0) t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

std::vector<DrawingPoint> DanglingEnds(const Linework& work, double tolerance) {
    const std::vector<LineEnd> ends = LineEnds(work, tolerance);
    const std::vector<Segment> segments = SegmentsOf(work);
    // The grid widens every box by the tolerance and a little more, so that rounding in the
    // distance never hides a segment that the distance counts as touching.
    double scale = 1;
    for (const DrawingPoint& v : work.vertices) scale = std::max({scale, std::abs(v.x), std::abs(v.y)});
    const SegmentGrid grid(segments, tolerance * (1 + 1e-9) + scale * 1e-9);
    std::vector<DrawingPoint> dangling;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        TickProgress(i, ends.size());
        const LineEnd& end = ends[i];
        const bool touches = grid.AnyNear(end.point, [&](std::size_t s) {
            const Segment& g = segments[s];
            return g.entity != end.entity && SegmentDistance(end.point, g.a, g.b) <= tolerance;
        });
        if (!touches) dangling.push_back(end.point);
    }
    return dangling;
}

ToolResult CheckDanglingPoints(const DxfLineList& drawing, const std::string& layer, double tolerance,
                               TextEncoding encoding, const std::string& fileName) {
    RefuseLineBreak(layer, "检查层");
    if (!(tolerance >= 0)) throw InputError("容差不能为负数", {}, 0, ErrorKind::Usage);
    if (drawing.UnreadLines() > 0) ThrowCapacity("文件行数", kDanglingMaxLines, fileName);
    LineworkFilter filter;
    filter.anyLayer = false;
    filter.layer = EncodeText(layer, encoding);
    const Linework work = ReadLinework(drawing, fileName, filter);
    if (work.entities.empty())
        throw InputError("图形中“" + layer + "”层上没有直线或多段线，无法检查（层名须与图中完全一致）", fileName);
    ToolResult result;
    for (const DrawingPoint& p : DanglingEnds(work, tolerance)) result.lines.push_back(PointRecord(p));
    result.message = "完毕！请检查！";
    return result;
}

// ---- village names

ToolResult CheckVillageNames(const DxfLineList& drawing, const LineList& correctNames, const VillageOptions& options,
                             TextEncoding encoding, const std::string& drawingName, const std::string& namesName,
                             std::size_t maxNames) {
    if (!(options.offset >= 1) || options.offset != std::floor(options.offset))
        throw InputError("文字注记下移行应为不小于 1 的整数", {}, 0, ErrorKind::Usage);
    if (correctNames.size() > maxNames)
        throw InputError("正确名称超过 " + CountText(maxNames) + " 行，超出本工具的容量，未写出任何文件", namesName, 0,
                         ErrorKind::Capacity);
    const std::string layer = EncodeText(options.layer, encoding), tag = EncodeText(options.tag, encoding);
    std::unordered_set<std::string_view> correct;
    correct.reserve(correctNames.size());
    for (std::size_t i = 0; i < correctNames.size(); ++i) correct.insert(correctNames[i]);

    ToolResult result;
    std::size_t found = 0;
    const std::size_t size = drawing.size();
    // Positions beyond the drawing read as empty lines, so an offset beyond it finds nothing.
    const std::size_t d =
        options.offset > static_cast<double>(size) ? size + 1 : static_cast<std::size_t>(options.offset);
    for (std::size_t i = 1; i + d <= size; ++i) {
        TickProgress(i, size);
        if (!drawing.Is(i, layer) || !drawing.Is(i + d - 1, tag)) continue;
        ++found;
        std::string name;
        try {
            name = DecodeInputText(std::string(drawing.At(i + d)), encoding, drawingName);
        } catch (const InputError& e) {
            throw InputError(e.Message(), drawingName, i + d);
        }
        if (!correct.count(name)) result.lines.push_back(std::move(name));
    }
    if (found == 0)
        throw InputError("图形中没有找到“" + options.layer + "”层的注记（层名、下移行数与上行标识符须与图中一致）",
                         drawingName);
    result.NoteUnread(drawingName, size, drawing.UnreadLines());
    result.message = "处理完毕！共查出错误权属单位名 " + CountText(result.lines.size()) + " 个，请检查提取文件！";
    return result;
}

}  // namespace zelkano
