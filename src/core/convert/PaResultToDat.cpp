#include "core/convert/PaResultToDat.hpp"

#include <algorithm>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

NumberForm FormOf(int decimals) {
    switch (decimals) {
        case 2:
            return NumberForm::Fixed2;
        case 4:
            return NumberForm::Fixed4;
        default:
            return NumberForm::Fixed3;
    }
}

}  // namespace

ConvertResult PaResultToDat(const LineList& lines, const PaResultOptions& options, const std::string& file) {
    const std::size_t count = std::min(lines.size(), kPaLineCapacity);
    std::size_t marker = count;
    for (std::size_t i = 0; i < count; ++i)
        if (TrimBlanks(lines[i]) == kPaUnknownMarker) marker = i;
    if (marker == count)
        throw InputError(std::string("没有找到“") + kPaUnknownMarker + "”行：这不是平差易大地正算结果文件", file);

    std::vector<std::size_t> dataLines;
    for (std::size_t i = marker + 1; i < count; ++i)
        if (!IsBlankLine(lines[i])) dataLines.push_back(i);
    if (dataLines.empty())
        throw InputError(std::string("“") + kPaUnknownMarker + "”行之后没有坐标行（点名,X,Y,），没有可转换的点", file,
                         marker + 1);
    if (dataLines.size() > kPaPointCapacity)
        throw InputError("共有 " + CountText(dataLines.size()) + " 个坐标点，超过了一次最多转换 " +
                             CountText(kPaPointCapacity) + " 个点的容量",
                         file);

    const double zoneOffset = LeadingNumber(options.zone) * 1000000;
    const NumberForm form = FormOf(options.decimals);
    ConvertResult result;
    DatRecord record;
    for (const std::size_t i : dataLines) {
        // name,X,Y, — the trailing comma is taken off only where it is present, so that a line
        // without it keeps the last digit of its Y.
        std::string_view rest = TrimTrailingBlanks(lines[i]);
        const auto first = rest.find(',');
        std::string_view coordinates = first == std::string_view::npos ? std::string_view() : rest.substr(first + 1);
        if (!coordinates.empty() && coordinates.back() == ',') coordinates.remove_suffix(1);
        const auto comma = coordinates.find(',');
        if (comma == std::string_view::npos) throw InputError("坐标行应为“点名,X,Y,”", file, i + 1);
        record.name.assign(rest.substr(0, first));
        record.code = record.name;
        record.x = LeadingNumber(coordinates.substr(0, comma));
        record.y = LeadingNumber(coordinates.substr(comma + 1)) + zoneOffset;
        record.z.reset();
        result.lines.push_back(FormatDatLine(record, form, form));
    }
    result.message = "转换完毕！共转换坐标点 " + CountText(result.lines.size()) + " 个，请检查！";
    result.NoteUnread(file, kPaLineCapacity, lines.size() - count);
    return result;
}

}  // namespace zelkano
