// Two-point rectification of DAT files: control lines, point lines, typed limits.
#include "FuzzSupport.hpp"

#include "core/engineering/Rectification.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    TwoPointOptions options;
    options.heightLimitCm = fuzz::PickTypedNumber(data);
    options.lengthDenominator = fuzz::PickTypedNumber(data);
    fuzz::Run([&] {
        const LineList lines = fuzz::FileLines(data, encoding);
        const TwoPointResult result = TwoPointCorrection(lines, fuzz::kFileName, options);
        // A′ and B′, then at most one line a further input line.
        fuzz::Require(result.lines.size() >= 2 && result.lines.size() <= lines.size() - 2, "one line a point");
    });
    return 0;
}
