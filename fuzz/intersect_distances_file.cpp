// Distance intersection of files: two known points, then a new point a line.
#include "FuzzSupport.hpp"

#include "core/geodesy/DistanceIntersection.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] { IntersectDistancesFile(fuzz::FileLines(data, encoding), fuzz::kFileName); });
    return 0;
}
