#include "core/drawing/ParcelCheck.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>
#include <set>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"
#include "core/drawing/DxfGroups.hpp"

namespace zelkano {
namespace {

constexpr std::string_view kLwPolyline = "AcDbPolyline";
constexpr std::string_view kPolyline2d = "AcDb2dPolyline";
constexpr std::string_view kVertex2d = "AcDb2dVertex";

// Edges whose ends come closer than this are taken to meet at a boundary point, not to cross.
constexpr double kMeetingDistance = 0.01;

[[noreturn]] void ThrowCapacity(const std::string& what, std::size_t capacity, const std::string& file = {},
                                std::size_t line = 0) {
    throw InputError(what + "超过 " + CountText(capacity) + " 个，超出本工具的容量，未写出任何日志", file, line);
}

// The number on a line by the leading-number reading (text that is not a number reads as 0).
double NumberAt(const DxfLineList& lines, std::size_t n, const std::string& file) {
    try {
        return LeadingNumber(lines.At(n));
    } catch (const InputError& e) {
        throw InputError(e.Message(), file, n);
    }
}

double Distance(const ParcelVertex& a, const ParcelVertex& b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

bool SamePoint(const ParcelVertex& a, const ParcelVertex& b) { return a.x == b.x && a.y == b.y; }

struct Box {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Contains(const ParcelVertex& p) const { return minX <= p.x && p.x <= maxX && minY <= p.y && p.y <= maxY; }
    bool Overlaps(const Box& o) const { return minX <= o.maxX && o.minX <= maxX && minY <= o.maxY && o.minY <= maxY; }
};

// Per parcel: its exact extents, the extents rounded to whole numbers that the crossing test
// uses, and the hull of both (every point that can be a common point or the start of a crossing
// edge lies in the hull).
struct Extents {
    Box exact, rounded, hull;
};

double RoundExtreme(double v, const ParcelRing& ring, const std::string& file) {
    // Halves go to the even number, as the stored 32-bit extremes always did.
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw InputError("多段线的坐标超出范围（" + GeneralText(v) + "）", file, ring.line);
    return r;
}

Extents ExtentsOf(const ParcelDrawing& drawing, const ParcelRing& ring) {
    Extents e;
    const ParcelVertex* v = drawing.vertices.data() + ring.first;
    e.exact = {v[0].x, v[0].y, v[0].x, v[0].y};
    for (std::size_t i = 1; i < ring.count; ++i) {
        e.exact.minX = std::min(e.exact.minX, v[i].x);
        e.exact.maxX = std::max(e.exact.maxX, v[i].x);
        e.exact.minY = std::min(e.exact.minY, v[i].y);
        e.exact.maxY = std::max(e.exact.maxY, v[i].y);
    }
    const std::string& file = drawing.fileName;
    e.rounded = {RoundExtreme(e.exact.minX, ring, file), RoundExtreme(e.exact.minY, ring, file),
                 RoundExtreme(e.exact.maxX, ring, file), RoundExtreme(e.exact.maxY, ring, file)};
    e.hull = {std::min(e.exact.minX, e.rounded.minX), std::min(e.exact.minY, e.rounded.minY),
              std::max(e.exact.maxX, e.rounded.maxX), std::max(e.exact.maxY, e.rounded.maxY)};
    return e;
}

// A uniform grid over the parcels' hulls, about two cells per parcel. A parcel is listed in every
// cell its hull touches, unless that is many cells: such large parcels are kept apart and offered
// to every query. The cell of a coordinate is a monotone function of it, so two boxes that
// overlap always share a cell.
class ParcelGrid {
public:
    ParcelGrid(const std::vector<Extents>& extents, const std::vector<bool>& present) {
        Box all;
        bool any = false;
        std::size_t count = 0;
        for (std::size_t p = 0; p < extents.size(); ++p) {
            if (!present[p]) continue;
            const Box& h = extents[p].hull;
            all = any ? Box{std::min(all.minX, h.minX), std::min(all.minY, h.minY), std::max(all.maxX, h.maxX),
                            std::max(all.maxY, h.maxY)}
                      : h;
            any = true;
            ++count;
        }
        originX_ = all.minX;
        originY_ = all.minY;
        const double width = all.maxX - all.minX, height = all.maxY - all.minY;
        const double target = 2.0 * static_cast<double>(std::max<std::size_t>(count, 1));
        double cellsX = 1, cellsY = 1;
        if (std::isfinite(width) && std::isfinite(height)) {
            const double cell = std::sqrt(width * height / target);
            if (cell > 0 && std::isfinite(cell)) {
                cellsX = std::ceil(width / cell);
                cellsY = std::ceil(height / cell);
            } else if (width > 0) {
                cellsX = target;
            } else if (height > 0) {
                cellsY = target;
            }
        }
        nx_ = static_cast<std::size_t>(std::clamp(cellsX, 1.0, target));
        ny_ = static_cast<std::size_t>(std::clamp(cellsY, 1.0, target));
        if (nx_ * ny_ > 4 * static_cast<std::size_t>(target)) nx_ = ny_ = 1;  // degenerate extents
        cellW_ = width > 0 && std::isfinite(width) ? width / static_cast<double>(nx_) : 1.0;
        cellH_ = height > 0 && std::isfinite(height) ? height / static_cast<double>(ny_) : 1.0;

        // Two passes (count, then fill) into one array of parcel numbers per cell.
        std::vector<std::size_t> cellCount(nx_ * ny_ + 1, 0);
        auto forCells = [&](const Box& b, auto&& visit) {
            const auto [x0, x1, y0, y1] = Range(b);
            for (std::size_t y = y0; y <= y1; ++y)
                for (std::size_t x = x0; x <= x1; ++x) visit(y * nx_ + x);
        };
        std::vector<bool> listed(extents.size(), false);
        for (std::size_t p = 0; p < extents.size(); ++p) {
            if (!present[p]) continue;
            const auto [x0, x1, y0, y1] = Range(extents[p].hull);
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerParcel) {
                large_.push_back(p);
                continue;
            }
            listed[p] = true;
            forCells(extents[p].hull, [&](std::size_t c) { ++cellCount[c + 1]; });
        }
        std::partial_sum(cellCount.begin(), cellCount.end(), cellCount.begin());
        cellStart_ = cellCount;
        members_.resize(cellStart_.back());
        for (std::size_t p = 0; p < extents.size(); ++p) {
            if (!listed[p]) continue;
            forCells(extents[p].hull, [&](std::size_t c) { members_[cellCount[c]++] = p; });
        }
    }

    // Calls visit(parcel) for every parcel listed in a cell that the box touches (a parcel may
    // come more than once) and for every large parcel.
    template <typename Visit>
    void ForEachNear(const Box& box, Visit&& visit) const {
        const auto [x0, x1, y0, y1] = Range(box);
        for (std::size_t y = y0; y <= y1; ++y)
            for (std::size_t x = x0; x <= x1; ++x) {
                const std::size_t c = y * nx_ + x;
                for (std::size_t i = cellStart_[c]; i < cellStart_[c + 1]; ++i) visit(members_[i]);
            }
        for (std::size_t p : large_) visit(p);
    }

private:
    static constexpr std::size_t kMaxCellsPerParcel = 64;

    struct CellRange {
        std::size_t x0, x1, y0, y1;
    };

    static std::size_t Cell(double v, double origin, double size, std::size_t n) {
        const double c = std::floor((v - origin) / size);
        if (!(c >= 0)) return 0;
        if (c >= static_cast<double>(n - 1)) return n - 1;
        return static_cast<std::size_t>(c);
    }

    CellRange Range(const Box& b) const {
        return {Cell(b.minX, originX_, cellW_, nx_), Cell(b.maxX, originX_, cellW_, nx_),
                Cell(b.minY, originY_, cellH_, ny_), Cell(b.maxY, originY_, cellH_, ny_)};
    }

    double originX_ = 0, originY_ = 0, cellW_ = 1, cellH_ = 1;
    std::size_t nx_ = 1, ny_ = 1;
    std::vector<std::size_t> cellStart_;
    std::vector<std::size_t> members_;
    std::vector<std::size_t> large_;
};

// Check 1. Literally: for every pair of vertices (i, j) of one parcel, i before j, a distance up
// to R writes vertex i. Here the vertices are swept in order of X, keeping those within R behind
// the sweep in a set ordered by Y, so that only vertices within R in both X and Y are compared;
// the comparison itself is the literal one.
void FindDuplicates(const ParcelDrawing& drawing, double radius, const ParcelCheckLimits& limits,
                    std::vector<std::string>& out) {
    // |dx| and |dy| exceed the computed distance by rounding at most, and by less than 1e-150 when
    // their squares underflow to 0: this window keeps every pair that the literal test can report.
    const double window = radius * (1 + 1e-12) + 1e-150;
    const double yWindow = window * (1 + 1e-9);
    constexpr double kInf = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> order;
    std::vector<std::size_t> closeLater;
    std::set<std::pair<double, std::size_t>> behind;  // (Y, vertex) of the vertices within R behind
    std::size_t total = 0;
    for (const ParcelRing& ring : drawing.parcels) {
        const ParcelVertex* v = drawing.vertices.data() + ring.first;
        order.resize(ring.count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return v[a].x < v[b].x; });
        closeLater.assign(ring.count, 0);
        behind.clear();
        std::size_t tail = 0;
        for (std::size_t p = 0; p < order.size(); ++p) {
            const std::size_t i = order[p];
            for (; tail < p && v[i].x - v[order[tail]].x > window; ++tail)
                behind.erase({v[order[tail]].y, order[tail]});
            // One step outwards covers the rounding of the bounds themselves.
            const double low = std::nextafter(v[i].y - yWindow, -kInf), high = std::nextafter(v[i].y + yWindow, kInf);
            for (auto it = behind.lower_bound({low, 0}); it != behind.end() && it->first <= high; ++it) {
                const std::size_t first = std::min(i, it->second), second = std::max(i, it->second);
                if (Distance(v[first], v[second]) <= radius) {
                    ++closeLater[first];
                    if (++total > limits.records) ThrowCapacity("界址重复点记录", limits.records);
                }
            }
            behind.insert({v[i].y, i});
        }
        for (std::size_t i = 0; i < ring.count; ++i)
            for (std::size_t k = 0; k < closeLater[i]; ++k) out.push_back(ParcelPointRecord(v[i]));
    }
}

struct CommonPoint {
    std::size_t inA = 0, inB = 0;  // vertex positions within each ring
};

struct NeighbourPair {
    std::size_t a = 0, b = 0;  // parcel indices, a < b
    std::vector<CommonPoint> common;
};

// The literal pair scan restricted to the vertices t of A that can matter: a common point lies in
// B's exact extents, the start of a crossing edge in B's rounded extents.
void ScanPair(const ParcelDrawing& drawing, std::size_t a, std::size_t b, const Extents& eb,
              const ParcelCheckLimits& limits, std::vector<CommonPoint>& common, std::vector<std::string>& crossings) {
    const ParcelRing& A = drawing.parcels[a];
    const ParcelRing& B = drawing.parcels[b];
    const ParcelVertex* va = drawing.vertices.data() + A.first;
    const ParcelVertex* vb = drawing.vertices.data() + B.first;
    for (std::size_t ti = 0; ti < A.count; ++ti) {
        const ParcelVertex& t = va[ti];
        const bool inExact = eb.exact.Contains(t), inRounded = eb.rounded.Contains(t);
        if (!inExact && !inRounded) continue;
        const ParcelVertex& t2 = va[ti + 1 == A.count ? 0 : ti + 1];
        for (std::size_t ui = 0; ui < B.count; ++ui) {
            const ParcelVertex& u = vb[ui];
            if (SamePoint(t, u)) {
                common.push_back({ti, ui});
                if (common.size() > limits.commonPoints)
                    throw InputError("第 " + CountText(a + 1) + " 宗与第 " + CountText(b + 1) + " 宗的公共点超过 " +
                                         CountText(limits.commonPoints) + " 个，超出本工具的容量，未写出任何日志",
                                     drawing.fileName, B.line);
            }
            if (!inRounded) continue;
            const ParcelVertex& u2 = vb[ui + 1 == B.count ? 0 : ui + 1];
            if (!(Distance(t, u) > kMeetingDistance && Distance(t2, u) > kMeetingDistance &&
                  Distance(t, u2) > kMeetingDistance && Distance(t2, u2) > kMeetingDistance))
                continue;
            const double d = (t2.x - t.x) * (u2.y - u.y) - (t2.y - t.y) * (u2.x - u.x);
            if (d == 0) continue;
            const double s = ((t.y - u.y) * (u2.x - u.x) - (t.x - u.x) * (u2.y - u.y)) / d;
            const double r = ((t.y - u.y) * (t2.x - t.x) - (t.x - u.x) * (t2.y - t.y)) / d;
            if (0 <= s && s <= 1 && 0 <= r && r <= 1) {
                crossings.push_back(ParcelLineCommand(t, t2));
                if (crossings.size() > limits.records) ThrowCapacity("交叉线段记录", limits.records);
            }
        }
    }
}

// Check 2: the shared stretch runs forward in A and backward in B; where the vertex after a
// common point in A is not the one before it in B, a vertex (or two) is missing in one of them.
void FindMissingPoints(const ParcelDrawing& drawing, const std::vector<NeighbourPair>& pairs,
                       const ParcelCheckLimits& limits, std::vector<std::string>& out) {
    auto add = [&](const ParcelVertex& p) {
        out.push_back(ParcelPointRecord(p));
        if (out.size() > limits.records) ThrowCapacity("宗地漏点记录", limits.records);
    };
    for (const NeighbourPair& pair : pairs) {
        const ParcelRing& A = drawing.parcels[pair.a];
        const ParcelRing& B = drawing.parcels[pair.b];
        const ParcelVertex* va = drawing.vertices.data() + A.first;
        const ParcelVertex* vb = drawing.vertices.data() + B.first;
        auto after = [&](std::size_t i, std::size_t k) -> const ParcelVertex& { return va[(i + k) % A.count]; };
        auto before = [&](std::size_t i, std::size_t k) -> const ParcelVertex& {
            return vb[(i + 3 * B.count - k) % B.count];
        };
        for (std::size_t c = 0; c + 1 < pair.common.size(); ++c) {
            const std::size_t a = pair.common[c].inA, b = pair.common[c].inB;
            const ParcelVertex &a1 = after(a, 1), &a2 = after(a, 2), &a3 = after(a, 3);
            const ParcelVertex &b1 = before(b, 1), &b2 = before(b, 2), &b3 = before(b, 3);
            if (SamePoint(a1, b1)) continue;
            if (SamePoint(a2, b1)) add(a1);
            if (SamePoint(a1, b2)) add(b1);
            if (!SamePoint(a2, b1) && SamePoint(a3, b1)) {
                add(a1);
                add(a2);
            }
            if (!SamePoint(a1, b2) && SamePoint(a1, b3)) {
                add(b1);
                add(b2);
            }
        }
    }
}

// A subclass marker: the exact line, as the value of a group 100 (a text value or a layer that
// happens to read "AcDbPolyline" is no polyline).
bool IsMarker(const DxfLineList& lines, std::size_t n, std::string_view marker) {
    return lines.Is(n, marker) && IsDxfGroupValue(lines, n, 100);
}

class ParcelReader {
public:
    ParcelReader(const DxfLineList& lines, const ParcelCheckLimits& limits, ParcelDrawing& drawing)
        : lines_(lines), limits_(limits), drawing_(drawing) {}

