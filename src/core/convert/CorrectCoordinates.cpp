#include "core/convert/CorrectCoordinates.hpp"

#include <string_view>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {
namespace {}  // namespace

std::string CorrectedCode(const DatFields& record, CodeOption option) {
    const std::string& name = record[0];
    const std::string& code = record[1];
    switch (option) {
        case CodeOption::Keep:
            return code;
        case CodeOption::StripDigits: {
            const auto first = code.find_first_not_of("0123456789");
            return first == std::string::npos ? code : code.substr(first);
        }
        case CodeOption::MergeName:
            // A code of one blank is how some field software marks "no code"; the merged code then
            // gets the placeholder feature code "ZZ" rather than a name followed by a blank.
            return code == " " ? name + "ZZ" : name + code;
        case CodeOption::Empty:
            return {};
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
    ItemRecords read = ReadPointRecords(lines.Buffer(), kCorrectionRecordCapacity, fileName);
    CorrectionInput input;
    input.records.resize(read.lines.size());
    for (std::size_t i = 0; i < read.lines.size(); ++i) {
        DatFields& fields = input.records[i];
        for (std::size_t f = 0; f < 5; ++f) fields[f] = std::move(read.items[i * 5 + f]);
        if (fields[0].find(',') != std::string::npos || fields[1].find(',') != std::string::npos)
            throw InputError("点号或编码含有逗号，无法写成以逗号分隔的DAT记录", fileName, read.lines[i]);
    }
    if (read.limitReached) input.linesLeft = read.linesLeft;
    return input;
}

CorrectionResult CorrectDatFile(const LineList& lines, const std::string& fileName, const CorrectionOptions& options) {
    CorrectionInput input = ReadCorrectionInput(lines, fileName);
    CorrectionResult result;
    result.lines = CorrectCoordinates(input.records, options);
    result.message = "修正完成！请检查转换后的数据是否符合要求！";
    result.NoteUnread(fileName, kCorrectionRecordCapacity, input.linesLeft, "个点");
    return result;
}

}  // namespace zelkano
