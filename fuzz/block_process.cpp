// The block run over its three inputs: the input is the lab, line and boundary files one after the
// other, separated by NUL bytes (which no text file holds); a missing part is an empty file.
#include "FuzzSupport.hpp"

#include "core/cadastre/BlockProcess.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const TextEncoding encoding = fuzz::PickEncoding(data);
    BlockOptions options;
    options.stateLimit = fuzz::PickTypedNumber(data);
    options.collectiveLimit = fuzz::PickTypedNumber(data);
    const std::string input = fuzz::FileBytes(data);

    std::string_view rest = input;
    std::string parts[3];
    for (std::string& part : parts) {
        const std::size_t end = rest.find('\0');
        part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    fuzz::Run([&] {
        const LineList lab(DecodeInputText(std::move(parts[0]), encoding, "a.lab"));
        const LineList line(DecodeInputText(std::move(parts[1]), encoding, "a.line"));
        const LineList boundary(DecodeInputText(std::move(parts[2]), encoding, "outer.lab"));
        BlockProcess(BlockInputs{lab, line, boundary, "a.lab", "a.line", "outer.lab"}, options);
    });
    return 0;
}
