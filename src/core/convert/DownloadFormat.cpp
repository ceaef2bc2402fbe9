#include "core/convert/DownloadFormat.hpp"

#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/convert/GsiToDat.hpp"
#include "core/convert/TopconToDat.hpp"

namespace zelkano {

std::optional<RecognizedDownload> RecognizeDownload(std::string bytes, const std::string& name) {
    std::optional<LineList> lines;
    try {
        lines.emplace(DecodeInputText(std::move(bytes), TextEncoding::Cp936, name));
    } catch (const InputError&) {
        return std::nullopt;
    }
    // A converter that refuses the text says that the text is not its format.
    try {
        ToolResult gsi = GsiToDat(*lines, GsiOptions{}, name);
        if (!gsi.lines.empty()) return RecognizedDownload{"徕卡GSI", std::move(gsi)};
    } catch (const InputError&) {
    }
    try {
        ToolResult topcon = TopconToDat(*lines, TopconOptions{}, name);
        if (!topcon.lines.empty()) return RecognizedDownload{"拓普康", std::move(topcon)};
    } catch (const InputError&) {
    }
    return std::nullopt;
}

}  // namespace zelkano
