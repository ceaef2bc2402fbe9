// The traditional ↔ simplified pair table (FJZH.txt) and the text conversion over it: any table is
// read or refused, and a table that is read converts any text in both directions, line for line.
#include "FuzzSupport.hpp"

#include "core/system/TextBatch.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::string sample = data.ConsumeRandomLengthString(64);
    const std::string table = fuzz::FileBytes(data);
    fuzz::Run([&] {
        const PairTable pairs =
            PairTable::Parse(DecodeInputText(std::string(table), TextEncoding::Cp936, "FJZH.txt"), "FJZH.txt");
        fuzz::Require(pairs.size() >= 1 && pairs.size() <= kPairTableCapacity, "a table holds 1 to 3145 pairs");
        const std::string text = DecodeText(sample);
        const ToolResult simplified = ConvertLines(LineList(text), pairs, true, "a.txt");
        const ToolResult traditional = ConvertLines(LineList(text), pairs, false, "a.txt");
        fuzz::Require(simplified.lines.size() == traditional.lines.size(), "both directions keep the lines");
    });
    return 0;
}
