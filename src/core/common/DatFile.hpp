#pragma once
// The point coordinate file ("DAT" file), the point file that the mapping program CASS plots and
// that most tools of the toolbox write or read. One point a line, five comma-separated fields:
//
//     point name, code, Y (east), X (north), Z (height)      e.g. 1,1DXD,250991.594,239195.566,452.756
//
// East comes before north: field 3 is Y, the reverse of the order X, Y in which surveyors name
// coordinates. The code may be empty (3,,250630.745,239194.201,453.46), and so may the height
// (A1,A1,250630.745,239194.201,). No header, no blank lines; every line ends with CR LF.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelkano {

struct DatRecord {
    std::string name;
    std::string code;
    double y = 0;             // east
    double x = 0;             // north
    std::optional<double> z;  // height; absent gives an empty fifth field
};

// The number forms that DAT writers use.
enum class NumberForm {
    Fixed3,    // "0.000": 0.500, -12.000
    Hash3,     // "#.000": .500, -.250, 452.756 (the integer digit dropped when it is zero)
    Fixed2,    // "0.00"
    Fixed4,    // "0.0000"
    Shortest,  // up to 15 significant digits, no trailing zeros: 239194.66, 0.5, 250630
};

std::string FormatNumber(double value, NumberForm form);

// "name,code,Y,X,Z" with the chosen forms; the line end is added by the writer.
std::string FormatDatLine(const DatRecord& record, NumberForm yx, NumberForm z);

// The five fields of one record as texts.
using DatFields = std::array<std::string, 5>;

// Joins five texts with commas (writers that copy fields unchanged).
std::string JoinDatFields(const DatFields& fields);

// Item reading: the text is one stream of items, each ending at a comma or a line end. Blanks
// around an item are dropped; an item that starts with a double quote runs to the next double
// quote and may contain commas. Every five items make a record, whatever lines they stand on, so
// a line with four fields takes the next line's name as its height. Blank lines hold no item.
// Reading stops at the end of the text or after `limit` records.
struct DatItems {
    std::vector<DatFields> records;
    std::size_t leftoverItems = 0;   // items after the last whole record (0 to 4)
    bool limitReached = false;       // stopped at the limit with more text left
    std::size_t brokenItemLine = 0;  // the line of the first quoted item that holds a line break
};
DatItems ReadDatItems(std::string_view text, std::size_t limit);

// Item reading (the rules of ReadDatItems) with any number of items per record, keeping the line
// on which each record begins, for tools that read records of another width (the six items of an
// NTS-960 record) or that name the line of a bad field.
struct ItemRecords {
    std::vector<std::string> items;  // itemsPerRecord items per whole record, in order
    std::vector<std::size_t> lines;  // the 1-based line on which each record begins
    std::size_t leftoverItems = 0;   // items after the last whole record
    std::size_t leftoverLine = 0;    // the line on which those items begin
    bool limitReached = false;       // stopped at the limit with more text left
    std::size_t linesLeft = 0;       // then: the lines from the first item not taken to the end
    // The first record that begins on one line and ends inside a later one (its last item followed
    // by a comma): the line it begins on and the line it ends in, 0 when there is none. Records
    // may run across lines, but one that stops inside a line means that some line lacks an item or
    // has one too many, and every record after it is shifted.
    std::size_t straddleLine = 0;
    std::size_t straddleEndLine = 0;
    std::size_t brokenItemLine = 0;  // the line of the first quoted item that holds a line break
};

// A double-quoted item may hold a comma, but not a line break: written into one output record it
// would split the record (and could start a section of its own in the files that read it).
// Refuses (InputError) when brokenItemLine is not 0.
void RefuseItemWithLineBreak(std::size_t brokenItemLine, const std::string& file);
ItemRecords ReadItemRecords(std::string_view text, std::size_t itemsPerRecord, std::size_t limit);

// The points of a point file read as five-item records (点号,编码,Y,X,Z) that may run across lines,
// for tools that rewrite every point: refuses (InputError, file and line) a quoted item holding a
// line break, a record that ends inside a later line and items left over at the end, since each
// would shift the fields of the points after it.
ItemRecords ReadPointRecords(std::string_view text, std::size_t limit, const std::string& file);

// Line splitting: the texts before the first, second, third and fourth commas and the rest of the
// line after the fourth comma. nullopt when the line has fewer than four commas.
std::optional<DatFields> SplitDatLine(std::string_view line);

}  // namespace zelkano
