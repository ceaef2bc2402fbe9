#pragma once
// A uniform grid over plane points for the tolerance searches of the duplicate-point tools. The
// cells are at least twice as wide as the tolerances, so the points within tolerance of a point
// lie in its own cell and at most the one neighbour towards which the point sits in each
// direction: at most four cells to look at instead of the whole table, and only its own cell for
// a point further than the tolerance from the cell's edges.
//
// The cells are a little wider than that (and never narrower than a billionth of the largest
// coordinate), so that the rounding of coordinate / cell width cannot hide a neighbour: the search
// stays exact, whatever the tolerances and coordinates. Where the points are sparse the cells grow
// towards one point each, which keeps the cell table small, but never beyond ten times the
// tolerance: a cell then holds few points that are not within tolerance of each other, so the work
// stays proportional to the points and the pairs found, however the points cluster. Points are listed per cell in
// ascending index order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zelkano {

class PointGrid {
public:
    // toleranceY, toleranceX: the largest |ΔY| and |ΔX| that a search must find (≥ 0).
    PointGrid(std::span<const double> y, std::span<const double> x, double toleranceY, double toleranceX);

    // Calls visit(j, yj, xj) for every point j in the cells around point i (its own cell, and those
    // of the up to three neighbours within its reach): a superset of the
    // points within the tolerances of i (i itself included), cell by cell, each cell's points in
    // ascending order. The coordinates come from the grid's own copy, kept in cell order.
    template <class Visit>
    void ForNeighbours(std::size_t i, Visit&& visit) const {
        VisitCell(cellOfPoint_[i], visit);
        const std::int64_t cy = cells_[cellOfPoint_[i]].cy, cx = cells_[cellOfPoint_[i]].cx;
        if (towardsY_[i]) VisitCell(Find(cy + towardsY_[i], cx), visit);
        if (towardsX_[i]) VisitCell(Find(cy, cx + towardsX_[i]), visit);
        if (towardsY_[i] && towardsX_[i]) VisitCell(Find(cy + towardsY_[i], cx + towardsX_[i]), visit);
    }

    // True when found(j, yj, xj) holds for some point j < i among those ForNeighbours visits; stops
    // at the first.
    template <class Found>
    bool AnyEarlierNeighbour(std::size_t i, Found&& found) const {
        auto cellHas = [&](std::uint32_t cell) {
            if (cell == kNone) return false;
            for (std::uint32_t k = start_[cell]; k < start_[cell + 1] && members_[k] < i; ++k)
                if (found(std::size_t{members_[k]}, memberY_[k], memberX_[k])) return true;
            return false;
        };
        if (cellHas(cellOfPoint_[i])) return true;
        const std::int64_t cy = cells_[cellOfPoint_[i]].cy, cx = cells_[cellOfPoint_[i]].cx;
        if (towardsY_[i] && cellHas(Find(cy + towardsY_[i], cx))) return true;
        if (towardsX_[i] && cellHas(Find(cy, cx + towardsX_[i]))) return true;
        return towardsY_[i] && towardsX_[i] && cellHas(Find(cy + towardsY_[i], cx + towardsX_[i]));
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    template <class Visit>
    void VisitCell(std::uint32_t cell, Visit& visit) const {
        if (cell == kNone) return;
        for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k)
            visit(std::size_t{members_[k]}, memberY_[k], memberX_[k]);
    }
    struct CellCoords {
        std::int64_t cy, cx;
    };
    std::uint32_t Find(std::int64_t cy, std::int64_t cx) const;
    std::size_t SlotOf(std::int64_t cy, std::int64_t cx) const;

    std::vector<std::uint32_t> cellOfPoint_;
    // -1 or +1 when the point lies within reach of the lower or upper neighbour cell, else 0.
    std::vector<std::int8_t> towardsY_, towardsX_;
    std::vector<std::uint32_t> slots_;  // open addressing: cell coordinates → cell number
    std::vector<CellCoords> cells_;     // coordinates of each cell
    std::size_t mask_ = 0;
    std::vector<std::uint32_t> start_;    // start_[c] … start_[c + 1]: the members of cell c
    std::vector<std::uint32_t> members_;  // point indices, by cell, ascending within a cell
    std::vector<double> memberY_, memberX_;
};

}  // namespace zelkano
