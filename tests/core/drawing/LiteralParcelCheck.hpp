#pragma once
// The parcel boundary check as it was always done: every vertex pair of a parcel for duplicates,
// then every pair of parcels, every vertex of one against every vertex of the other. Slow
// (quadratic in the parcels and in the vertices) and obviously right; the indexed check must
// write exactly its records in exactly its order. Capacities are not modelled here.
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/common/NumberText.hpp"
#include "core/drawing/ParcelCheck.hpp"

namespace zelkano::literal {

// Reading the parcels at fixed places, as drawings in the layout that CASS writes were always
// read: a lightweight polyline ("AcDbPolyline" followed by " 90") has its vertex count on the line
// after " 90" and vertex k at lines +4k+4 (X) and +4k+6 (Y), groups 70 and 43 coming first; an
// old-style polyline takes X and Y two and four lines below every "AcDb2dVertex" up to the next
// polyline. Only right for that layout; the reader by group code must give the same there.
inline ParcelDrawing ReadParcels(const DxfLineList& lines) {
    ParcelDrawing d;
    std::vector<std::size_t> markers;
    for (std::size_t n = 1; n <= lines.size(); ++n)
        if (lines.Is(n, "AcDbPolyline") || lines.Is(n, "AcDb2dPolyline")) markers.push_back(n);
    for (std::size_t m = 0; m < markers.size(); ++m) {
        const std::size_t l = markers[m], end = m + 1 < markers.size() ? markers[m + 1] - 1 : lines.size();
        ParcelRing ring{d.vertices.size(), 0, l};
        if (lines.Is(l, "AcDbPolyline")) {
            if (!lines.Is(l + 1, " 90")) continue;
            const auto count = static_cast<std::size_t>(LeadingNumber(lines.At(l + 2)));
            for (std::size_t k = 1; k <= count; ++k)
                d.vertices.push_back({LeadingNumber(lines.At(l + 4 * k + 4)), LeadingNumber(lines.At(l + 4 * k + 6))});
        } else {
            for (std::size_t n = l + 1; n <= end; ++n)
                if (lines.Is(n, "AcDb2dVertex"))
                    d.vertices.push_back({LeadingNumber(lines.At(n + 2)), LeadingNumber(lines.At(n + 4))});
        }
        ring.count = d.vertices.size() - ring.first;
        d.parcels.push_back(ring);
    }
    return d;
}

inline ParcelFindings CheckParcelRings(const ParcelDrawing& d, double radius) {
    ParcelFindings out;
    const auto& P = d.parcels;
    auto V = [&](std::size_t parcel, std::size_t k) -> const ParcelVertex& {
        return d.vertices[P[parcel].first + k % P[parcel].count];
    };
    auto dist = [](const ParcelVertex& a, const ParcelVertex& b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
    };
    auto same = [](const ParcelVertex& a, const ParcelVertex& b) { return a.x == b.x && a.y == b.y; };

    // Step 3
    for (std::size_t p = 0; p < P.size(); ++p)
        for (std::size_t i = 0; i < P[p].count; ++i)
            for (std::size_t j = i + 1; j < P[p].count; ++j)
                if (dist(V(p, i), V(p, j)) <= radius) out.duplicates.push_back(ParcelPointRecord(V(p, i)));

    // Step 4: extremes rounded half to even
    struct Ext {
        double minX, maxX, minY, maxY;
    };
    std::vector<Ext> ext(P.size(), Ext{0, 0, 0, 0});
    for (std::size_t p = 0; p < P.size(); ++p) {
        if (P[p].count == 0) continue;
        Ext e{V(p, 0).x, V(p, 0).x, V(p, 0).y, V(p, 0).y};
        for (std::size_t i = 1; i < P[p].count; ++i) {
            e.minX = std::min(e.minX, V(p, i).x);
            e.maxX = std::max(e.maxX, V(p, i).x);
            e.minY = std::min(e.minY, V(p, i).y);
            e.maxY = std::max(e.maxY, V(p, i).y);
        }
        ext[p] = {std::nearbyint(e.minX), std::nearbyint(e.maxX), std::nearbyint(e.minY), std::nearbyint(e.maxY)};
    }

    // Step 5
    struct Pair {
        std::size_t a, b;
        std::vector<std::pair<std::size_t, std::size_t>> common;
    };
    std::vector<Pair> pairs;
    for (std::size_t a = 0; a + 1 < P.size(); ++a)
        for (std::size_t b = a + 1; b < P.size(); ++b) {
            Pair pair{a, b, {}};
            for (std::size_t t = 0; t < P[a].count; ++t)
                for (std::size_t u = 0; u < P[b].count; ++u) {
                    const auto &T = V(a, t), &T2 = V(a, t + 1), &U = V(b, u), &U2 = V(b, u + 1);
                    if (same(T, U)) pair.common.push_back({t, u});
                    if (dist(T, U) > 0.01 && dist(T2, U) > 0.01 && dist(T, U2) > 0.01 && dist(T2, U2) > 0.01) {
                        const Ext& e = ext[b];
                        if (e.minX <= T.x && T.x <= e.maxX && e.minY <= T.y && T.y <= e.maxY) {
                            const double D = (T2.x - T.x) * (U2.y - U.y) - (T2.y - T.y) * (U2.x - U.x);
                            if (D != 0) {
                                const double s = ((T.y - U.y) * (U2.x - U.x) - (T.x - U.x) * (U2.y - U.y)) / D;
                                const double r = ((T.y - U.y) * (T2.x - T.x) - (T.x - U.x) * (T2.y - T.y)) / D;
                                if (0 <= s && s <= 1 && 0 <= r && r <= 1)
                                    out.crossings.push_back(ParcelLineCommand(T, T2));
                            }
                        }
                    }
                }
            if (pair.common.size() >= 2) pairs.push_back(pair);
        }

    // Step 6
    for (const auto& pair : pairs) {
        const std::size_t nB = P[pair.b].count;
        for (std::size_t c = 0; c + 1 < pair.common.size(); ++c) {
            const auto [a, b] = pair.common[c];
            const auto &a1 = V(pair.a, a + 1), &a2 = V(pair.a, a + 2), &a3 = V(pair.a, a + 3);
            const auto &b1 = V(pair.b, b + nB - 1), &b2 = V(pair.b, b + 2 * nB - 2), &b3 = V(pair.b, b + 3 * nB - 3);
            if (same(a1, b1)) continue;
            if (same(a2, b1)) out.missing.push_back(ParcelPointRecord(a1));
            if (same(a1, b2)) out.missing.push_back(ParcelPointRecord(b1));
            if (!same(a2, b1) && same(a3, b1)) {
                out.missing.push_back(ParcelPointRecord(a1));
                out.missing.push_back(ParcelPointRecord(a2));
            }
            if (!same(a1, b2) && same(a1, b3)) {
                out.missing.push_back(ParcelPointRecord(b1));
                out.missing.push_back(ParcelPointRecord(b2));
            }
        }
    }
    return out;
}

}  // namespace zelkano::literal
