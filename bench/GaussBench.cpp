// The Gauss–Krüger file computation converts up to millions of surveyed points in one run.
#include <benchmark/benchmark.h>

#include <string>

#include "core/common/LineList.hpp"
#include "core/geodesy/Gauss.hpp"

namespace {

void BM_GaussFileHundredThousandPoints(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) {
        const std::string n = std::to_string(100000 + i);
        text.append("P").append(n).append(",30.").append(n).append(",105.2").append(n).append("\r\n");
    }
    const zelkano::LineList lines(text);
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::GaussFile(lines, {}, "bench.txt").lines.size());
}
BENCHMARK(BM_GaussFileHundredThousandPoints)->Unit(benchmark::kMillisecond);

void BM_GaussForward(benchmark::State& state) {
    double b = 30.312345;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelkano::GaussForward(b, 105.213267, zelkano::Ellipsoid::Xian80, 3).x);
        b += 1e-9;
    }
}
BENCHMARK(BM_GaussForward);

}  // namespace
