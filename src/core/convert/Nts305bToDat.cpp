#include "core/convert/Nts305bToDat.hpp"

#include <algorithm>

#include "core/common/CharPos.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// 1-based character position of a byte offset.
std::size_t CharPosition(std::string_view line, std::size_t byteOffset) {
    return CharCount(line.substr(0, byteOffset)) + 1;
}

// Eight digits of millimetres from character position `start`.
double Group(std::string_view line, std::size_t start) { return LeadingNumber(CharMid(line, start, 8)) / 1000; }

}  // namespace

ConvertResult Nts305bToDat(const LineList& lines, const std::string& file) {
    ConvertResult result;
    const std::size_t count = std::min(lines.size(), kNts305bDatLineCapacity);
    DatRecord record;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = lines[i];
        const std::size_t lineNumber = i + 1;
        if (IsBlankLine(line)) continue;
        const auto underscore = line.find('_');
        if (underscore == std::string_view::npos)
            throw InputError("记录中没有“_”：点号应写在第一个“_”之前", file, lineNumber);
        const auto star = line.find('*');
        const auto comma = line.find(',');
        if (star == std::string_view::npos || comma == std::string_view::npos)
            throw InputError("记录中应有“*”和其后的逗号：编码写在“*”与逗号之间", file, lineNumber);
        const std::size_t starPos = CharPosition(line, star), commaPos = CharPosition(line, comma);
        if (commaPos < starPos + 2)
            throw InputError("记录中第一个逗号应在第一个“*”之后至少两个字符处", file, lineNumber);
        const auto plus = line.find('+');
        if (plus == std::string_view::npos)
            throw InputError("记录中没有“+”：坐标应写在第一个“+”之后", file, lineNumber);
        const std::size_t plusPos = CharPosition(line, plus);

        record.name.assign(line.substr(0, underscore));
        record.code.assign(CharMid(line, starPos + 1, commaPos - starPos - 2));
        record.x = Group(line, plusPos + 1);
        record.y = Group(line, plusPos + 10);
        record.z = Group(line, plusPos + 19);
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    result.message = "DAT文件已生成！";
    result.NoteUnread(file, kNts305bDatLineCapacity, lines.size() - count);
    return result;
}

}  // namespace zelkano
