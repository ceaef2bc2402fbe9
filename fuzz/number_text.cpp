// The number writers on any double a computation can give, the infinities and NaN included: eight
// bytes of the input are one value.
#include "FuzzSupport.hpp"

#include <cstring>

#include "core/common/NumberText.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double value = 0;
        std::memcpy(&value, bytes + at, sizeof value);
        fuzz::Run([&] {
            for (const char* pattern : {"0", "0.00", "0.000", "0.0000", "#.000"})
                fuzz::Require(FixedText(value, pattern) == detail::FixedTextByDigitStrings(value, pattern),
                              "FixedText agrees with the digit-string rule");
            FixedDecimals(value, static_cast<int>(bytes[at] % 8));
            GeneralText(value);
            RoundTo15Digits(value);
            DecimalDigitsOf(value);
        });
    }
    return 0;
}
