#include "core/convert/FieldText.hpp"

#include <charconv>
#include <cmath>

#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

bool IsFraming(char c) { return c == '\x02' || c == '\x03' || c == '\x1A'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    return TrimTrailingBlanks(text);
}

std::string_view TrimTrailingBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> ParseDirectNumber(std::string_view text) {
    text = TrimBlanks(text);
    // Checked here by hand so that from_chars never sees "inf", "nan" or hexadecimal forms.
    char buffer[64];
    std::size_t used = 0;
    std::size_t i = 0;
    if (text.size() >= sizeof buffer) return std::nullopt;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') buffer[used++] = '-';
        ++i;
    }
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) buffer[used++] = text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        buffer[used++] = text[i++];
        while (i < text.size() && IsDigit(text[i])) buffer[used++] = text[i++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        buffer[used++] = 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) buffer[used++] = text[i++];
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) buffer[used++] = text[i++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto result = std::from_chars(buffer, buffer + used, value);
    if (result.ec != std::errc() || result.ptr != buffer + used || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string UnreadLinesWarning(const std::string& file, std::size_t capacity, std::size_t linesLeft,
                               std::string_view unit) {
    return "文件“" + file + "”只读入前 " + CountText(capacity) + " " + std::string(unit) + "，其后 " +
           CountText(linesLeft) + " 行未读入";
}

std::string CountText(std::size_t n) { return GeneralText(static_cast<double>(n)); }

}  // namespace zelkano
