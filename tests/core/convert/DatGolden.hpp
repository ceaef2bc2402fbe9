#pragma once
// Golden files of the converters: inputs and the exact bytes expected of the DAT file written
// from them (code page 936, CR LF), under tests/data/.
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {

inline std::filesystem::path TestDataPath(const std::string& relative) {
    return std::filesystem::path(ZELKANO_TEST_DATA) / relative;
}

// The bytes a tool writes for these lines.
inline std::string DatFileBytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return EncodeText(text);
}

}  // namespace zelkano
