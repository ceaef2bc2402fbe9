// The conversion of the map-spot overlap check's log: character positions counted from both ends
// of a line, the right half, "终点" and the comma looked for in it.
#include "FuzzSupport.hpp"

#include "core/drawing/MapSpotMarks.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::size_t maxPoints =
        data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 8) : kMapSpotMaxPoints;
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const ToolResult result = ConvertMapSpotLog(fuzz::FileLines(data, encoding), fuzz::kFileName, maxPoints);
        fuzz::Require(result.lines.size() <= maxPoints, "no more points than the capacity");
        for (const auto& line : result.lines)
            fuzz::Require(line.rfind("((\"X\"", 0) == 0 && line.size() > 10, "every line a point record");
    });
    return 0;
}
