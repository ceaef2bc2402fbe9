// Tidied NTS305B records (name_, *code, +north east height) to DAT.
#include "FuzzSupport.hpp"

#include "core/convert/Nts305bToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] { Nts305bToDat(fuzz::FileLines(data, encoding), fuzz::kFileName); });
    return 0;
}
