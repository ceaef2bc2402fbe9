#pragma once
// A total-station download received over the serial line is saved as it arrived; when it is a
// coordinate file that one of the converters reads, the surveyor can turn it into a DAT file at
// once. This recognises which one, by letting each converter read it with its default choices.
#include <optional>
#include <string>

#include "core/common/ToolResult.hpp"

namespace zelkano {

struct RecognizedDownload {
    std::string format;    // the instrument format as the question names it: "徕卡GSI", "拓普康"
    ToolResult converted;  // the DAT lines and the converter's message
};

// The first converter (Leica GSI, then Topcon GTS coordinates) that reads the received bytes
// (code page 936) without refusing them and finds points; nullopt when none does: raw
// observations, another instrument's format, bytes that are not text.
std::optional<RecognizedDownload> RecognizeDownload(std::string bytes, const std::string& name);

}  // namespace zelkano
