// The points of a DAT file whose height lies in a typed interval.
#include "FuzzSupport.hpp"

#include "core/cadastre/DuplicatePoints.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const double lowest = fuzz::PickTypedNumber(data);
    const double highest = fuzz::PickTypedNumber(data);
    fuzz::Run([&] { DatElevationRange(fuzz::FileText(data, encoding), fuzz::kFileName, lowest, highest); });
    return 0;
}