    // A lightweight polyline: its vertices are the pairs of groups 10 (X) and 20 (Y) between its
    // subclass marker and the end of the entity, whatever other groups stand among them (widths,
    // bulges, vertex ids, elevation, extrusion). A bulge makes the edge an arc; the check works on
    // the vertices, as the boundary points of the parcel are its vertices.
    void LwPolyline(std::size_t marker) {
        std::optional<double> stated;  // the vertex count of group 90
        std::size_t xLine = 0;         // value line of an X still waiting for its Y
        double x = 0;
        const std::size_t first = drawing_.vertices.size();
        DxfEntityGroups groups(lines_, marker + 1, drawing_.fileName);
        while (groups.Next()) {
            if (groups.Code() == 90 && !stated) {
                stated = NumberAt(lines_, groups.ValueLine(), drawing_.fileName);
            } else if (groups.Code() == 10) {
                if (xLine != 0) LoneX(xLine);
                xLine = groups.ValueLine();
                x = NumberAt(lines_, xLine, drawing_.fileName);
            } else if (groups.Code() == 20) {
                if (xLine == 0)
                    throw InputError("多段线的 Y 坐标（组码 20）前没有 X 坐标（组码 10）", drawing_.fileName,
                                     groups.ValueLine());
                Add(x, NumberAt(lines_, groups.ValueLine(), drawing_.fileName), marker);
                xLine = 0;
            }
        }
        // A polyline cut off by the capacity keeps the vertices read; the warning about the lines
        // left unread covers the rest.
        const bool cut = groups.RanOut() && lines_.UnreadLines() > 0;
        if (xLine != 0 && !cut) LoneX(xLine);
        // The stated count only describes the drawing; the pairs present are the vertices.
        const std::size_t found = drawing_.vertices.size() - first;
        if (stated && *stated != static_cast<double>(found) && !cut) {
            if (mismatches_++ == 0) {
                firstMismatch_ = marker;
                firstStated_ = *stated;
                firstFound_ = found;
            }
        }
    }

