#pragma once
// Test input written as a file would hold it: each line ended by CR LF, read back as a line list.
#include <string>
#include <vector>

#include "core/common/LineList.hpp"

namespace zelkano {

inline LineList Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    return LineList(text);
}

}  // namespace zelkano
