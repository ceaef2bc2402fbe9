#include "core/convert/Nts960ToDat.hpp"
#include "core/common/NumberText.hpp"

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

constexpr std::size_t kItemsPerRecord = 6;

double Field(const std::string& text, const char* what, const std::string& file, std::size_t line) {
    const auto value = WholeNumber(text);
    if (!value) throw InputError(std::string(what) + "“" + text + "”不是数字", file, line);
    return *value;
}

}  // namespace

ConvertResult Nts960ToDat(std::string_view text, const Nts960Options& options, const std::string& file) {
    const ItemRecords read = ReadItemRecords(text, kItemsPerRecord, kNts960RecordCapacity);
    RefuseItemWithLineBreak(read.brokenItemLine, file);
    // Items left over mean that some line lacks a field or its trailing comma: every record after
    // it would be shifted into the wrong fields, so nothing is converted.
    if (read.leftoverItems != 0)
        throw InputError("文件末尾多出 " + CountText(read.leftoverItems) +
                             " 项，凑不成一个点；每行应为“点号,东坐标,北坐标,高程,编码,”（以逗号结尾），"
                             "请检查各行的逗号",
                         file, read.leftoverLine);
    ConvertResult result;
    const std::size_t n = read.lines.size();
    result.lines.reserve(n);
    DatRecord record;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string* items = &read.items[i * kItemsPerRecord];
        const std::size_t line = read.lines[i];
        record.name = options.keepNames ? items[0] : CountText(i + 1);
        record.code = options.keepCodes ? items[4] : std::string();
        record.y = Field(items[1], "东坐标", file, line);
        record.x = Field(items[2], "北坐标", file, line);
        record.z = Field(items[3], "高程", file, line);
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    result.message = "转换完毕！共转换点" + CountText(n) + "个，请检查转换数据是否正确！";
    if (read.limitReached) result.NoteUnread(file, kNts960RecordCapacity, read.linesLeft, "个点");
    return result;
}

}  // namespace zelkano
