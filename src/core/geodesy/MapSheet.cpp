#include "core/geodesy/MapSheet.hpp"

#include <array>
#include <cmath>

#include "core/common/Angle.hpp"
#include "core/common/CharPos.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr std::array<SheetScale, 8> kScales = {{
    {'A', "100万", 1, 4.0, 6.0},
    {'B', "50万", 2, 2.0, 3.0},
    {'C', "25万", 4, 1.0, 1.5},
    {'D', "10万", 12, 1.0 / 3, 0.5},
    {'E', "5万", 24, 1.0 / 6, 0.25},
    {'F', "2.5万", 48, 1.0 / 12, 0.125},
    {'G', "1万", 96, 1.0 / 24, 0.0625},
    {'H', "5千", 192, 1.0 / 48, 0.03125},
}};

// Exact units: 0.0001″. Sheet sizes are whole multiples of them (the smallest, 1′15″ by 1′52.5″,
// is 750000 by 1125000 units).
constexpr long long kUnitsPerDegree = 3600LL * 10000;

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::string ThreeDigits(long long n) {
    std::string s = std::to_string(n);
    if (s.size() < 3) s.insert(0, 3 - s.size(), '0');
    return s;
}

// The number in characters [start, start + count) of the text, rounded to a whole number (halves
// to even); missing characters read as 0.
long long WholeNumberAt(std::string_view text, std::size_t start, std::size_t count) {
    const double v = LeadingNumber(CharMid(text, start, count));
    return static_cast<long long>(std::nearbyint(v));
}

}  // namespace

std::optional<SheetScale> ScaleOfLetter(char letter) {
    if (letter >= 'a' && letter <= 'h') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'H') return std::nullopt;
    return kScales[static_cast<std::size_t>(letter - 'A')];
}

SheetNumber SheetNumberOf(double longitude, double latitude, char scaleLetter) {
    const auto scale = ScaleOfLetter(scaleLetter);
    if (!scale || scale->letter == 'A') throw InputError("比例尺只能是B到H（50万到5千）");
    if (!std::isfinite(longitude) || !std::isfinite(latitude) || longitude < 0 || latitude < 0)
        throw InputError("经纬度不能为负值：本图幅编号只适用于东经、北纬");
    if (latitude >= 60) throw InputError("纬度60°及以上不在本图幅编号范围内");
    if (longitude >= 180) throw InputError("经度应小于180°");

    const long long l = std::llround(longitude * kUnitsPerDegree);
    const long long b = std::llround(latitude * kUnitsPerDegree);
    if (b >= 60 * kUnitsPerDegree) throw InputError("纬度60°及以上不在本图幅编号范围内");
    if (l >= 180 * kUnitsPerDegree) throw InputError("经度应小于180°");
    const long long column6 = 6 * kUnitsPerDegree, row4 = 4 * kUnitsPerDegree;
    const long long millionColumn = l / column6 + 31;
    const long long millionRow = b / row4 + 1;

    const long long lonSize = 6 * kUnitsPerDegree / scale->rows;
    const long long latSize = 4 * kUnitsPerDegree / scale->rows;
    const long long column = FloorDiv(l - column6 * (l / column6), lonSize) + 1;
    // Rows count from the north edge of the 1:1,000,000 sheet.
    const long long row = scale->rows - FloorDiv(b - row4 * (b / row4), latSize);

    SheetNumber s;
    s.millionSheet.push_back(static_cast<char>('A' + millionRow - 1));
    s.millionSheet += std::to_string(millionColumn);
    s.number = s.millionSheet;
    s.number += ' ';
    s.number.push_back(scale->letter);
    s.number += ' ';
    s.number += ThreeDigits(row);
    s.number += ThreeDigits(column);
    return s;
}

SheetCornersResult SheetCorners(std::string_view sheetNumber, const std::optional<SheetScale>& current) {
    const std::string_view rowChar = CharMid(sheetNumber, 1, 1);
    const std::string_view scaleChar = CharMid(sheetNumber, 5, 1);
    const long long millionColumn = WholeNumberAt(sheetNumber, 2, 2);
    const long long row = WholeNumberAt(sheetNumber, 7, 3);
    const long long column = WholeNumberAt(sheetNumber, 10, 3);
    const long long millionRow =
        rowChar.size() == 1 && rowChar[0] >= 'A' && rowChar[0] <= 'O' ? rowChar[0] - 'A' + 1 : 0;

    SheetCornersResult r;
    const auto typed = scaleChar.size() == 1 ? ScaleOfLetter(scaleChar[0]) : std::nullopt;
    if (typed) {
        r.scale = *typed;
        r.scaleText = typed->text;
    } else if (current) {
        r.scale = *current;
    } else {
        throw InputError("图幅号第5个字符应为比例尺代码A到H");
    }
    const double dPhi = r.scale.latitudeSize, dLambda = r.scale.longitudeSize;
    r.west = static_cast<double>(millionColumn - 31) * 6 + static_cast<double>(column - 1) * dLambda;
    r.south = 4.0 * static_cast<double>(millionRow) - 4 + (4 / dPhi - static_cast<double>(row)) * dPhi;
    r.east = r.west + dLambda;
    r.north = r.south + dPhi;
    r.westText = FixedText(DegreeToDms(r.west), "0.00000");
    r.southText = FixedText(DegreeToDms(r.south), "0.0000");
    r.eastText = FixedText(DegreeToDms(r.east), "0.00000");
    r.northText = FixedText(DegreeToDms(r.north), "0.0000");
    return r;
}

}  // namespace zelkano
