#include "core/cadastre/PointGrid.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zelkano {
namespace {

struct Extent {
    double low = 0, high = 0, largest = 0;
};
Extent ExtentOf(std::span<const double> values) {
    Extent e;
    if (values.empty()) return e;
    e.low = e.high = values[0];
    for (double v : values) {
        e.low = std::min(e.low, v);
        e.high = std::max(e.high, v);
    }
    e.largest = std::max(std::fabs(e.low), std::fabs(e.high));
    return e;
}

// Twice the tolerance and a margin: a point then reaches at most 1/2.002 of a cell each way, so
// its neighbourhood never leaves its own cell and the nearer neighbour, even with the rounding of
// value / width (relative error ~1e-16 on quotients below 1e9).
double CellWidth(const Extent& e, double tolerance, double sparse) {
    return std::max({2.002 * tolerance, 2.002 * e.largest * 1e-9, std::min(sparse, 20.02 * tolerance), 1e-300});
}

// The cell of a value, and the neighbour within `reach` (tolerance / width) of it. The quotients
// are below about 5e8 (the width is at least 2e-9 of the largest value), so their rounding error
// stays below 1e-7; the margin of 1e-6 covers it.
struct CellPlace {
    std::int64_t cell;
    std::int8_t towards;
};
CellPlace PlaceOf(double value, double width, double reach) {
    const double q = value / width;
    const double c = std::floor(q);
    const double f = q - c;
    const std::int8_t towards = f <= reach + 1e-6 ? -1 : f >= 1 - reach - 1e-6 ? 1 : 0;
    return {static_cast<std::int64_t>(std::clamp(c, -4e18, 4e18)), towards};
}

}  // namespace

PointGrid::PointGrid(std::span<const double> y, std::span<const double> x, double toleranceY, double toleranceX) {
    const std::size_t n = y.size();
    const Extent ey = ExtentOf(y), ex = ExtentOf(x);
    // Cells of about one point where the points are sparse (a square cell per point of the extent).
    const double area = (ey.high - ey.low) * (ex.high - ex.low);
    const double sparse = n > 0 && std::isfinite(area) && area > 0 ? std::sqrt(area / static_cast<double>(n)) : 0;
    const double widthY = CellWidth(ey, toleranceY, sparse), widthX = CellWidth(ex, toleranceX, sparse);
    const double reachY = toleranceY / widthY, reachX = toleranceX / widthX;
    cellOfPoint_.resize(n);
    towardsY_.resize(n);
    towardsX_.resize(n);
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * n)), kNone);
    mask_ = slots_.size() - 1;
    std::vector<std::uint32_t> counts;
    for (std::size_t i = 0; i < n; ++i) {
        const CellPlace py = PlaceOf(y[i], widthY, reachY), px = PlaceOf(x[i], widthX, reachX);
        towardsY_[i] = py.towards;
        towardsX_[i] = px.towards;
        std::uint32_t& slot = slots_[SlotOf(py.cell, px.cell)];
        if (slot == kNone) {
            slot = static_cast<std::uint32_t>(cells_.size());
            cells_.push_back({py.cell, px.cell});
            counts.push_back(0);
        }
        cellOfPoint_[i] = slot;
        ++counts[slot];
    }
    start_.assign(counts.size() + 1, 0);
    for (std::size_t c = 0; c < counts.size(); ++c) start_[c + 1] = start_[c] + counts[c];
    members_.resize(n);
    memberY_.resize(n);
    memberX_.resize(n);
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = fill[cellOfPoint_[i]]++;
        members_[k] = static_cast<std::uint32_t>(i);
        memberY_[k] = y[i];
        memberX_[k] = x[i];
    }
}

std::size_t PointGrid::SlotOf(std::int64_t cy, std::int64_t cx) const {
    std::uint64_t h =
        static_cast<std::uint64_t>(cy) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cx) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    std::size_t s = static_cast<std::size_t>(h) & mask_;
    while (slots_[s] != kNone && (cells_[slots_[s]].cy != cy || cells_[slots_[s]].cx != cx)) s = (s + 1) & mask_;
    return s;
}

std::uint32_t PointGrid::Find(std::int64_t cy, std::int64_t cx) const { return slots_[SlotOf(cy, cx)]; }

}  // namespace zelkano
