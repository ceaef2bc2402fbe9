#pragma once
// Small text rules shared by the converters of instrument and adjustment-software files.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

using ConvertResult = ToolResult;

// A line without the control characters that serial transfers leave at its ends: STX (02) and ETX
// (03) around a block, the end-of-file mark SUB (1A) of DOS-era download programs. Blanks stay.
std::string_view StripFraming(std::string_view line);

// True for a line of nothing but blanks, tabs and framing characters.
bool IsBlankLine(std::string_view line);

// True for a text of nothing but blank lines (an empty text too): a file that holds nothing, which a
// converter turns into an empty file. A file with text but no point is refused instead.
bool IsBlankText(const LineList& lines);

std::string_view TrimBlanks(std::string_view text);
std::string_view TrimTrailingBlanks(std::string_view text);

}  // namespace zelkano
