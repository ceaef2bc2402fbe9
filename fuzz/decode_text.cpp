// File bytes to text: the strict decoding of input files in both encodings, the lenient one that
// turns invalid bytes into U+FFFD, and encoding the text back to code page 936.
#include "FuzzSupport.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(bytes), size);
    for (const TextEncoding encoding : {TextEncoding::Cp936, TextEncoding::Utf8}) {
        fuzz::Run([&] {
            const std::string text = DecodeInputText(std::string(input), encoding, fuzz::kFileName);
            if (encoding == TextEncoding::Utf8) fuzz::Require(text == input, "valid UTF-8 input decodes to itself");
            EncodeText(text, TextEncoding::Cp936, fuzz::kFileName);
        });
        const std::string lenient = DecodeText(input, encoding);
        fuzz::Run([&] { EncodeText(lenient, encoding); });
    }
    return 0;
}