    // A vertex of an old-style polyline: its own groups 10 and 20.
    void Vertex2d(std::size_t marker, std::size_t polyline) {
        std::optional<double> x, y;
        DxfEntityGroups groups(lines_, marker + 1, drawing_.fileName);
        while (groups.Next()) {
            if (groups.Code() == 10 && !x) x = NumberAt(lines_, groups.ValueLine(), drawing_.fileName);
            if (groups.Code() == 20 && !y) y = NumberAt(lines_, groups.ValueLine(), drawing_.fileName);
        }
        if ((!x || !y) && groups.RanOut() && lines_.UnreadLines() > 0) return;  // cut off by the capacity
        if (!x || !y) throw InputError("多段线的顶点缺少 X 或 Y 坐标（组码 10、20）", drawing_.fileName, marker);
        Add(*x, *y, polyline);
    }

    void Finish() {
        if (mismatches_ == 0) return;
        drawing_.warnings.push_back(
            "有 " + CountText(mismatches_) +
            " 条多段线注明的顶点数（组码 90）与其顶点（组码 10、20）不符，已按实有的顶点检查；第一条在第 " +
            CountText(firstMismatch_) + " 行，注明 " + GeneralText(firstStated_) + " 个，实有 " +
            CountText(firstFound_) + " 个");
    }

private:
    void Add(double x, double y, std::size_t polyline) {
        if (drawing_.vertices.size() >= limits_.vertices)
            ThrowCapacity("界址点", limits_.vertices, drawing_.fileName, polyline);
        drawing_.vertices.push_back({x, y});
    }

