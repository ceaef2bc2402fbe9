// The parcel boundary check of drawings: polylines read by group code, then the three checks. The
// capacities are lowered at times so that small drawings reach them, as the tests do.
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/ParcelCheck.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    ParcelCheckLimits limits;
    if (data.ConsumeBool()) {
        limits.lines = data.ConsumeIntegralInRange<std::size_t>(0, 200);
        limits.markers = data.ConsumeIntegralInRange<std::size_t>(0, 8);
        limits.vertices = data.ConsumeIntegralInRange<std::size_t>(0, 40);
        limits.pairs = data.ConsumeIntegralInRange<std::size_t>(0, 4);
        limits.commonPoints = data.ConsumeIntegralInRange<std::size_t>(0, 4);
        limits.records = data.ConsumeIntegralInRange<std::size_t>(0, 8);
    }
    const double radius = fuzz::PickTypedNumber(data);
    fuzz::Run([&] {
        const DxfLineList lines(fuzz::FileBytes(data), limits.lines);
        const ParcelCheckResult result = CheckParcels(lines, radius, fuzz::kFileName, limits);
        ParcelCheckLogs(result.findings);
        ParcelCheckMessage(result, "out");
    });
    return 0;
}
