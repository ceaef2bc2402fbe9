#pragma once
// Coordinate correction adds constants to every point of a CASS point file: a local survey often
// drops the leading digits of the national grid (400000 east, 3000000 north in much of China), and
// the correction puts them back before the points go into the map or the cadastral database. The
// code field can be rewritten at the same time: codes such as "1DXD" carry the running number of
// the field book in front of the feature code "DXD", which CASS would plot as part of the code.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/DatFile.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// Records read from one file; records beyond are left unread and reported.
inline constexpr std::size_t kCorrectionRecordCapacity = 100'000;

enum class CodeOption {
    Keep,         // the code as read
    StripDigits,  // the running number removed from the front: "12DX" → "DX"; a code of digits only stays
    MergeName,    // the point name put in front: point 7, code "DX" → "7DX"
    Empty,        // no code
};

struct CorrectionOptions {
    double dy = 400000;   // added to Y (east), metres
    double dx = 3000000;  // added to X (north), metres
    double dz = 0;        // added to Z (height), metres
    CodeOption code = CodeOption::Keep;
};

// The code written for one record (fields: name, code, Y, X, Z as read).
std::string CorrectedCode(const DatFields& record, CodeOption option);

// One output line per record, in order: name, new code, then Y, X and Z (read as leading numbers,
// text that is no number gives 0) plus the constants, with three decimals.
std::vector<std::string> CorrectCoordinates(const std::vector<DatFields>& records, const CorrectionOptions& options);

struct CorrectionInput {
    std::vector<DatFields> records;
    std::size_t linesLeft = 0;  // lines left unread beyond the capacity
};

// Reads the points of a DAT file by item reading, as the point readers do: every five items make a
// point, whatever lines they stand on (blanks around an item dropped, a double-quoted item may
// hold commas, blank lines hold none), so two points on one line or one point over two lines read
// as they are meant. A point that begins on one line and ends inside a later one means that a
// line lacks an item or has one too many, which would shift every later point (a height read from
// the next point's name): it is refused, and so are items left over at the end and a name or code
// with a comma, which would split the written record (InputError naming the line).
CorrectionInput ReadCorrectionInput(const LineList& lines, const std::string& fileName);

using CorrectionResult = ToolResult;

// Reads, corrects and returns the file's lines and the closing message.
CorrectionResult CorrectDatFile(const LineList& lines, const std::string& fileName, const CorrectionOptions& options);

}  // namespace zelkano