    [[noreturn]] void LoneX(std::size_t line) const {
        throw InputError("多段线的顶点只有 X 坐标（组码 10），没有 Y 坐标（组码 20）", drawing_.fileName, line);
    }

    const DxfLineList& lines_;
    const ParcelCheckLimits& limits_;
    ParcelDrawing& drawing_;
    std::size_t mismatches_ = 0, firstMismatch_ = 0, firstFound_ = 0;
    double firstStated_ = 0;
};

}  // namespace

ParcelDrawing ReadParcels(const DxfLineList& lines, const ParcelCheckLimits& limits, const std::string& fileName) {
    ParcelDrawing drawing;
    drawing.fileName = fileName;
    std::vector<std::size_t> markers;
    double stated = 0;  // vertex counts where CASS writes them, right after the marker
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        const std::string_view line = lines.At(n);
        if ((line == kLwPolyline || line == kPolyline2d) && IsDxfGroupValue(lines, n, 100)) {
            markers.push_back(n);
            if (markers.size() > limits.markers) ThrowCapacity("多段线", limits.markers, fileName, n);
            if (line == kLwPolyline && lines.Is(n + 1, " 90"))
                stated += std::max(0.0, std::floor(NumberAt(lines, n + 2, fileName)));
        }
    }
    if (markers.empty()) throw InputError("图形中没有多段线（AcDbPolyline 或 AcDb2dPolyline），无法检查", fileName);

    // Reserving spares a second copy of the vertex list while it grows. The stated counts may be
    // wrong, so the reservation never goes beyond what the lines can hold: a vertex takes four.
    const double room = static_cast<double>(std::min(lines.size() / 4, limits.vertices));
    drawing.vertices.reserve(static_cast<std::size_t>(std::min(stated, room)));
    ParcelReader reader(lines, limits, drawing);
    for (std::size_t m = 0; m < markers.size(); ++m) {
        const std::size_t marker = markers[m];
        ParcelRing ring;
        ring.first = drawing.vertices.size();
        ring.line = marker;
        if (lines.Is(marker, kLwPolyline)) {
            reader.LwPolyline(marker);
        } else {
            // The vertices of an old-style polyline are entities of their own after its header,
            // up to the next polyline.
            const std::size_t blockEnd = m + 1 < markers.size() ? markers[m + 1] - 1 : lines.size();
            for (std::size_t n = marker + 1; n <= blockEnd; ++n)
                if (IsMarker(lines, n, kVertex2d)) reader.Vertex2d(n, marker);
        }
        ring.count = drawing.vertices.size() - ring.first;
        drawing.parcels.push_back(ring);
    }
    reader.Finish();
    return drawing;
}

