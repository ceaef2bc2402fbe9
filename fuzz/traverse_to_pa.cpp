// Connecting-traverse data for PA2004: known points and Topcon GTS raw observations, split out of
// one input at a NUL byte.
#include "FuzzSupport.hpp"

#include "core/engineering/TraverseToPa.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    PaNetwork network;
    network.name = data.ConsumeRandomLengthString(16);
    if (data.ConsumeBool()) network.adjustment = data.ConsumeIntegralInRange<int>(0, 1);
    fuzz::Run([&] {
        const std::string text = fuzz::FileText(data, encoding);
        const std::size_t nul = text.find('\0');
        const std::string known = nul == std::string::npos ? "" : text.substr(0, nul);
        const std::string observations = nul == std::string::npos ? text : text.substr(nul + 1);
        const ToolResult result = TraverseToPa(known, "k.dat", observations, fuzz::kFileName, network);
        fuzz::Require(result.lines.size() >= 30 && result.lines.front().empty(), "the four sections");
    });
    return 0;
}
