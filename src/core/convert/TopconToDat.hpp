#pragma once
// Topcon GTS-100 coordinate downloads to the point coordinate file.
//
// The download holds one item a line: a record name padded with blanks to eight columns, then the
// record's data from the 9th character. A coordinate line starts with "XYZ" (upper case) and holds
// three numbers separated by commas: east, north and height, in the order the point coordinate
// file wants them. The line just before it is its point line: the feature code up to the first
// blank, the point name from the data up to the first comma. Every other line (header, station
// and observation lines) is ignored.
//
// Files that passed through another program keep the records but not always the padding: a tab
// or fewer blanks after the record name, a comma closing the coordinate line. Their data are read
// where the blanks end, and empty fields after the height are passed over.
#include <string>

#include "core/common/LineList.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {

struct TopconOptions {
    bool keepNames = true;  // "保留原点号"; otherwise "按顺序点号": 1, 2, 3 … in file order
    bool keepCodes = true;  // "保留编码"; otherwise "删除编码": empty code field
};

inline constexpr std::size_t kTopconLineCapacity = 1000000;

// One DAT line per coordinate line, east, north and height with three decimals. Refuses
// (InputError, naming the line) a coordinate line without a point line before it, a point line
// without a blank or with a comma before its data, and a coordinate line without two commas or
// with a field that is not a number. A file with text but no coordinate line is refused too
// (InputError naming the file): it is another format, most often the raw observations of the
// instrument, and the message says which where it can tell. Reads at most 1000000 lines and warns
// about the rest.
ConvertResult TopconToDat(const LineList& lines, const TopconOptions& options, const std::string& file);

}  // namespace zelkano
