// The Pentax, NOT and correction tools at their capacities (1000000 lines, 1000000 annotations,
// 100000 points) and below, with the complexity fitted: each must grow about linearly. Dropping
// repeated NOT annotations by comparing every pair would grow with the square of their count.
#include <benchmark/benchmark.h>

#include <string>

#include "core/common/LineList.hpp"
#include "core/convert/CorrectCoordinates.hpp"
#include "core/convert/NotToDat.hpp"
#include "core/convert/PentaxToDat.hpp"

namespace {

std::string Digits(std::size_t n, std::size_t width) {
    std::string text = std::to_string(n % 1'000'000);
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

void BM_PentaxToDat(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        text += 'A';
        text += std::to_string(i) + ":DX:239" + Digits(i, 6) + ".566:250" + Digits(i * 7, 6) + ".594:452.756:\r\n";
    }
    const zelkano::LineList lines(std::move(text));
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::PentaxToDat(lines, "bench.txt").points);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PentaxToDat)
    ->RangeMultiplier(4)
    ->Range(zelkano::kPentaxLineCapacity / 16, zelkano::kPentaxLineCapacity)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_NotToDat(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string line;
    line.reserve(n * 112);
    for (std::size_t i = 0; i < n; ++i) {
        // Every fourth annotation repeats an earlier one.
        const std::size_t p = i % 4 == 3 ? i / 2 : i;
        line +=
            "!GCD 0" + std::string(74, ' ') + " 239" + Digits(p, 6) + ".566   250" + Digits(p * 7, 6) + ".594 452.76 ";
    }
    const zelkano::LineList lines(std::move(line));
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::NotToDat(lines, "bench.NOT").points);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NotToDat)
    ->RangeMultiplier(4)
    ->Range(zelkano::kNotAnnotationCapacity / 16, zelkano::kNotAnnotationCapacity)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CorrectDatFile(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::string text;
    for (std::size_t i = 0; i < n; ++i)
        text += std::to_string(i) + "," + std::to_string(i) + "DXD,250" + Digits(i * 7, 6) + ".594,239" + Digits(i, 6) +
                ".566,452.756\r\n";
    const zelkano::LineList lines(std::move(text));
    const zelkano::CorrectionOptions options{400000, 3000000, 0, zelkano::CodeOption::StripDigits};
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::CorrectDatFile(lines, "bench.dat", options).lines.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CorrectDatFile)
    ->RangeMultiplier(4)
    ->Range(zelkano::kCorrectionRecordCapacity / 16, zelkano::kCorrectionRecordCapacity)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
