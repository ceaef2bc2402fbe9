// Sorting lin files by sequence number and xy files by point number, both directions.
#include "FuzzSupport.hpp"

#include "core/cadastre/CadastralSort.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const SortDirection direction = data.ConsumeBool() ? SortDirection::Descending : SortDirection::Ascending;
    fuzz::Run([&] {
        const LineList lines = fuzz::FileLines(data, encoding);
        fuzz::Run([&] { LinSort(lines, fuzz::kFileName, direction); });
        fuzz::Run([&] { XySort(lines, fuzz::kFileName, direction); });
    });
    return 0;
}
