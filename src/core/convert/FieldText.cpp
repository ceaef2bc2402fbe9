#include "core/convert/FieldText.hpp"

namespace zelkano {
namespace {

bool IsFraming(char c) { return c == '\x02' || c == '\x03' || c == '\x1A'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view StripFraming(std::string_view line) {
    while (!line.empty() && IsFraming(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsFraming(line.back())) line.remove_suffix(1);
    return line;
}

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlank(c) && !IsFraming(c)) return false;
    return true;
}

bool IsBlankText(const LineList& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!IsBlankLine(lines[i])) return false;
    return true;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return TrimTrailingBlanks(text);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace zelkano
