// The homestead tables: the homestead table, the survey form data and the text style edits
// (sorted, one a line, as the rewrite needs them).
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/HomesteadTables.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    HomesteadOptions options;
    options.radius = fuzz::PickTypedNumber(data);
    if (data.ConsumeBool()) options.ownerLayer = "0";
    const std::size_t maxRows = data.ConsumeIntegralInRange<std::size_t>(0, 50);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const DxfLineList lines(fuzz::FileBytes(data), kHomesteadMaxLines);
    fuzz::Run([&] { HomesteadTable(lines, options, encoding, fuzz::kFileName, maxRows); });
    fuzz::Run([&] { SurveyFormData(lines, "AcDb2dVertex", encoding, fuzz::kFileName); });
    fuzz::Run([&] {
        const auto edits = TextStyleEdits(lines, "HZ", "STANDARD");
        for (std::size_t i = 1; i < edits.size(); ++i)
            fuzz::Require(edits[i - 1].line < edits[i].line, "edits in order");
        std::string out;
        WriteDxf(lines, edits, [&](std::string_view piece) { out.append(piece); });
    });
    return 0;
}
