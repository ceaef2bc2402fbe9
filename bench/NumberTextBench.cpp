// The number writers run once per field of every point written; a million-point file calls them
// three million times.
#include <benchmark/benchmark.h>

#include "core/common/DatFile.hpp"
#include "core/common/LineList.hpp"
#include "core/common/NumberText.hpp"

namespace {

void BM_FixedText3(benchmark::State& state) {
    double v = 250630.745;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelkano::FixedText(v, "0.000"));
        v += 0.001;
    }
}
BENCHMARK(BM_FixedText3);

void BM_FormatDatLine(benchmark::State& state) {
    zelkano::DatRecord r{"1", "1DXD", 250991.594, 239195.566, 452.756};
    for (auto _ : state) {
        benchmark::DoNotOptimize(zelkano::FormatDatLine(r, zelkano::NumberForm::Fixed3, zelkano::NumberForm::Fixed3));
        r.y += 0.001;
    }
}
BENCHMARK(BM_FormatDatLine);

void BM_LineListMillionLines(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) text += "1,1DXD,250991.594,239195.566,452.756\r\n";
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::LineList(text).size());
}
BENCHMARK(BM_LineListMillionLines)->Unit(benchmark::kMillisecond);

}  // namespace
