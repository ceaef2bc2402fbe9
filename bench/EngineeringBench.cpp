// The rectifications read files of hundreds of thousands of surveyed points; a batch of curve
// stakes can run to a million stakes at a fine interval.
#include <benchmark/benchmark.h>

#include <string>

#include "core/common/LineList.hpp"
#include "core/engineering/HorizontalCurve.hpp"
#include "core/engineering/Rectification.hpp"

namespace {

std::string PointLines(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(100000 + i);
        text.append("P").append(n).append(",DX,25").append(n).append(".125,39").append(n).append(".5,45.2\r\n");
    }
    return text;
}

void BM_TwoPointCorrection200000Points(benchmark::State& state) {
    const zelkano::LineList lines("A,K,2000,1000,10\r\nA',K,6000,5000,12\r\nB,K,2100,1000,11\r\nB',K,6000,5100,13\r\n" +
                                  PointLines(200'000));
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::TwoPointCorrection(lines, "bench.dat", {}).lines.size());
}
BENCHMARK(BM_TwoPointCorrection200000Points)->Unit(benchmark::kMillisecond);

void BM_MirrorCorrection99999Points(benchmark::State& state) {
    const zelkano::LineList lines("S,,0,0,0\r\nT,,10,3,0\r\n" + PointLines(99'997));
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::MirrorCorrection(lines, "bench.dat").lines.size());
}
BENCHMARK(BM_MirrorCorrection99999Points)->Unit(benchmark::kMillisecond);

void BM_CurveStakesOneMillion(benchmark::State& state) {
    zelkano::CurveParameters curve;
    curve.zhX = 3000000;
    curve.zhY = 400000;
    curve.hzM = 999.997;  // 999996 whole millimetres between ZH and HZ
    curve.radius = 2000;
    curve.azimuthDms = 37.1521;
    for (auto _ : state)
        benchmark::DoNotOptimize(zelkano::CurveStakes(curve, 0.001, zelkano::StakeFormat::Dat).lines.size());
}
BENCHMARK(BM_CurveStakesOneMillion)->Unit(benchmark::kMillisecond);

}  // namespace
