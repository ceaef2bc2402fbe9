// Coincident points of lab files within typed X and Y tolerances.
#include "FuzzSupport.hpp"

#include "core/cadastre/DuplicatePoints.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const double dx = fuzz::PickTypedNumber(data);
    const double dy = fuzz::PickTypedNumber(data);
    fuzz::Run([&] { LabDuplicates(fuzz::FileLines(data, encoding), fuzz::kFileName, dx, dy); });
    return 0;
}
