// Clean-up of DAT files: the later point of every pair closer than a radius in millimetres dropped.
#include "FuzzSupport.hpp"

#include "core/cadastre/DuplicatePoints.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const double radius = fuzz::PickTypedNumber(data);
    fuzz::Run([&] { DatDedupe(fuzz::FileText(data, encoding), fuzz::kFileName, radius); });
    return 0;
}
