// The drawing checks: back-tracking lines, dangling points (the grid against the literal
// comparison of every end with every segment) and village names.
#include "FuzzSupport.hpp"

#include "../tests/core/drawing/LiteralDanglingCheck.hpp"
#include "core/common/DxfLineList.hpp"
#include "core/drawing/DrawingChecks.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    BacktrackLimits limits;
    if (data.ConsumeBool()) {
        limits.lines = data.ConsumeIntegralInRange<std::size_t>(0, 200);
        limits.polylines = data.ConsumeIntegralInRange<std::size_t>(0, 8);
        limits.vertices = data.ConsumeIntegralInRange<std::size_t>(0, 40);
        limits.findings = data.ConsumeIntegralInRange<std::size_t>(0, 8);
    }
    const double tolerance = fuzz::PickTypedNumber(data);
    VillageOptions village;
    village.layer = data.ConsumeBool() ? "0" : "村组名";
    village.offset = fuzz::PickTypedNumber(data);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const DxfLineList lines(fuzz::FileBytes(data), limits.lines);
    fuzz::Run([&] { CheckBacktracking(lines, fuzz::kFileName, limits); });
    fuzz::Run([&] {
        const Linework work = ReadLinework(lines, fuzz::kFileName);
        if (work.vertices.size() > 2000 || !(tolerance >= 0)) return;  // the literal check is quadratic
        const auto fast = DanglingEnds(work, tolerance), literal = LiteralDanglingEnds(work, tolerance);
        fuzz::Require(fast.size() == literal.size(), "the grid finds the ends that the literal check finds");
        for (std::size_t i = 0; i < fast.size(); ++i)
            fuzz::Require(fast[i].x == literal[i].x && fast[i].y == literal[i].y, "the same ends, in order");
    });
    fuzz::Run([&] { CheckDanglingPoints(lines, "0", tolerance, encoding, fuzz::kFileName); });
    fuzz::Run([&] {
        CheckVillageNames(lines, LineList(std::string("红星村一组\r\n1.0\r\n")), village, encoding, fuzz::kFileName,
                          "names.txt");
    });
    return 0;
}
