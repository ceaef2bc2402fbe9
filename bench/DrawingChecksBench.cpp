// The dangling-point check on a drawing of 100000 entities (a town of square building outlines,
// each drawn as four lines that meet at their corners, every ninth with one corner left open),
// through the grid and, for a tenth of the size, by the literal comparison of every end with every
// segment. And the village-name check: 100000 names on a 1000000-line drawing against 100000
// correct names.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/core/drawing/LiteralDanglingCheck.hpp"
#include "core/drawing/DrawingChecks.hpp"

namespace zelkano {
namespace {

Linework Town(int entities) {
    Linework work;
    int columns = 1;
    while (columns * columns * 4 < entities) ++columns;
    for (int e = 0; e < entities; ++e) {
        const int house = e / 4, side = e % 4;
        const double x = 512300 + (house % columns) * 15.0, y = 3400000 + (house / columns) * 15.0;
        const DrawingPoint corners[] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
        DrawingPoint a = corners[side], b = corners[(side + 1) % 4];
        if (house % 9 == 0 && side == 3) b.y += 0.5;  // an outline left open at one corner
        LineworkEntity entity;
        entity.first = work.vertices.size();
        entity.count = 2;
        work.vertices.push_back(a);
        work.vertices.push_back(b);
        work.entities.push_back(entity);
    }
    return work;
}

void BM_DanglingGrid(benchmark::State& state) {
    const Linework work = Town(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DanglingEnds(work, 0.001));
}
BENCHMARK(BM_DanglingGrid)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_DanglingLiteral(benchmark::State& state) {
    const Linework work = Town(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LiteralDanglingEnds(work, 0.001));
}
BENCHMARK(BM_DanglingLiteral)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_VillageNames(benchmark::State& state) {
    std::string drawing, correct;
    for (int i = 0; i < 100000; ++i) {
        const std::string name = "village " + std::to_string(i % 50000) + (i % 7 == 0 ? " wrong" : "");
        drawing +=
            "  8\r\nVILLAGES\r\n100\r\nAcDbText\r\n 10\r\n1.0\r\n 20\r\n2.0\r\n 40\r\n3.0\r\n  1\r\n" + name + "\r\n";
        correct += "village " + std::to_string(i) + "\r\n";
    }
    const DxfLineList lines(drawing, kVillageMaxLines);
    const LineList names(correct);
    VillageOptions options;
    options.layer = "VILLAGES";
    options.offset = 10;
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckVillageNames(lines, names, options, TextEncoding::Utf8, "a.dxf", "names.txt"));
}
BENCHMARK(BM_VillageNames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelkano
