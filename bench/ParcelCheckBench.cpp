// The parcel boundary check at the window's limit of 9999 parcels: a cadastral map of square
// parcels in a grid, every seventh with an extra vertex on its eastern edge that the neighbour
// lacks, every thirteenth pushed across its northern neighbour. The indexed check against the
// literal scan that compares every parcel with every other (run once: it takes seconds).
// A map this size has about 20000 neighbouring pairs, more than the check's capacity of 9999
// pairs, so the limits are lifted here to time the scan itself.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "../tests/core/drawing/LiteralParcelCheck.hpp"
#include "core/drawing/ParcelCheck.hpp"

namespace zelkano {
namespace {

ParcelDrawing GridMap(int parcels) {
    int columns = 1;
    while (columns * columns < parcels) ++columns;
    ParcelDrawing drawing;
    const double x0 = 512300.5, y0 = 3401200.5, size = 10;
    for (int p = 0; p < parcels; ++p) {
        const int i = p % columns, j = p / columns;
        const double x = x0 + i * size, y = y0 + j * size;
        std::vector<ParcelVertex> ring = {{x, y}, {x + size, y}};
        if (p % 7 == 3) ring.push_back({x + size, y + size / 2});
        const double top = p % 13 == 5 ? y + size + 2.5 : y + size;
        ring.push_back({x + size, top});
        ring.push_back({x, top});
        drawing.parcels.push_back({drawing.vertices.size(), ring.size(), 0});
        drawing.vertices.insert(drawing.vertices.end(), ring.begin(), ring.end());
    }
    return drawing;
}

ParcelCheckLimits Unlimited() {
    ParcelCheckLimits limits;
    limits.pairs = limits.records = limits.commonPoints = SIZE_MAX;
    return limits;
}

// The same map as a CASS drawing: one lightweight polyline a parcel, the layout that CASS writes.
std::string GridMapDxf(int parcels) {
    const ParcelDrawing drawing = GridMap(parcels);
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const ParcelRing& ring : drawing.parcels) {
        text += "  0\r\nLWPOLYLINE\r\n  5\r\n2F1\r\n100\r\nAcDbEntity\r\n  8\r\nZDX\r\n100\r\nAcDbPolyline\r\n 90\r\n" +
                std::to_string(ring.count) + "\r\n 70\r\n     1\r\n 43\r\n0.0\r\n";
        for (std::size_t k = 0; k < ring.count; ++k) {
            const ParcelVertex& v = drawing.vertices[ring.first + k];
            text += " 10\r\n" + std::to_string(v.x) + "\r\n 20\r\n" + std::to_string(v.y) + "\r\n";
        }
    }
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

void BM_ParcelRead(benchmark::State& state) {
    const ParcelCheckLimits limits;
    const DxfLineList lines(GridMapDxf(static_cast<int>(state.range(0))), limits.lines);
    std::size_t vertices = 0;
    for (auto _ : state) {
        const ParcelDrawing drawing = ReadParcels(lines, limits, "map.dxf");
        vertices = drawing.vertices.size();
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_ParcelRead)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_ParcelCheckIndexed(benchmark::State& state) {
    const ParcelDrawing drawing = GridMap(static_cast<int>(state.range(0)));
    const ParcelCheckLimits limits = Unlimited();
    std::size_t records = 0;
    for (auto _ : state) {
        const ParcelFindings findings = CheckParcelRings(drawing, 0.05, limits);
        records = findings.missing.size() + findings.crossings.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ParcelCheckIndexed)->Arg(999)->Arg(9999)->Unit(benchmark::kMillisecond);

void BM_ParcelCheckLiteral(benchmark::State& state) {
    const ParcelDrawing drawing = GridMap(static_cast<int>(state.range(0)));
    std::size_t records = 0;
    for (auto _ : state) {
        const ParcelFindings findings = literal::CheckParcelRings(drawing, 0.05);
        records = findings.missing.size() + findings.crossings.size();
        benchmark::DoNotOptimize(records);
    }
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(BM_ParcelCheckLiteral)->Arg(999)->Arg(9999)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelkano
