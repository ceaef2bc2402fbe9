// The tables of the test page read one record a line: the boundary point table, the
// cross-section records and the contracted-land table.
#include "FuzzSupport.hpp"

#include "core/drawing/TestPage.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const int table = data.ConsumeIntegralInRange<int>(0, 2);
    const std::size_t maxRecords = data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 8) : 9999;
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const LineList lines = fuzz::FileLines(data, encoding);
        if (table == 0) {
            const ToolResult result = BoundaryTableToDat(lines, fuzz::kFileName, maxRecords);
            fuzz::Require(result.lines.size() <= maxRecords, "no more points than records");
        } else if (table == 1) {
            const ToolResult result = ConvertCrossSections(lines, fuzz::kFileName, maxRecords);
            fuzz::Require(result.lines.size() % 3 == 0 && result.lines.size() <= 3 * maxRecords,
                          "three lines a record");
        } else {
            const ToolResult result = ConvertContractTable(lines, fuzz::kFileName, maxRecords);
            fuzz::Require(result.lines.size() <= maxRecords, "one line a record");
        }
    });
    return 0;
}
