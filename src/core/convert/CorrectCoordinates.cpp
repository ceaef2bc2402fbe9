#include "core/convert/CorrectCoordinates.hpp"

#include <limits>
#include <string_view>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

std::string Count(std::size_t n) { return GeneralText(static_cast<double>(n)); }

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::string CorrectedCode(const DatFields& record, CodeOption option) {
    const std::string& name = record[0];
    const std::string& code = record[1];
    switch (option) {
        case CodeOption::Keep: return code;
        case CodeOption::StripDigits: {
            const auto first = code.find_first_not_of("0123456789");
            return first == std::string::npos ? code : code.substr(first);
        }
        case CodeOption::MergeName:
            // A code of one blank is how some field software marks "no code"; the merged code then
            // gets the placeholder feature code "ZZ" rather than a name followed by a blank.
            return code == " " ? name + "ZZ" : name + code;
        case CodeOption::Empty: return {};
    }
    return code;
}

std::vector<std::string> CorrectCoordinates(const std::vector<DatFields>& records, const CorrectionOptions& options) {
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (const auto& fields : records) {
        DatRecord record;
        record.name = fields[0];
        record.code = CorrectedCode(fields, options.code);
        record.y = LeadingNumber(fields[2]) + options.dy;
        record.x = LeadingNumber(fields[3]) + options.dx;
        record.z = LeadingNumber(fields[4]) + options.dz;
        lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    return lines;
}

CorrectionInput ReadCorrectionInput(const LineList& lines, const std::string& fileName) {
    CorrectionInput input;
    std::size_t i = 0;
    for (; i < lines.size() && input.records.size() < kCorrectionRecordCapacity; ++i) {
        if (IsBlankLine(lines[i])) continue;
        auto items = ReadDatItems(lines[i], std::numeric_limits<std::size_t>::max());
        const std::size_t count = items.records.size() * 5 + items.leftoverItems;
        if (count != 5)
            throw InputError("有 " + Count(count) + " 项，应为 5 项：点号,编码,Y(东坐标),X(北坐标),Z(高程)", fileName,
                             i + 1);
        DatFields& fields = items.records.front();
        if (fields[0].find(',') != std::string::npos || fields[1].find(',') != std::string::npos)
            throw InputError("点号或编码含有逗号，无法写成以逗号分隔的DAT记录", fileName, i + 1);
        input.records.push_back(std::move(fields));
    }
    std::size_t unread = 0;
    for (; i < lines.size(); ++i) unread += !IsBlankLine(lines[i]);
    if (unread > 0)
        input.warnings.push_back(DescribeInputError("超过 " + Count(kCorrectionRecordCapacity) + " 个点，只修正了前 " +
                                                        Count(kCorrectionRecordCapacity) + " 个，其后 " +
                                                        Count(unread) + " 行未读取",
                                                    fileName, 0));
    return input;
}

CorrectionResult CorrectDatFile(const LineList& lines, const std::string& fileName, const CorrectionOptions& options) {
    CorrectionInput input = ReadCorrectionInput(lines, fileName);
    CorrectionResult result;
    result.datLines = CorrectCoordinates(input.records, options);
    result.message = "修正完成！请检查转换后的数据是否符合要求！";
    result.warnings = std::move(input.warnings);
    return result;
}

}  // namespace zelkano
