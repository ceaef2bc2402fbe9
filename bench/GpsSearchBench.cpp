// A GPS network report of a large project lists tens of thousands of baselines; the search for
// repeated baselines must not compare every baseline with every other.
#include <benchmark/benchmark.h>

#include <string>

#include "core/common/LineList.hpp"
#include "core/engineering/GpsSearch.hpp"

namespace {

// A four-character station name for each number.
std::string Station(int n) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string name(4, '0');
    for (int i = 3; i >= 0; --i, n /= 36) name[i] = digits[n % 36];
    return name;
}

// Baselines in the report's columns: name FROM-TO at 7-15, session at 17-21, the values from 39;
// every 25th baseline measures the one before it again, in the other direction.
zelkano::LineList TopconReport(int baselines) {
    std::string text = "拓普康GPS基线成果\r\n";
    for (int i = 0; i < baselines; ++i) {
        const int k = i % 25 == 24 ? i - 1 : i;
        const std::string from = Station(k), to = Station(k + 1);
        text += "      " + (i % 25 == 24 ? to + "-" + from : from + "-" + to) + " S" + Station(i % 1000) +
                std::string(17, ' ') + "   1523.4567   2345.1234     12.3456   2796.8801\r\n";
    }
    return zelkano::LineList(text);
}

void BM_TopconRepeated100000Baselines(benchmark::State& state) {
    const zelkano::LineList report = TopconReport(100'000);
    for (auto _ : state) benchmark::DoNotOptimize(zelkano::TopconRepeated(report, "bench.rep").lines.size());
}
BENCHMARK(BM_TopconRepeated100000Baselines)->Unit(benchmark::kMillisecond);

}  // namespace
