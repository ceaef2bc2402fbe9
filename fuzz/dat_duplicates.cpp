// Duplicate points of DAT files by radius or by increments.
#include "FuzzSupport.hpp"

#include "core/cadastre/DuplicatePoints.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    DatDuplicateOptions options;
    options.method =
        data.PickValueInArray({DuplicateMethod::None, DuplicateMethod::Radius, DuplicateMethod::Increments});
    options.radius = fuzz::PickTypedNumber(data);
    options.toleranceX = fuzz::PickTypedNumber(data);
    options.toleranceY = fuzz::PickTypedNumber(data);
    fuzz::Run([&] { DatDuplicates(fuzz::FileLines(data, encoding), fuzz::kFileName, options); });
    return 0;
}
