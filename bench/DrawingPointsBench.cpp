// The pairing of plotted points with their names on a sheet of 100000 points and 100000 labels
// (each label placed beside its point, a few points without one), as the grid pairing alone and as
// the whole job on a drawing of about 1.8 million lines; and the elevation merge of 100000
// spot-height symbols with 100000 labels, the grid passes alone and the whole job from the files'
// lines.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "core/drawing/ElevationMerge.hpp"
#include "core/drawing/PointExtraction.hpp"

namespace zelkano {
namespace {

constexpr int kPoints = 100000;

// Points on a 5 m lattice over a square sheet, each with its name 0.2-0.4 m up and to the right;
// every fiftieth name is missing.
void Sheet(std::vector<PlotPoint>& points, std::vector<PlotLabel>& labels) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-1, 1), offset(0.2, 0.4);
    for (int i = 0; i < kPoints; ++i) {
        const double x = 512000 + (i % 316) * 5 + jitter(random), y = 3400000 + (i / 316) * 5 + jitter(random);
        points.push_back({x, y, 450 + jitter(random)});
        if (i % 50 != 0) labels.push_back({x + offset(random), y + offset(random), std::to_string(i + 1)});
    }
}

void BM_PlotPairingGrid(benchmark::State& state) {
    std::vector<PlotPoint> points;
    std::vector<PlotLabel> labels;
    Sheet(points, labels);
    for (auto _ : state) benchmark::DoNotOptimize(PairPlottedPoints(points, labels, 0.5));
}
BENCHMARK(BM_PlotPairingGrid)->Unit(benchmark::kMillisecond);

std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

void BM_PlotToDatDrawing(benchmark::State& state) {
    std::vector<PlotPoint> points;
    std::vector<PlotLabel> labels;
    Sheet(points, labels);
    std::string dxf = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& p : points)
        dxf +=
            "  0\r\nPOINT\r\n  5\r\n2A\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nZDH\r\n100\r\nAcDbPoint\r\n 10\r\n" +
            Number(p.x) + "\r\n 20\r\n" + Number(p.y) + "\r\n 30\r\n" + Number(p.z) + "\r\n";
    for (const auto& l : labels)
        dxf +=
            "  0\r\nTEXT\r\n  5\r\n2B\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\nZDH\r\n100\r\nAcDbText\r\n 10\r\n" +
            Number(l.x) + "\r\n 20\r\n" + Number(l.y) + "\r\n 30\r\n0.0\r\n 40\r\n2.0\r\n  1\r\n" + l.name +
            "\r\n100\r\nAcDbText\r\n";
    dxf += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    const DxfLineList drawing(dxf, kPointExtractionMaxLines);
    state.counters["lines"] = static_cast<double>(drawing.size());
    for (auto _ : state) benchmark::DoNotOptimize(PlotToDat(drawing, {}, TextEncoding::Cp936, "a.dxf"));
}
BENCHMARK(BM_PlotToDatDrawing)->Unit(benchmark::kMillisecond);

// Symbols on a 12 m lattice, each with its label 0.5-3 m away; every thirtieth label missing.
void MergeSheet(std::vector<MergePoint>& blocks, std::vector<MergePoint>& texts) {
    std::mt19937 random(9);
    std::uniform_real_distribution<double> jitter(-2, 2), away(0.5, 3);
    for (int i = 0; i < kPoints; ++i) {
        const double e = 512000 + (i % 316) * 12 + jitter(random), n = 3400000 + (i / 316) * 12 + jitter(random);
        blocks.push_back({e, n, "0"});
        if (i % 30 != 0) texts.push_back({e + away(random), n - away(random) / 2, "452.3"});
    }
}

void BM_ElevationMergeGrid(benchmark::State& state) {
    std::vector<MergePoint> blocks, texts;
    MergeSheet(blocks, texts);
    for (auto _ : state) benchmark::DoNotOptimize(MergeElevations(blocks, texts));
}
BENCHMARK(BM_ElevationMergeGrid)->Unit(benchmark::kMillisecond);

void BM_ElevationMergeFiles(benchmark::State& state) {
    std::vector<MergePoint> blocks, texts;
    MergeSheet(blocks, texts);
    std::string b, t;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        b += std::to_string(i + 1) + ",," + Number(blocks[i].east) + "," + Number(blocks[i].north) + ",0\r\n";
    for (std::size_t i = 0; i < texts.size(); ++i)
        t += std::to_string(i + 1) + ",," + Number(texts[i].east) + "," + Number(texts[i].north) + ",452.3\r\n";
    const LineList blockLines(b), textLines(t);
    for (auto _ : state) benchmark::DoNotOptimize(ElevationMerge(blockLines, textLines, "b.dat", "t.dat"));
}
BENCHMARK(BM_ElevationMergeFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelkano
