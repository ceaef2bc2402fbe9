#pragma once
// Character positions in UTF-8 text. The tools' rules count characters the way the surveyor sees
// them ("positions 9 to 24", "the last four characters", "a length of 19"): a Chinese character
// counts as one, whatever its byte length in UTF-8 or code page 936.
#include <cstddef>
#include <string_view>

namespace zelkano {

std::size_t CharCount(std::string_view utf8);

// count characters starting at 1-based character position start (past the end: empty).
std::string_view CharMid(std::string_view utf8, std::size_t start, std::size_t count);
// From 1-based position start to the end.
std::string_view CharMid(std::string_view utf8, std::size_t start);
std::string_view CharLeft(std::string_view utf8, std::size_t count);
std::string_view CharRight(std::string_view utf8, std::size_t count);

}  // namespace zelkano
