// GPS check-item search over a report: every operation of the three receiver families.
#include "FuzzSupport.hpp"

#include "core/engineering/GpsSearch.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const int operation = data.ConsumeIntegralInRange<int>(0, 7);
    fuzz::Run([&] {
        const LineList report = fuzz::FileLines(data, encoding);
        const std::string& f = fuzz::kFileName;
        switch (operation) {
            case 0:
                SouthLoops(report, f);
                break;
            case 1:
                SouthRepeated(report, f);
                break;
            case 2: {
                const TopconLoopsResult r = TopconLoops(report, f);
                fuzz::Require(r.lines.size() + r.asyncLines.size() <= report.size(), "at most one loop a label line");
                break;
            }
            case 3:
                TopconRepeated(report, f);
                break;
            case 4:
                HiTargetLoops(report, HiTargetLoopKind::Synchronous, f);
                break;
            case 5:
                HiTargetLoops(report, HiTargetLoopKind::Asynchronous, f);
                break;
            case 6:
                HiTargetRepeated(report, f);
                break;
            default:
                HiTargetFreeNetwork(report, f);
                break;
        }
    });
    return 0;
}
