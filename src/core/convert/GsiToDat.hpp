#pragma once
// Leica GSI-16 coordinate exports ("MASK2") to the point coordinate file.
//
// GSI ("Geo Serial Interface") is the record format of Leica total stations: a block is one line
// of words, each word 6 characters of word information (two digits of word index, then details
// such as the unit), a sign and the data. GSI-16 blocks start with "*" and carry 16 data
// characters a word (24 characters with the separating blank); GSI-8 blocks carry 8.
//
// MASK2 measurement block: point number (word 11), horizontal and vertical angle (21, 22), slope
// distance (31), easting, northing and height (81, 82, 83) and a last word (87), shorter than 200
// characters. Code block: word 41 with the feature code, then words 42 to 49, longer than 200
// characters. The words are read at fixed character positions, as the export lays them out:
//     point number  9–24      easting  106–120      northing  130–144      height  160–168
// Coordinates are in millimetres (divided by 1000).
#include <optional>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"

namespace zelkano {

struct GsiOptions {
    // "有编码": every point gets the feature code of the last code block before it, written after
    // its point number ("1DXD"). "无编码": every line is a point and the code field is the point
    // number alone.
    bool coded = true;
    // Drop the points whose three coordinates all round to 0 m (the instrument writes zeros for a
    // measurement without coordinates). Unset: the coded conversion drops them, the uncoded keeps.
    std::optional<bool> dropZeroPoints;
};

struct GsiResult {
    std::vector<std::string> lines;  // DAT lines
    std::size_t sourcePoints = 0;    // n: the points found in the file
    std::size_t writtenPoints = 0;   // m: the points written
    std::string zeroNote;            // the zero-point note that opens the message (may be empty)
    std::string message;
    std::vector<std::string> warnings;
};

inline constexpr std::size_t kGsiLineCapacity = 1000000;
inline constexpr std::size_t kGsiPointCapacity = 30000;

// The code that measurements before the first code block get.
inline constexpr const char* kGsiDefaultCode = "DXD";

// Converts the lines of a GSI file. `file` names the file in messages. Refuses (InputError) a
// point number that is not a whole number, a block whose words are not where MASK2 puts them, and
// more than 30000 points; reads at most 1000000 lines and warns about the rest.
GsiResult GsiToDat(const LineList& lines, const GsiOptions& options, const std::string& file);

}  // namespace zelkano
