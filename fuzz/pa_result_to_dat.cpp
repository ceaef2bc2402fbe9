// PA2004 forward-computation results to DAT, with or without a zone number put in front of Y.
#include "FuzzSupport.hpp"

#include "core/convert/PaResultToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    PaResultOptions options;
    options.decimals = data.PickValueInArray({2, 3, 4});
    options.zone = data.PickValueInArray<const char*>({"", "38", "0", "-1", "1e303", "abc", " 39 "});
    fuzz::Run([&] { PaResultToDat(fuzz::FileLines(data, encoding), options, fuzz::kFileName); });
    return 0;
}
