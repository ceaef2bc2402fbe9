// DAT to the input block of a PA2004 inverse computation, Y kept or stripped of its zone number.
#include "FuzzSupport.hpp"

#include "core/convert/DatToPaInput.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    DatToPaOptions options;
    options.y = data.ConsumeBool() ? PaYSource::StripZone : PaYSource::Keep;
    options.name = data.ConsumeBool() ? PaNameSource::Code : PaNameSource::Point;
    fuzz::Run([&] { DatToPaInput(fuzz::FileText(data, encoding), options, fuzz::kFileName); });
    return 0;
}
