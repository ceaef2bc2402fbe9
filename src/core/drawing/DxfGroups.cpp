#include "core/drawing/DxfGroups.hpp"

#include "core/common/InputError.hpp"

namespace zelkano {

std::optional<int> DxfGroupCode(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t last = line.find_last_not_of(' ');
    const std::string_view digits = line.substr(first, last - first + 1);
    // Group codes run from 0 to 1071.
    if (digits.size() > 4) return std::nullopt;
    int code = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        code = code * 10 + (c - '0');
    }
    return code;
}

bool IsDxfGroupValue(const DxfLineList& lines, std::size_t n, int code) {
    return n >= 2 && DxfGroupCode(lines.At(n - 1)) == code;
}

bool DxfEntityGroups::Next() {
    if (RanOut()) return false;
    const std::optional<int> code = DxfGroupCode(lines_.At(next_));
    if (!code) throw InputError("此处应为 DXF 组码（一个整数），组码与值的配对已乱", fileName_, next_);
    if (*code == 0) return false;
    code_ = *code;
    next_ += 2;
    return true;
}

}  // namespace zelkano
