// Cross-section and profile conversion: two point files split out of one input, a start chainage.
#include "FuzzSupport.hpp"

#include "core/engineering/Sections.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    const bool profile = data.ConsumeBool();
    const double start = fuzz::PickTypedNumber(data);
    fuzz::Run([&] {
        // The first file up to a NUL byte, the second after it.
        const std::string text = fuzz::FileText(data, encoding);
        const std::size_t nul = text.find('\0');
        const std::string first = text.substr(0, nul), second = nul == std::string::npos ? "" : text.substr(nul + 1);
        const ToolResult result = profile ? ProfileChainages(start, first, "z.txt", second, "q.txt")
                                          : CrossSections(first, "h.txt", second, "c.txt");
        fuzz::Require(result.lines.size() % 3 == 0, "three lines per section or point");
    });
    return 0;
}
