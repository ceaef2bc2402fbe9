// South NTS-960 downloads (six items a record) to DAT.
#include "FuzzSupport.hpp"

#include "core/convert/Nts960ToDat.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    Nts960Options options;
    options.keepNames = data.ConsumeBool();
    options.keepCodes = data.ConsumeBool();
    fuzz::Run([&] { Nts960ToDat(fuzz::FileText(data, encoding), options, fuzz::kFileName); });
    return 0;
}
