#pragma once
// Sorting lin files by parcel sequence number and xy files by point number, for files edited by
// hand or assembled from several blocks. Lines keep their text; only the key is written back in
// plain decimal (a point number 0012 becomes 12, 12.6 becomes 13). Equal keys end in the order of
// the exchange sort (ExchangeSort.hpp), the order that the cadastral database's files are known in.
#include <string>
#include <vector>

#include "core/cadastre/ExchangeSort.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

inline constexpr std::size_t kLinSortCapacity = 10000;
inline constexpr std::size_t kXySortCapacity = 100000;

using SortResult = ToolResult;

// Key: the sequence number after the second hyphen of the parcel number (the text before the first
// comma), as a 16-bit integer; the prefix is ignored, so the parcels of two blocks interleave.
// Refuses (InputError) a file of more than 10000 lines, a line without a comma and a sequence number
// outside -32768…32767.
SortResult LinSort(const LineList& lin, const std::string& fileName, SortDirection direction);

// Key: the point number before the first comma, rounded to a 32-bit integer. Reads up to 100000
// lines (a warning names the rest); refuses a line without a comma and a number beyond 32 bits.
SortResult XySort(const LineList& xy, const std::string& fileName, SortDirection direction);

}  // namespace zelkano
