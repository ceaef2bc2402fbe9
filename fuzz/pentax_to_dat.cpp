// Pentax coordinate files (fields closed by colons) to DAT.
#include "FuzzSupport.hpp"

#include "core/convert/PentaxToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] { PentaxToDat(fuzz::FileLines(data, encoding), fuzz::kFileName); });
    return 0;
}
