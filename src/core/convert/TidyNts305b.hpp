#pragma once
// Tidying the raw download of a South NTS305B into one record a line.
//
// The NTS305B sends its records in blocks that ignore line ends: a record may be cut across lines,
// and every block starts with a framing run (six characters and STX, code 02) that lands in the
// middle of the data. The tidy step joins all lines into one stream, removes the framing runs and
// cuts the stream into records: each record holds one comma, and the next record begins two
// characters after the first underscore that follows that comma.
#include <string>
#include <string_view>

#include "core/common/LineList.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {

inline constexpr std::size_t kNts305bLineCapacity = 9999;
inline constexpr std::size_t kNts305bMarkCapacity = 9999;  // commas, and underscores, in the stream

// The tidied records, one a line, and the message "转换完毕！". Refuses (InputError) a stream
// whose last comma has no underscore after it (its record would have no end) and a stream with
// more than 9999 commas or underscores, and a file with text but no comma (no record). Reads at
// most 9999 lines and warns about the rest.
ConvertResult TidyNts305b(const LineList& lines, const std::string& file);

}  // namespace zelkano
