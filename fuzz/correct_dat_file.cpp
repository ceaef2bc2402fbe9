// Coordinate correction of DAT files: constants added, codes kept, stripped, merged or emptied.
#include "FuzzSupport.hpp"

#include "core/convert/CorrectCoordinates.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    CorrectionOptions options;
    options.code =
        data.PickValueInArray({CodeOption::Keep, CodeOption::StripDigits, CodeOption::MergeName, CodeOption::Empty});
    options.dy = fuzz::PickTypedNumber(data);
    options.dx = fuzz::PickTypedNumber(data);
    options.dz = fuzz::PickTypedNumber(data);
    fuzz::Run([&] { CorrectDatFile(fuzz::FileLines(data, encoding), fuzz::kFileName, options); });
    return 0;
}