ParcelFindings CheckParcelRings(const ParcelDrawing& drawing, double radius, const ParcelCheckLimits& limits) {
    ParcelFindings findings;
    FindDuplicates(drawing, radius, limits, findings.duplicates);

    const std::size_t count = drawing.parcels.size();
    std::vector<Extents> extents(count);
    std::vector<bool> present(count, false);
    for (std::size_t p = 0; p < count; ++p) {
        if (drawing.parcels[p].count == 0) continue;  // no vertex: nothing to share or cross
        extents[p] = ExtentsOf(drawing, drawing.parcels[p]);
        present[p] = true;
    }

    // The pairs in the literal scan's order (A ascending, then B ascending); only pairs where a
    // vertex of A lies in B's hull can find anything.
    const ParcelGrid grid(extents, present);
    std::vector<NeighbourPair> pairs;
    std::vector<std::size_t> seenBy(count, static_cast<std::size_t>(-1));
    std::vector<std::size_t> candidates;
    std::vector<CommonPoint> common;
    for (std::size_t a = 0; a < count; ++a) {
        if (!present[a]) continue;
        const Box& box = extents[a].exact;
        candidates.clear();
        grid.ForEachNear(box, [&](std::size_t b) {
            if (b <= a || seenBy[b] == a) return;
            seenBy[b] = a;
            if (box.Overlaps(extents[b].hull)) candidates.push_back(b);
        });
        std::sort(candidates.begin(), candidates.end());
        for (std::size_t b : candidates) {
            common.clear();
            ScanPair(drawing, a, b, extents[b], limits, common, findings.crossings);
            if (common.size() < 2) continue;
            pairs.push_back({a, b, common});
            if (pairs.size() > limits.pairs)
                ThrowCapacity("有两个以上公共点的相邻宗地对", limits.pairs, drawing.fileName, drawing.parcels[b].line);
        }
    }
    FindMissingPoints(drawing, pairs, limits, findings.missing);
    return findings;
}

