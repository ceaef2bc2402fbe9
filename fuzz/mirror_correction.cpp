// Mirror rectification of DAT files read by item reading.
#include "FuzzSupport.hpp"

#include "core/engineering/Rectification.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const ToolResult result = MirrorCorrection(fuzz::FileLines(data, encoding), fuzz::kFileName);
        fuzz::Require(result.lines.size() <= kMirrorRecordCapacity - 2, "the capacity holds");
    });
    return 0;
}
