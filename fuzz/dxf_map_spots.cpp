// Line work read by group code and the midpoints of the land-class boundaries taken from it.
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"
#include "core/drawing/Linework.hpp"
#include "core/drawing/MapSpotMarks.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::size_t maxLines =
        data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 200) : kMapSpotDxfMaxLines;
    const std::size_t maxPoints =
        data.ConsumeBool() ? data.ConsumeIntegralInRange<std::size_t>(0, 8) : kMapSpotMaxPoints;
    fuzz::Run([&] {
        const DxfLineList lines(fuzz::FileBytes(data), maxLines);
        const Linework work = ReadLinework(lines, fuzz::kFileName);
        std::size_t vertices = 0;
        for (const auto& e : work.entities) {
            fuzz::Require(e.first == vertices, "entities' vertices in order, without gaps");
            vertices += e.count;
        }
        fuzz::Require(vertices == work.vertices.size(), "every vertex belongs to an entity");
        ConvertLandClassDrawing(lines, fuzz::kFileName, maxPoints);
    });
    return 0;
}
