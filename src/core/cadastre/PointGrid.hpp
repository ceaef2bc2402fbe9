#pragma once
// A uniform grid over plane points for the tolerance searches of the duplicate-point tools: every
// pair of points whose coordinate differences lie within the tolerances falls into the same or
// neighbouring cells, so a search looks at nine cells instead of the whole table.
//
// The cells are a little wider than the tolerances (and never narrower than a billionth of the
// largest coordinate), so that the rounding of coordinate / cell width can never put two points
// within tolerance two cells apart: the search stays exact, whatever the tolerances and
// coordinates. Points are listed per cell in ascending index order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zelkano {

class PointGrid {
public:
    // toleranceY, toleranceX: the largest |ΔY| and |ΔX| that a search must find (≥ 0).
    PointGrid(std::span<const double> y, std::span<const double> x, double toleranceY, double toleranceX);

    // Calls visit(j) for every point j in the cell of point i and its eight neighbours: a superset
    // of the points within the tolerances of i (i itself included), cell by cell, each cell's
    // points in ascending order.
    template <class Visit>
    void ForNeighbours(std::size_t i, Visit&& visit) const {
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                const std::uint32_t cell = Find(cellY_[i] + dy, cellX_[i] + dx);
                if (cell == kNone) continue;
                for (std::uint32_t k = start_[cell]; k < start_[cell + 1]; ++k) visit(std::size_t{members_[k]});
            }
        }
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Slot {
        std::int64_t cy, cx;
        std::uint32_t cell = kNone;
    };
    std::uint32_t Find(std::int64_t cy, std::int64_t cx) const;
    std::size_t SlotOf(std::int64_t cy, std::int64_t cx) const;

    std::vector<std::int64_t> cellY_, cellX_;  // cell of each point
    std::vector<Slot> slots_;                  // open addressing: cell coordinates → cell number
    std::size_t mask_ = 0;
    std::vector<std::uint32_t> start_;    // start_[c] … start_[c + 1]: the members of cell c
    std::vector<std::uint32_t> members_;  // point indices, by cell, ascending within a cell
};

}  // namespace zelkano
