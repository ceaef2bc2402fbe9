// The elevation merge: the two point files read and merged, and the grid passes against the
// literal passes over every symbol and label.
#include "FuzzSupport.hpp"

#include "../tests/core/drawing/LiteralPointPairing.hpp"
#include "core/drawing/ElevationMerge.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const std::size_t maxRecords = data.ConsumeIntegralInRange<std::size_t>(0, 500);
    const std::string first = data.ConsumeRandomLengthString(4000);
    fuzz::Run([&] {
        const LineList blocks(DecodeInputText(std::string(first), encoding, "b.dat"));
        const LineList texts = fuzz::FileLines(data, encoding);
        ElevationMerge(blocks, texts, "b.dat", "t.dat", maxRecords);
        ToolResult ignored;
        const auto symbols = ReadMergePoints(blocks, "b.dat", ignored, maxRecords);
        const auto labels = ReadMergePoints(texts, "t.dat", ignored, maxRecords);
        const auto fast = MergeElevations(symbols, labels), literal = LiteralMerge(symbols, labels);
        fuzz::Require(fast.size() == literal.size(), "the grid merges as many pairs as the literal passes");
        for (std::size_t i = 0; i < fast.size(); ++i)
            fuzz::Require(fast[i].block == literal[i].block && fast[i].text == literal[i].text,
                          "the same pairs, in order");
    });
    return 0;
}
