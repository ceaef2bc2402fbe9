#include "core/drawing/DxfGroups.hpp"

#include "core/common/InputError.hpp"

namespace zelkano {

bool IsDxfGroupValue(const DxfLineList& lines, std::size_t n, int code) {
    return n >= 2 && DxfGroupCode(lines.At(n - 1)) == code;
}

void DxfEntityGroups::ThrowNoCode() const {
    throw InputError("此处应为 DXF 组码（一个整数），组码与值的配对已乱", fileName_, next_);
}

}  // namespace zelkano
