#include "core/common/CharPos.hpp"

namespace zelkano {
namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// Byte offset of the character with 0-based index n, or the text's size when past the end.
std::size_t ByteOffsetOfChar(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    while (i < text.size() && n > 0) {
        ++i;
        while (i < text.size() && IsContinuationByte(static_cast<unsigned char>(text[i]))) ++i;
        --n;
    }
    return i;
}

}  // namespace

// One rule for both helpers: a character starts at the text's first byte and at every byte that is
// not a continuation byte, so a stray continuation byte at the start counts as a character of its
// own (and positions counted by CharCount are the ones that CharMid finds).
std::size_t CharCount(std::string_view utf8) {
    std::size_t count = !utf8.empty() && IsContinuationByte(static_cast<unsigned char>(utf8[0])) ? 1 : 0;
    for (unsigned char c : utf8)
        if (!IsContinuationByte(c)) ++count;
    return count;
}

std::string_view CharMid(std::string_view utf8, std::size_t start, std::size_t count) {
    if (start == 0) start = 1;
    const std::size_t from = ByteOffsetOfChar(utf8, start - 1);
    const std::string_view rest = utf8.substr(from);
    return rest.substr(0, ByteOffsetOfChar(rest, count));
}

std::string_view CharMid(std::string_view utf8, std::size_t start) {
    if (start == 0) start = 1;
    return utf8.substr(ByteOffsetOfChar(utf8, start - 1));
}

std::string_view CharLeft(std::string_view utf8, std::size_t count) { return CharMid(utf8, 1, count); }

std::string_view CharRight(std::string_view utf8, std::size_t count) {
    const std::size_t total = CharCount(utf8);
    return count >= total ? utf8 : CharMid(utf8, total - count + 1);
}

}  // namespace zelkano
