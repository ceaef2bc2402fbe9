// Point files taken out of drawings: height texts, point entities, and plotted points paired with
// their names (the grid pairing against the literal nearest-first search on small drawings).
#include "FuzzSupport.hpp"

#include "../tests/core/drawing/LiteralPointPairing.hpp"
#include "core/common/DxfLineList.hpp"
#include "core/common/NumberText.hpp"
#include "core/drawing/PointExtraction.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    PlotOptions plot;
    plot.radius = fuzz::PickTypedNumber(data);
    if (data.ConsumeBool()) plot.nameLayer = "0";
    if (data.ConsumeBool()) plot.pointMarker = "AcDbText";
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const std::size_t maxLines =
        data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 300) : kPointExtractionMaxLines;
    const DxfLineList lines(fuzz::FileBytes(data), maxLines);
    fuzz::Run([&] { ExtractMTextPoints(lines, fuzz::kFileName); });
    fuzz::Run([&] { ExtractPointEntities(lines, "AcDbPoint", encoding, fuzz::kFileName); });
    fuzz::Run([&] { PlotToDat(lines, plot, encoding, fuzz::kFileName); });
    // The pairing on the drawing's numbers read as coordinates, against the literal search.
    if (plot.radius > 0 && lines.size() < 400) {
        std::vector<PlotPoint> points;
        std::vector<PlotLabel> labels;
        for (std::size_t n = 1; n + 1 <= lines.size(); n += 2) {
            const auto x = WholeNumber(lines.At(n)), y = WholeNumber(lines.At(n + 1));
            if (!x || !y) continue;
            if (n % 4 == 1)
                points.push_back({*x, *y, 0});
            else
                labels.push_back({*x, *y, "n"});
        }
        fuzz::Run([&] {
            fuzz::Require(
                PairPlottedPoints(points, labels, plot.radius) == LiteralPlotPairing(points, labels, plot.radius),
                "the grid pairs as the literal search");
        });
    }
    return 0;
}
