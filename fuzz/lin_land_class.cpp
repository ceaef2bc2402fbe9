// Land classes of lin files: the conversion to the new classification and the list of classes.
#include "FuzzSupport.hpp"

#include "core/cadastre/LinLandClass.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const LineList lin = fuzz::FileLines(data, encoding);
        fuzz::Run([&] { LinReclass(lin, fuzz::kFileName); });
        fuzz::Run([&] { LinClasses(lin, fuzz::kFileName); });
    });
    return 0;
}
