// Forward intersection of observation files, in the three output formats.
#include "FuzzSupport.hpp"

#include "core/geodesy/ForwardIntersection.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const IntersectFormat format =
        data.PickValueInArray({IntersectFormat::Txt, IntersectFormat::Dat, IntersectFormat::Csv});
    fuzz::Run([&] { IntersectFile(fuzz::FileLines(data, encoding), format, fuzz::kFileName); });
    return 0;
}
