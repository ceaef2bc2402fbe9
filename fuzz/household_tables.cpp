// The household tables: co-owners one row each, co-owners joined onto the head's line, the
// information table merged by number.
#include "FuzzSupport.hpp"

#include "core/drawing/ContractedLand.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const std::size_t limit = data.ConsumeIntegralInRange<std::size_t>(0, 100);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    fuzz::Run([&] {
        const LineList table = fuzz::FileLines(data, encoding);
        fuzz::Run([&] { CoOwnerRows(table, fuzz::kFileName, limit); });
        fuzz::Run([&] { JoinCoOwners(table, fuzz::kFileName, limit); });
        fuzz::Run([&] { MergeInfoTable(table, fuzz::kFileName); });
    });
    return 0;
}
