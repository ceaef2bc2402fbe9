#pragma once
// The pairings by their literal steps, the oracles of the grid versions: every point against
// every label, every symbol against every label in every pass.
#include <algorithm>
#include <tuple>
#include <vector>

#include "core/drawing/ElevationMerge.hpp"
#include "core/drawing/PointExtraction.hpp"

namespace zelkano {

// Repeatedly takes the closest free point-label pair within the radius (equal distances: the
// earlier point, then the earlier label).
inline std::vector<long long> LiteralPlotPairing(const std::vector<PlotPoint>& points,
                                                 const std::vector<PlotLabel>& labels, double radius) {
    std::vector<long long> paired(points.size(), -1);
    std::vector<bool> used(labels.size(), false);
    for (;;) {
        bool found = false;
        std::tuple<double, std::size_t, std::size_t> best{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (paired[i] >= 0) continue;
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (used[j]) continue;
                const double d = PlotDistance(points[i].x, points[i].y, labels[j].x, labels[j].y);
                if (!(d < radius)) continue;
                const std::tuple<double, std::size_t, std::size_t> pair{d, i, j};
                if (!found || pair < best) best = pair;
                found = true;
            }
        }
        if (!found) return paired;
        paired[std::get<1>(best)] = static_cast<long long>(std::get<2>(best));
        used[std::get<2>(best)] = true;
    }
}

inline std::vector<MergePair> LiteralMerge(const std::vector<MergePoint>& blocks,
                                           const std::vector<MergePoint>& texts) {
    std::vector<MergePair> pairs;
    std::vector<bool> blockUsed(blocks.size(), false), textUsed(texts.size(), false);
    for (int pass = 0; pass < kMergePasses; ++pass) {
        const double r = MergeRadius(pass);
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            if (blockUsed[b]) continue;
            bool merged = false;
            for (std::size_t t = 0; t < texts.size(); ++t) {
                if (textUsed[t] || !(MergeDistance(blocks[b], texts[t]) < r)) continue;
                pairs.push_back({b, t});
                textUsed[t] = true;
                merged = true;
            }
            if (merged) blockUsed[b] = true;
        }
    }
    return pairs;
}

}  // namespace zelkano
