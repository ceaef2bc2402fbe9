#include "core/system/TrashTexts.hpp"

namespace zelkano {
namespace {

constexpr const char* kBeyond = "回收站中有超过2，147，483，647字节";

// A number as the boxes show it: a blank where a minus sign would stand, then the digits.
std::string Shown(std::int64_t n) {
    std::string text(1, ' ');
    return text.append(std::to_string(n));
}

}  // namespace

std::string TrashObjectsText(std::int64_t objects) {
    if (objects < 0 || objects > kTrashShownMaximum) return kBeyond;
    return "回收站中包含" + Shown(objects) + "个对象";
}

std::string TrashBytesText(std::int64_t bytes) {
    if (bytes < 0 || bytes > kTrashShownMaximum) return kBeyond;
    return "回收站已用空间" + Shown(bytes) + "个字节";
}

}  // namespace zelkano
