#pragma once
// Leica GSI coordinate exports to the point coordinate file.
//
// GSI ("Geo Serial Interface") is the record format of Leica total stations. A block is one line
// of words; each word is 6 characters of word information, a sign and the data, followed by a
// blank. The word information starts with the two-digit word index, which says what the word
// holds, and its 6th character gives the unit of a measured value. GSI-16 blocks start with "*"
// and carry 16 data characters a word; GSI-8 blocks carry 8. Numbers have no decimal point: the
// unit says where it belongs.
//
// The words this converter reads, wherever they stand in the block:
//     11  point id                 81  easting (E)       71  code of the point (remark 1)
//     41  code of a code block     82  northing (N)
//                                  83  height (H)
// A block with words 81 and 82 is a point (a coordinate block); a block that starts with word 41
// is a code block, whose code the points after it take (see GsiOptions::coded). Every other block
// (angles and distances as measured, station set-ups) holds no point and is skipped. What a block
// is follows from its words alone, never from its length. Instruments fill a value they did not
// measure with dashes ("00000000000-----"): a block whose easting or northing is such a word holds
// no point either.
//
// The export with the output mask "MASK2" is the usual case: point id, horizontal and vertical
// angle, slope distance, E, N, H and one more word per block, coordinates in millimetres, and a code
// block (words 41 to 49) wherever the surveyor entered a code.
#include <optional>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

struct GsiOptions {
    // "有编码": every point gets the feature code of the last code block before it, written after
    // its point id ("1DXD"); points before the first code block get "DXD". A point whose block
    // carries a code of its own (word 71) takes that code instead. "无编码": the code field is the
    // point id alone.
    bool coded = true;
    // Drop the points whose three coordinates all round to 0 m (the instrument writes zeros for a
    // measurement without coordinates). Unset: the coded conversion drops them, the uncoded keeps.
    std::optional<bool> dropZeroPoints;
};

struct GsiResult : ToolResult {
    std::size_t sourcePoints = 0;   // n: the points (coordinate blocks) found in the file
    std::size_t writtenPoints = 0;  // m: the points written
    std::string zeroNote;           // the zero-point note that opens the message (may be empty)
    std::size_t skippedBlocks = 0;  // blocks without coordinates (observations, set-ups), not converted
};

inline constexpr std::size_t kGsiLineCapacity = 1000000;
inline constexpr std::size_t kGsiPointCapacity = 30000;

// The code that points before the first code block get.
inline constexpr const char* kGsiDefaultCode = "DXD";

// Converts the lines of a GSI file (GSI-16 or GSI-8 blocks; LF or lone CR line ends, STX/ETX
// framing, blank lines and GSI-16 blocks wrapped across lines are read too). `file` names the file
// in messages.
//
// Point ids are kept as text without their leading zeros ("0000000000STAZ02" is STAZ02, "00000012"
// is 12). Coordinates are read in the unit that the 6th character of their word information gives:
// 0 millimetres, 6 tenths and 8 hundredths of a millimetre; a word without a unit digit ("81....")
// is taken as millimetres. A block without a height (no word 83, or dashes) gives an empty height
// field.
//
// Blocks without coordinates are skipped with one warning that counts them. Refuses (InputError,
// naming the line): a line that is not GSI, a word cut short, coordinates in feet or in an angle
// unit, coordinate data that is not a number, a comma in a point id or code (it would split the DAT
// record), a file that has blocks but no coordinate block, and more than 30000 points. Reads at
// most 1000000 lines and warns about the rest.
GsiResult GsiToDat(const LineList& lines, const GsiOptions& options, const std::string& file);

}  // namespace zelkano
