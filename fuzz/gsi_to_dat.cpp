// Leica GSI exports (GSI-16 and GSI-8 blocks) to DAT, coded and uncoded, zero points kept or dropped.
#include "FuzzSupport.hpp"

#include "core/convert/GsiToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    GsiOptions options;
    options.coded = data.ConsumeBool();
    if (const int zero = data.ConsumeIntegralInRange<int>(0, 2); zero < 2) options.dropZeroPoints = zero == 1;
    fuzz::Run([&] { GsiToDat(fuzz::FileLines(data, encoding), options, fuzz::kFileName); });
    return 0;
}
