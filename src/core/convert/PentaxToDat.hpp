#pragma once
// Pentax total stations download their coordinates as one point a line, each field closed by a
// colon:
//
//     A12:DX:239195.566:250991.594:452.756:      point name, code, X (north), Y (east), Z (height)
//
// The conversion writes a CASS point file (east before north, three decimals) and renumbers the
// points 1, 2, 3 … in file order: the instrument's point names never reach the output, its codes
// do.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// Lines read from a Pentax file; lines beyond are left unread and reported.
inline constexpr std::size_t kPentaxLineCapacity = 1'000'000;

// warnings: skipped lines, lines left unread.
struct PentaxResult : ToolResult {
    std::size_t points = 0;
};

// Converts the decoded lines of a Pentax coordinate file. A line with fewer than four colons (a
// blank line too) holds no point: it is skipped and reported, and the running numbers stay
// consecutive. X, Y and Z read as leading numbers (text that is no number gives 0). A code with a
// comma is refused (InputError naming the line): it would split the point record in two, and so is
// a file with text but no line of four colons (another format; InputError naming the file).
PentaxResult PentaxToDat(const LineList& lines, const std::string& fileName);

}  // namespace zelkano
