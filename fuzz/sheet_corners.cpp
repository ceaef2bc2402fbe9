// The corners of a typed map sheet number, with and without a scale met before.
#include "FuzzSupport.hpp"

#include "core/geodesy/MapSheet.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const char letter = data.PickValueInArray({'\0', 'A', 'B', 'D', 'G', 'H'});
    const std::optional<SheetScale> current = ScaleOfLetter(letter);
    fuzz::Run([&] {
        // A typed number is text in the window's encoding (UTF-8 inside the program).
        const std::string typed = fuzz::FileText(data, TextEncoding::Utf8);
        SheetCorners(typed, current);
    });
    return 0;
}
