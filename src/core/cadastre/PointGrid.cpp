#include "core/cadastre/PointGrid.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

namespace zelkano {
namespace {

double CellWidth(std::span<const double> values, double tolerance) {
    double largest = 0;
    for (double v : values) largest = std::max(largest, std::fabs(v));
    return 1.001 * std::max({tolerance, largest * 1e-9, 1e-300});
}

std::int64_t CellOf(double value, double width) {
    const double c = std::floor(value / width);
    return static_cast<std::int64_t>(std::clamp(c, -4e18, 4e18));
}

}  // namespace

PointGrid::PointGrid(std::span<const double> y, std::span<const double> x, double toleranceY, double toleranceX) {
    const std::size_t n = y.size();
    const double widthY = CellWidth(y, toleranceY), widthX = CellWidth(x, toleranceX);
    cellY_.resize(n);
    cellX_.resize(n);
    slots_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * n)), Slot{});
    mask_ = slots_.size() - 1;
    std::vector<std::uint32_t> cellOfPoint(n);
    std::vector<std::uint32_t> counts;
    for (std::size_t i = 0; i < n; ++i) {
        cellY_[i] = CellOf(y[i], widthY);
        cellX_[i] = CellOf(x[i], widthX);
        Slot& slot = slots_[SlotOf(cellY_[i], cellX_[i])];
        if (slot.cell == kNone) {
            slot = {cellY_[i], cellX_[i], static_cast<std::uint32_t>(counts.size())};
            counts.push_back(0);
        }
        cellOfPoint[i] = slot.cell;
        ++counts[slot.cell];
    }
    start_.assign(counts.size() + 1, 0);
    for (std::size_t c = 0; c < counts.size(); ++c) start_[c + 1] = start_[c] + counts[c];
    members_.resize(n);
    std::vector<std::uint32_t> fill(start_.begin(), start_.end() - 1);
    for (std::size_t i = 0; i < n; ++i) members_[fill[cellOfPoint[i]]++] = static_cast<std::uint32_t>(i);
}

std::size_t PointGrid::SlotOf(std::int64_t cy, std::int64_t cx) const {
    std::uint64_t h = static_cast<std::uint64_t>(cy) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(cx) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    std::size_t s = static_cast<std::size_t>(h) & mask_;
    while (slots_[s].cell != kNone && (slots_[s].cy != cy || slots_[s].cx != cx)) s = (s + 1) & mask_;
    return s;
}

std::uint32_t PointGrid::Find(std::int64_t cy, std::int64_t cx) const { return slots_[SlotOf(cy, cx)].cell; }

}  // namespace zelkano
