#pragma once
// The record forms shared by the cadastral point and line file tools.
//
// A block (街坊) of the cadastral database is delivered as a lab file (boundary points: point
// number, Y east, X north) and a line file (parcels with their boundary polygons); the tools turn
// them into the xy file (point number, X, Y, "5") and the lin file (one parcel a line: parcel
// number, land class, vertex count, the vertices' point numbers, owner). Note that the lab file
// carries Y before X and the xy file X before Y.
//
// A parcel number (宗地号) has three parts joined by hyphens, the last one the parcel's sequence
// number within the block ("J01-03-0007"). The tools sort and renumber by that sequence number.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// One lab line: split at the first and the second comma, each field read as its leading number
// (a missing field reads as 0).
struct LabPoint {
    double number = 0;
    double y = 0;  // east
    double x = 0;  // north
};
LabPoint ParseLabLine(std::string_view line);

// "J01-03-0007" → prefix "J01-03-" and sequence text "0007". With one hyphen the prefix ends at it;
// with none the prefix is empty and the whole number is the sequence text.
struct ParcelNumberParts {
    std::string prefix;
    std::string sequenceText;
};
ParcelNumberParts SplitParcelNumber(std::string_view parcelNumber);

// Rounding to the nearest integer, ties to even, into the 16- and 32-bit fields in which the block
// tables keep point and sequence numbers; nullopt when the result does not fit.
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// The lines of a file up to a reading capacity; `unread` counts the lines left out.
struct CappedLines {
    std::size_t count = 0;
    std::size_t unread = 0;
};
CappedLines CapLines(const LineList& lines, std::size_t capacity);

// A path without its last `count` characters (a Chinese character counting as one): the windows
// propose output names as the input's name without its extension.
std::string WithoutLastChars(std::string_view path, std::size_t count);

// A report file of fixed name and its lines.
using ReportFile = NamedOutput;

}  // namespace zelkano
