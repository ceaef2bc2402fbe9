// The plot numbers of a drawing: the check in every mode of offsets, and the prefix rewrites
// (edits sorted, one a line).
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/ContractedLand.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    PlotNumberOptions options;
    options.markerOffset = fuzz::PickTypedNumber(data);
    options.numberOffset = fuzz::PickTypedNumber(data);
    options.length = fuzz::PickTypedNumber(data);
    options.removeChars = fuzz::PickTypedNumber(data);
    if (data.ConsumeBool()) options.layer = "0";
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const DxfLineList lines(fuzz::FileBytes(data), kPlotNumberMaxLines);
    fuzz::Run([&] { CheckPlotNumbers(lines, options, encoding, fuzz::kFileName, "/", 50); });
    for (const PlotNumberMode mode : {PlotNumberMode::AddPrefix, PlotNumberMode::RemovePrefix}) {
        options.mode = mode;
        fuzz::Run([&] {
            const PlotNumberRewrite result = RewritePlotNumbers(lines, options, encoding, fuzz::kFileName, "out.dxf");
            for (std::size_t i = 1; i < result.edits.size(); ++i)
                fuzz::Require(result.edits[i - 1].line < result.edits[i].line, "edits in order, one a line");
            std::string out;
            WriteDxf(lines, result.edits, [&](std::string_view piece) { out.append(piece); });
        });
    }
    return 0;
}
