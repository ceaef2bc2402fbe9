#include "core/convert/TopconToDat.hpp"

#include <algorithm>

#include "core/common/CharPos.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

bool IsCoordinateLine(std::string_view line) { return line.substr(0, 3) == "XYZ"; }

// The text from the 9th character up to the first comma, which must not lie before it.
std::optional<std::string_view> FromNinthToComma(std::string_view line) {
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::string_view head = line.substr(0, comma);
    if (CharCount(head) < 8) return std::nullopt;
    return CharMid(head, 9);
}

double CoordinateField(std::string_view text, const char* what, const std::string& file, std::size_t line) {
    const auto value = WholeNumber(text);
    if (!value)
        throw InputError(std::string(what) + "“" + std::string(TrimBlanks(text)) + "”不是数字", file, line);
    return *value;
}

}  // namespace

ConvertResult TopconToDat(const LineList& lines, const TopconOptions& options, const std::string& file) {
    ConvertResult result;
    const std::size_t count = std::min(lines.size(), kTopconLineCapacity);
    std::size_t m = 0;
    DatRecord record;
    result.lines.reserve(count / 2);  // a download is mostly point and coordinate line pairs
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view coordinates = StripFraming(lines[k]);
        if (!IsCoordinateLine(coordinates)) continue;
        const std::size_t lineNumber = k + 1;
        ++m;

        // The point line: the line before, empty before the first line.
        const std::string_view point = k > 0 ? StripFraming(lines[k - 1]) : std::string_view();
        const auto blank = point.find(' ');
        const auto name = FromNinthToComma(point);
        if (blank == std::string_view::npos || !name)
            throw InputError("坐标行前一行应为点号行（编码、空格，自第 9 个字符起为点号，以逗号结束）", file,
                             k > 0 ? lineNumber - 1 : lineNumber);
        if (options.keepNames) {
            record.name.assign(*name);
        } else {
            record.name = CountText(m);
        }
        if (options.keepCodes) {
            record.code.assign(point.substr(0, blank));
        } else {
            record.code.clear();
        }

        // The coordinate line: east from the 9th character to the first comma, north to the second,
        // height after it.
        const auto east = FromNinthToComma(coordinates);
        const auto firstComma = coordinates.find(',');
        const auto secondComma =
            firstComma == std::string_view::npos ? firstComma : coordinates.find(',', firstComma + 1);
        if (!east || secondComma == std::string_view::npos)
            throw InputError("坐标行应自第 9 个字符起为以逗号分隔的东坐标、北坐标和高程", file, lineNumber);
        record.y = CoordinateField(*east, "东坐标", file, lineNumber);
        record.x = CoordinateField(coordinates.substr(firstComma + 1, secondComma - firstComma - 1), "北坐标", file,
                                   lineNumber);
        record.z = CoordinateField(coordinates.substr(secondComma + 1), "高程", file, lineNumber);
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    result.message = "转换完毕！共转换点" + CountText(m) + "个，请检查转换数据是否正确！";
    if (lines.size() > count)
        result.warnings.push_back(UnreadLinesWarning(file, kTopconLineCapacity, lines.size() - count));
    return result;
}

}  // namespace zelkano