ParcelCheckResult CheckParcels(const DxfLineList& lines, double radius, const std::string& fileName,
                               const ParcelCheckLimits& limits) {
    ParcelCheckResult result;
    if (lines.UnreadLines() > 0) {
        result.warnings.push_back("文件超过 " + CountText(lines.size()) + " 行，其后的 " +
                                  CountText(lines.UnreadLines()) + " 行未读取，也未检查");
        result.inputLeftUnread = true;
    }
    const ParcelDrawing drawing = ReadParcels(lines, limits, fileName);
    result.warnings.insert(result.warnings.end(), drawing.warnings.begin(), drawing.warnings.end());
    result.parcelCount = drawing.parcels.size();
    result.findings = CheckParcelRings(drawing, radius, limits);
    result.reports = ParcelCheckLogs(result.findings);
    return result;
}

std::string ParcelPointRecord(const ParcelVertex& point) {
    return "((\"X\"" + FixedText(point.x, "0.000") + ")(\"Y\"" + FixedText(point.y, "0.000") + "))";
}

std::string ParcelLineCommand(const ParcelVertex& from, const ParcelVertex& to) {
    return "LINE " + FixedText(from.x, "0.000") + "," + FixedText(from.y, "0.000") + " " + FixedText(to.x, "0.000") +
           "," + FixedText(to.y, "0.000");
}

const std::vector<std::string>& ParcelCheckLogNames() {
    static const std::vector<std::string> names = {"宗地重复点.txt", "宗地漏点.txt", "宗地交叉.scr"};
    return names;
}

std::vector<NamedOutput> ParcelCheckLogs(const ParcelFindings& findings) {
    const auto& names = ParcelCheckLogNames();
    std::vector<NamedOutput> logs;
    if (!findings.duplicates.empty()) logs.push_back({names[0], findings.duplicates});
    if (!findings.missing.empty()) logs.push_back({names[1], findings.missing});
    if (!findings.crossings.empty()) {
        // An empty line after each LINE command ends the command in an AutoCAD script.
        NamedOutput script{names[2], {}};
        for (const auto& command : findings.crossings) {
            script.lines.push_back(command);
            script.lines.emplace_back();
        }
        logs.push_back(std::move(script));
    }
    return logs;
}

std::string ParcelCheckMessage(const ParcelCheckResult& result, std::string_view folder) {
    return "完毕！共发现宗地 " + CountText(result.parcelCount) + " 宗，发现宗地漏点 " +
           CountText(result.findings.missing.size()) + " 个，宗地重复点 " +
           CountText(result.findings.duplicates.size()) + " 个，交叉线段 " +
           CountText(result.findings.crossings.size()) + " 条，具体位置信息已发送至“" + std::string(folder) +
           "”文件夹下，请按照提示修改图形！";
}

}  // namespace zelkano
