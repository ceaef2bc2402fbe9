// The batch land-class change of drawings: the values after "DLDM" equal to the old code rewritten.
// Every line not changed must come out as it went in.
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/LandClassChange.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const char* oldCode = data.PickValueInArray<const char*>({"011", "", "072", "1000", "旱地"});
    const char* newCode = data.PickValueInArray<const char*>({"012", "", "0101", "水田"});
    const auto maxLines = data.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::string drawing = fuzz::FileBytes(data);
    fuzz::Run([&] {
        std::string written;
        const auto result = ChangeLandClass(
            drawing, oldCode, newCode, encoding, [&](std::string_view piece) { written.append(piece); },
            maxLines == 64 ? kLandClassMaxLines : maxLines);
        result.Message();
        // Without a change the rewrite only ends the examined lines with CR LF.
        if (result.changed == 0) {
            std::string expected;
            const DxfLineList lines(drawing, maxLines == 64 ? kLandClassMaxLines : maxLines);
            WriteDxf(lines, {}, [&](std::string_view piece) { expected.append(piece); });
            fuzz::Require(written == expected, "a drawing without changes is written back unchanged");
        }
    });
    return 0;
}
