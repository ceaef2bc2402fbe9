#include "core/convert/PentaxToDat.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {
namespace {

struct PentaxFields {
    std::string_view code, x, y, z;
};

// The fields between the colons. The height runs from the fourth colon to the closing colon; a
// line that lacks the closing colon keeps its whole height (the instrument's own files always
// close it, but a hand-edited file often does not, and cutting a character there would turn 300
// into 30).
std::optional<PentaxFields> SplitPentaxLine(std::string_view line) {
    std::array<std::size_t, 4> colon{};
    std::size_t from = 0;
    for (auto& c : colon) {
        c = line.find(':', from);
        if (c == std::string_view::npos) return std::nullopt;
        from = c + 1;
    }
    const auto between = [&](std::size_t a, std::size_t b) { return line.substr(a + 1, b - a - 1); };
    const auto close = line.find(':', colon[3] + 1);
    return PentaxFields{between(colon[0], colon[1]), between(colon[1], colon[2]), between(colon[2], colon[3]),
                        between(colon[3], close == std::string_view::npos ? line.size() : close)};
}

}  // namespace

PentaxResult PentaxToDat(const LineList& lines, const std::string& fileName) {
    PentaxResult result;
    const std::size_t read = std::min(lines.size(), kPentaxLineCapacity);
    result.lines.reserve(read);
    std::vector<std::size_t> skipped;
    for (std::size_t i = 0; i < read; ++i) {
        const auto fields = SplitPentaxLine(lines[i]);
        if (!fields) {
            skipped.push_back(i + 1);
            continue;
        }
        if (fields->code.find(',') != std::string_view::npos)
            throw InputError("编码“" + std::string(fields->code) + "”含有逗号，无法写成以逗号分隔的DAT记录", fileName,
                             i + 1);
        DatRecord record;
        record.name = CountText(result.lines.size() + 1);
        record.code = std::string(fields->code);
        record.x = LeadingNumber(fields->x);
        record.y = LeadingNumber(fields->y);
        record.z = LeadingNumber(fields->z);
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    result.points = result.lines.size();
    if (result.points == 0 && !IsBlankText(lines))
        throw InputError("没有一行是宾得坐标行“点号:编码:X坐标:Y坐标:Z坐标:”（以冒号分隔，至少四个冒号）", fileName);
    result.message = "格式转换完毕！共转换点" + CountText(result.points) + "个，请检查转换后的DAT数据文件的正确性！";
    if (!skipped.empty())
        result.warnings.push_back(DescribeInputError(
            "跳过 " + CountText(skipped.size()) +
                " 行（空行，或冒号少于四个、不是“点号:编码:X坐标:Y坐标:Z坐标:”的行）：" + LineNumberList(skipped),
            fileName, 0));
    result.NoteUnread(fileName, kPentaxLineCapacity, lines.size() - read);
    return result;
}

}  // namespace zelkano
