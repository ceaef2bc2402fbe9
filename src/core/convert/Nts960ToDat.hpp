#pragma once
// South NTS-960 coordinate downloads to the point coordinate file.
//
// The NTS-960 writes one point a line as "name,east,north,height,code," — the trailing comma gives
// every record a sixth, empty item. The file is read as a stream of comma-separated items (the
// item reading of the point coordinate file), six to a record.
#include <string>
#include <string_view>

#include "core/convert/FieldText.hpp"

namespace zelkano {

struct Nts960Options {
    bool keepNames = true;  // "保留原点号"; otherwise "按顺序点号"
    bool keepCodes = true;  // "保留编码"; otherwise "删除编码"
};

inline constexpr std::size_t kNts960RecordCapacity = 1000000;

// Refuses (InputError, naming the line) an east, north or height that is not a number and items
// left over after the last whole record (a line without its trailing comma shifts every record
// after it). Reads at most 1000000 records and warns about the lines after them.
ConvertResult Nts960ToDat(std::string_view text, const Nts960Options& options, const std::string& file);

}  // namespace zelkano
