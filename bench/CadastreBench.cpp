// The cadastral tools at the capacities of their tables: a block of 100000 lab points and 5000
// parcels, and DAT files of 1000000 points. Comparing every pair would grow with the square of the
// size; these runs show that the searches grow about linearly (see also bench/dat-duplicates-vs-sort.sh).
#include <benchmark/benchmark.h>

#include <random>

#include "core/cadastre/BlockProcess.hpp"
#include "core/cadastre/CadastralSort.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/NumberText.hpp"

namespace {

using namespace zelkano;

// A million survey points over about 1 km², one in twenty repeated within a few centimetres.
const std::string& MillionPointDat() {
    static const std::string text = [] {
        std::mt19937 random(1);
        std::uniform_real_distribution<double> spread(0, 1000), jitter(-0.03, 0.03);
        std::string t;
        t.reserve(45'000'000);
        double y = 0, x = 0;
        for (int i = 1; i <= 1'000'000; ++i) {
            if (i % 20 != 0) {
                y = 3'512'000 + spread(random);
                x = 512'000 + spread(random);
            }
            t += std::to_string(i) + ",," + FixedText(y + (i % 20 == 0 ? jitter(random) : 0), "0.000") + "," +
                 FixedText(x, "0.000") + ",452.756\r\n";
        }
        return t;
    }();
    return text;
}

void BM_DatDedupe50mm(benchmark::State& state) {
    const std::string& text = MillionPointDat();
    for (auto _ : state) benchmark::DoNotOptimize(DatDedupe(text, "a.dat", 50).count);
}
BENCHMARK(BM_DatDedupe50mm)->Unit(benchmark::kMillisecond);

void BM_DatDuplicatesRadius(benchmark::State& state) {
    const LineList lines{std::string(MillionPointDat())};
    for (auto _ : state)
        benchmark::DoNotOptimize(DatDuplicates(lines, "a.dat", {DuplicateMethod::Radius, 0.05, 0, 0}).count);
}
BENCHMARK(BM_DatDuplicatesRadius)->Unit(benchmark::kMillisecond);

void BM_ReadDatItemsMillion(benchmark::State& state) {
    const std::string& text = MillionPointDat();
    for (auto _ : state) benchmark::DoNotOptimize(ReadDatItems(text, 1'000'000).records.size());
}
BENCHMARK(BM_ReadDatItemsMillion)->Unit(benchmark::kMillisecond);

// A block at capacity: 5000 square parcels of 20 vertices each on a 100 × 50 grid (100000 vertex
// lines; the neighbours share their sides, vertices every 2 m), and 100000 lab points: every
// vertex position once, then filler points away from the parcels.
struct Block {
    LineList lab, line, boundary;
};
const Block& CapacityBlock() {
    static const Block block = [] {
        std::string lab, line, boundary;
        int number = 0;
        for (int y = 0; y <= 1000; y += 2)
            for (int x = 0; x <= 500; x += 2)
                if (y % 10 == 0 || x % 10 == 0)
                    lab += std::to_string(++number) + "," + std::to_string(y) + "," + std::to_string(x) + "\r\n";
        while (number < 100000) {
            ++number;
            lab += std::to_string(number) + ",-1," + std::to_string(number) + "\r\n";
        }
        for (int p = 0; p < 5000; ++p) {
            const int i = p / 50, j = p % 50;
            line += "20\r\n,ZD,J01-02-" + std::to_string(p + 1) + ",权利人名称,221\r\n";
            for (int s = 0; s < 20; ++s) {  // five vertices a side, counter-clockwise
                const int side = s / 5, k = 2 * (s % 5);
                const int y = side == 0 ? 10 * i + k : side == 1 ? 10 * i + 10 : side == 2 ? 10 * i + 10 - k : 10 * i;
                const int x = side == 0 ? 10 * j : side == 1 ? 10 * j + k : side == 2 ? 10 * j + 10 : 10 * j + 10 - k;
                line += std::to_string(y) + "," + std::to_string(x) + "\r\n";
            }
        }
        for (int y = 0; y <= 1000; y += 2) boundary += "B," + std::to_string(y) + ",0\r\n";
        return Block{LineList(lab), LineList(line), LineList(boundary)};
    }();
    return block;
}

void BM_BlockProcessAtCapacity(benchmark::State& state) {
    const Block& b = CapacityBlock();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BlockProcess({b.lab, b.line, b.boundary, "a.lab", "a.line", "b.txt"}, {}).linLines.size());
}
BENCHMARK(BM_BlockProcessAtCapacity)->Unit(benchmark::kMillisecond);

void BM_LabDuplicatesAtCapacity(benchmark::State& state) {
    const LineList& lab = CapacityBlock().lab;  // 100000 points, 2 cm tolerances
    for (auto _ : state) benchmark::DoNotOptimize(LabDuplicates(lab, "a.lab", 0.02, 0.02).count);
}
BENCHMARK(BM_LabDuplicatesAtCapacity)->Unit(benchmark::kMillisecond);

void BM_XySortDescendingPairs(benchmark::State& state) {
    std::string xy;
    for (int i = 100000; i > 0; --i) xy += std::to_string(i / 2) + ",1.000,2.000,5\r\n";
    const LineList lines(xy);
    for (auto _ : state) benchmark::DoNotOptimize(XySort(lines, "a.xy", SortDirection::Ascending).lines.size());
}
BENCHMARK(BM_XySortDescendingPairs)->Unit(benchmark::kMillisecond);

}  // namespace
