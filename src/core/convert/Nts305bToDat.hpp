#pragma once
// A tidied NTS305B file (one record a line, as TidyNts305b writes it) to the point coordinate file.
//
// In a record: the point name is the text before the first "_"; the code runs from after the
// first "*" to two characters before the first comma; after the first "+" come three groups of 8
// digits at offsets 1, 10 and 19 — north, east and height in millimetres.
#include <string>

#include "core/common/LineList.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {

inline constexpr std::size_t kNts305bDatLineCapacity = 9999;

// One DAT line per record (blank lines carry none), numbers with three decimals, and the message
// "DAT文件已生成！". Refuses (InputError, naming the line) a record without "_", without "*" or a
// comma at least two characters after it, or without "+". Reads at most 9999 lines and warns
// about the rest.
ConvertResult Nts305bToDat(const LineList& lines, const std::string& file);

}  // namespace zelkano
