/*
 * Converts the test page's comma-separated text tables into output lines and builds a small
 * workbook as bytes. The three table converters share one pattern. Each non-blank line is split
 * into exactly the expected number of fields by Fields, and number fields are read through
 * NumberField. Reading stops after maxRecords records, and the non-blank lines left over are
 * counted and reported through NoteUnread. A bad line throws InputError with the file name and
 * 1-based line number, which stops the whole conversion. TestPageWorkbook writes through
 * libxlsxwriter into a temporary file and returns that file's contents.
 */
#include "core/drawing/TestPage.hpp"

#include <xlsxwriter.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// Splits at every comma, with no quoting or trimming, so the result always has one field more than
// the line has commas. For example, "a,,b" gives "a", "", "b"; an empty line gives one empty
// field; a trailing comma adds an empty last field. The views point into `line`, which must
// outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) return fields;
        from = comma + 1;
    }
}

// Only spaces and tabs count as blank, and an empty line is blank too, so such lines are skipped
// by every converter rather than refused.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::vector<std::string_view> Fields(std::string_view line, std::size_t count, const std::string& fileName,
                                     std::size_t lineNumber) {
    std::vector<std::string_view> fields = SplitFields(line);
    // A field-count mismatch refuses the whole table and names the 1-based line. For example, the
    // boundary row "1,J1,100,200" has 4 fields and is refused.
    if (fields.size() != count)
        throw InputError("应有 " + CountText(count) + " 个以逗号分隔的字段，此行有 " + CountText(fields.size()) + " 个",
                         fileName, lineNumber);
    return fields;
}

// A number field: a number, or (where allowed) empty for 0.
double NumberField(std::string_view field, std::size_t index, bool emptyIsZero, const std::string& fileName,
                   std::size_t lineNumber) {
    // With emptyIsZero, a field of only blanks reads as 0 before any parsing; otherwise the field
    // must pass WholeNumber. The message gives index + 1, the field's 1-based place.
    if (emptyIsZero && IsBlank(field)) return 0;
    if (const std::optional<double> value = WholeNumber(field)) return *value;
    throw InputError("第 " + CountText(index + 1) + " 个字段“" + std::string(field) + "”不是数字", fileName,
                     lineNumber);
}

}  // namespace

ToolResult BoundaryTableToDat(const LineList& table, const std::string& fileName, std::size_t maxRecords) {
    struct Point {
        std::string name;
        double north, east;
    };
    // `points` and `sides` are filled independently and matched by position afterwards, so the
    // l-th side found goes with the l-th point found.
    std::vector<Point> points;
    std::vector<double> sides;
    double previousSequence = 0;
    std::size_t records = 0, i = 0;
    // Stops at the end of the table or once maxRecords non-blank lines are read; `i` is kept so
    // the lines after the stop can be counted below.
    for (; i < table.size() && records < maxRecords; ++i) {
        if (IsBlank(table[i])) continue;
        ++records;
        const auto fields = Fields(table[i], 5, fileName, i + 1);
        const double sequence = NumberField(fields[0], 0, true, fileName, i + 1);
        const double north = NumberField(fields[2], 2, true, fileName, i + 1);
        const double east = NumberField(fields[3], 3, true, fileName, i + 1);
        const double side = NumberField(fields[4], 4, true, fileName, i + 1);
        // A row is a point only when both coordinates are non-zero. A side row, whose empty
        // coordinates read as 0, adds no point, and neither does a point with a coordinate of
        // exactly 0.
        if (north != 0 && east != 0) points.push_back({std::string(fields[1]), north, east});
        // A side comes from a row with sequence 0 directly after a record with a non-zero
        // sequence. For example, "1,J1,3456.1,789.2," followed by ",,,,42.5" gives side 42.5. A
        // second sequence-less row in a row adds nothing, and blank lines between rows do not
        // reset previousSequence.
        if (sequence == 0 && previousSequence != 0) sides.push_back(side);
        previousSequence = sequence;
    }
    ToolResult result;
    // The l-th side row belongs to the l-th point; a side row beyond the points has no point.
    for (std::size_t l = 0; l < sides.size() && l < points.size(); ++l) {
        // A zero side drops its point, but the name below counts the lines already written, so the
        // records stay numbered 1, 2, 3 without gaps.
        if (sides[l] == 0) continue;
        DatRecord record;
        record.name = CountText(result.lines.size() + 1);
        record.code = points[l].name;
        record.y = points[l].east;
        record.x = points[l].north;
        record.z = 1000;
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed3));
    }
    // Counts only non-blank lines after the stop, just as records were counted, for the
    // unread-records warning.
    std::size_t left = 0;
    for (; i < table.size(); ++i)
        if (!IsBlank(table[i])) ++left;
    result.NoteUnread(fileName, maxRecords, left, "条记录");
    result.message = "提取完毕！请检查！";
    return result;
}

