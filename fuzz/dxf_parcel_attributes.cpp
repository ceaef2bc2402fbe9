// The batch parcel attribute check of drawings: parcel numbers checked and completed, land classes
// normalised, sheet numbers cleared; the edits applied as the faces apply them.
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/ParcelAttributes.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    ParcelAttributeOptions options;
    options.checkGroup = data.ConsumeBool();
    options.changeGroup = data.ConsumeBool();
    options.prefixOnly = data.ConsumeBool();
    options.length = data.PickValueInArray<const char*>({"5", "19", "0", "", "-3", "abc", "1e300", "7"});
    if (data.ConsumeBool()) {
        options.county = data.PickValueInArray<const char*>({"", "51322", "5132290", "县"});
        options.group = data.PickValueInArray<const char*>({"", "1", "001", "组"});
    }
    const auto maxLines = data.ConsumeIntegralInRange<std::size_t>(0, 64);
    const auto maxErrors = data.ConsumeIntegralInRange<std::size_t>(0, 16);
    fuzz::Run([&] {
        const DxfLineList lines(fuzz::FileBytes(data), maxLines == 64 ? kParcelAttributeMaxLines : maxLines);
        const ParcelAttributeResult result =
            CheckParcelAttributes(lines, options, encoding, maxErrors == 16 ? kParcelAttributeMaxErrors : maxErrors);
        for (std::size_t i = 1; i < result.edits.size(); ++i)
            fuzz::Require(result.edits[i - 1].line < result.edits[i].line, "edits sorted, one per line");
        std::string written;
        WriteDxf(lines, result.edits, [&](std::string_view piece) { written.append(piece); });
        result.Message(kParcelErrorFileName);
    });
    return 0;
}
