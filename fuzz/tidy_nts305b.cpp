// Tidying raw NTS305B downloads (records cut across lines, framing runs inside the data).
#include "FuzzSupport.hpp"

#include "core/convert/TidyNts305b.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] { TidyNts305b(fuzz::FileLines(data, encoding), fuzz::kFileName); });
    return 0;
}
