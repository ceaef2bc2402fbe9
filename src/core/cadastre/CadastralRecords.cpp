#include "core/cadastre/CadastralRecords.hpp"

#include <cmath>

#include "core/common/CharPos.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {

LabPoint ParseLabLine(std::string_view line) {
    LabPoint point;
    const auto first = line.find(',');
    point.number = LeadingNumber(line.substr(0, first));
    if (first == std::string_view::npos) return point;
    const auto second = line.find(',', first + 1);
    point.y = LeadingNumber(
        line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
    if (second != std::string_view::npos) point.x = LeadingNumber(line.substr(second + 1));
    return point;
}

ParcelNumberParts SplitParcelNumber(std::string_view parcelNumber) {
    const auto first = parcelNumber.find('-');
    if (first == std::string_view::npos) return {"", std::string(parcelNumber)};
    const auto second = parcelNumber.find('-', first + 1);
    const auto cut = second == std::string_view::npos ? first : second;
    return {std::string(parcelNumber.substr(0, cut + 1)), std::string(parcelNumber.substr(cut + 1))};
}

std::optional<std::int16_t> ToInt16(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> ToInt32(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

std::string WithoutLastChars(std::string_view path, std::size_t count) {
    const std::size_t length = CharCount(path);
    return std::string(CharLeft(path, length > count ? length - count : 0));
}

CappedLines CapLines(const LineList& lines, std::size_t capacity) {
    if (lines.size() <= capacity) return {lines.size(), 0};
    return {capacity, lines.size() - capacity};
}

}  // namespace zelkano
