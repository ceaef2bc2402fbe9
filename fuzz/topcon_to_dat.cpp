// Topcon GTS-100 coordinate downloads to DAT, names and codes kept or replaced.
#include "FuzzSupport.hpp"

#include "core/convert/TopconToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    TopconOptions options;
    options.keepNames = data.ConsumeBool();
    options.keepCodes = data.ConsumeBool();
    fuzz::Run([&] { TopconToDat(fuzz::FileLines(data, encoding), options, fuzz::kFileName); });
    return 0;
}