ToolResult ConvertCrossSections(const LineList& sections, const std::string& fileName, std::size_t maxRecords) {
    ToolResult result;
    std::size_t records = 0, i = 0;
    for (; i < sections.size() && records < maxRecords; ++i) {
        if (IsBlank(sections[i])) continue;
        ++records;
        const auto fields = Fields(sections[i], 2, fileName, i + 1);
        // emptyIsZero is false here, so an empty distance or height is refused instead of read as
        // 0.
        const double distance = NumberField(fields[0], 0, false, fileName, i + 1);
        const double height = NumberField(fields[1], 1, false, fileName, i + 1);
        // Each record expands to three lines in this fixed order, so n records give 3n lines. For
        // example, "2.5,10" gives "00000", "2.5", "10.00".
        result.lines.push_back("00000");
        result.lines.push_back(FixedText(distance, "0.0"));
        result.lines.push_back(FixedText(height, "0.00"));
    }
    std::size_t left = 0;
    for (; i < sections.size(); ++i)
        if (!IsBlank(sections[i])) ++left;
    result.NoteUnread(fileName, maxRecords, left, "条记录");
    result.message = "转换完成！";
    return result;
}

ToolResult ConvertContractTable(const LineList& table, const std::string& fileName, std::size_t maxRecords) {
    ToolResult result;
    std::size_t records = 0, i = 0;
    for (; i < table.size() && records < maxRecords; ++i) {
        if (IsBlank(table[i])) continue;
        ++records;
        const auto fields = Fields(table[i], 32, fileName, i + 1);
        // Fields are copied as raw text, blanks included, with no number check.
        result.lines.push_back(std::string(fields[1]) + "," + std::string(fields[2]) + "," + std::string(fields[13]));
    }
    std::size_t left = 0;
    for (; i < table.size(); ++i)
        if (!IsBlank(table[i])) ++left;
    result.NoteUnread(fileName, maxRecords, left, "条记录");
    result.message = "完毕！";
    return result;
}

std::vector<std::string> TestPageDocument() { return {"哈哈，打开电子文档了！"}; }

std::string TestPageWorkbook() {
    // The library writes a file; it goes to a private temporary file whose bytes are handed on,
    // so that the workbook is written like every other output (all or nothing, never half).
    std::string pattern = (std::filesystem::temp_directory_path() / "zelkano-workbook-XXXXXX").string();
    // mkstemp replaces the trailing X's of `pattern` in place with a unique suffix, which is why
    // the buffer is mutable and its data is passed.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw InputError("无法创建临时文件", {}, 0, ErrorKind::Io);
    ::close(fd);
    // The guard deletes the temporary file on every exit after this point, each throw below
    // included. The returned string is built before the guard is destroyed, so the bytes are read
    // before the file is removed.
    struct Remove {
        std::string path;
        ~Remove() { std::remove(path.c_str()); }
    } remove{pattern};
    lxw_workbook* workbook = workbook_new(pattern.c_str());
    if (!workbook) throw InputError("无法建立工作簿", {}, 0, ErrorKind::Io);
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    // Rows 0-6 and columns 0-4 fill A1:E7, 35 cells in all.
    for (lxw_row_t row = 0; row < 7; ++row)
        for (lxw_col_t col = 0; col < 5; ++col) worksheet_write_string(sheet, row, col, "四川", nullptr);
    // The library writes the file when the workbook is closed, so the bytes are read back only
    // after close reports LXW_NO_ERROR.
    if (workbook_close(workbook) != LXW_NO_ERROR) throw InputError("无法写出工作簿", {}, 0, ErrorKind::Io);
    std::ifstream in(pattern, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // End of file is the expected way for the copy to stop, so only a failure without eof counts
    // as a read error.
    if (!in && !in.eof()) throw InputError("无法读回工作簿", {}, 0, ErrorKind::Io);
    return bytes.str();
}

}  // namespace zelkano
