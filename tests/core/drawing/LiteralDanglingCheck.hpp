#pragma once
// The dangling-point check as its rule reads, comparing every end with every segment of every other
// entity: the oracle for the grid-indexed check (tests) and its yardstick (bench).
#include <cmath>
#include <vector>

#include "core/drawing/DrawingChecks.hpp"

namespace zelkano {

inline std::vector<DrawingPoint> LiteralDanglingEnds(const Linework& work, double tolerance) {
    const auto touchesOther = [&](const DrawingPoint& p, std::size_t self) {
        for (std::size_t f = 0; f < work.entities.size(); ++f) {
            if (f == self) continue;
            const LineworkEntity& other = work.entities[f];
            const DrawingPoint* v = work.VerticesOf(other);
            if (other.count == 1 && SegmentDistance(p, v[0], v[0]) <= tolerance) return true;
            for (std::size_t i = 1; i < other.count; ++i)
                if (SegmentDistance(p, v[i - 1], v[i]) <= tolerance) return true;
            if (other.closed && other.count > 2 && SegmentDistance(p, v[other.count - 1], v[0]) <= tolerance)
                return true;
        }
        return false;
    };
    std::vector<DrawingPoint> dangling;
    for (std::size_t e = 0; e < work.entities.size(); ++e) {
        const LineworkEntity& entity = work.entities[e];
        if (entity.count == 0) continue;
        const DrawingPoint* v = work.VerticesOf(entity);
        const DrawingPoint first = v[0], last = v[entity.count - 1];
        if (entity.IsPolyline() && (entity.closed || std::hypot(last.x - first.x, last.y - first.y) <= tolerance))
            continue;
        for (const DrawingPoint& end : {first, last})
            if (!touchesOther(end, e)) dangling.push_back(end);
    }
    return dangling;
}

}  // namespace zelkano
