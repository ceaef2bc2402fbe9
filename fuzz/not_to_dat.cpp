// Height annotations of NOT files (112-character annotations counted in characters) to DAT.
#include "FuzzSupport.hpp"

#include "core/convert/NotToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] { NotToDat(fuzz::FileLines(data, encoding), fuzz::kFileName); });
    return 0;
}
