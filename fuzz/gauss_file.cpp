// Gauss–Krüger forward computation of point files ("name,B,L"), every ellipsoid and zone width.
#include "FuzzSupport.hpp"

#include "core/geodesy/Gauss.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    GaussFileOptions options;
    options.ellipsoid =
        data.PickValueInArray({Ellipsoid::Beijing54, Ellipsoid::Xian80, Ellipsoid::Wgs84, Ellipsoid::Cgcs2000});
    options.zoneWidth = data.PickValueInArray({3, 6});
    options.decimals = data.PickValueInArray({2, 3, 4});
    fuzz::Run([&] { GaussFile(fuzz::FileLines(data, encoding), options, fuzz::kFileName); });
    return 0;
}
