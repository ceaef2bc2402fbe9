#include "core/convert/FieldText.hpp"

#include <charconv>
#include <cmath>

#include "core/common/NumberText.hpp"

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

std::string UnreadLinesWarning(const std::string& file, std::size_t capacity, std::size_t linesLeft,
                               std::string_view unit) {
    return "文件“" + file + "”只读入前 " + CountText(capacity) + " " + std::string(unit) + "，其后 " +
           CountText(linesLeft) + " 行未读入";
}

std::string CountText(std::size_t n) { return GeneralText(static_cast<double>(n)); }

}  // namespace zelkano
