#pragma once
// A point coordinate file to the input block of a PA2004 (平差易) inverse computation:
//
//     [EARTHKNOWNDATA]
//     name,X,Y,          one line per point, north before east
//     [EARTHUNKNOWNDATA]
//
// The block is appended to the chosen file, so several runs collect their points in one file.
#include <string>
#include <string_view>

#include "core/convert/FieldText.hpp"

namespace zelkano {

enum class PaYSource {
    Keep,       // "无带号保留源格式": Y as it stands
    StripZone,  // "有带号去掉带号": the zone number (the millions) taken off Y
};

enum class PaNameSource {
    Point,  // "点号作导入点名"
    Code,   // "编码作导入点名"
};

struct DatToPaOptions {
    PaYSource y = PaYSource::Keep;
    PaNameSource name = PaNameSource::Point;
};

inline constexpr std::size_t kDatToPaPointCapacity = 4999;

// The lines to append. Refuses (InputError) a Y that is not a number when it is kept as it stands,
// items left over after the last whole record, and more than 4999 points.
ConvertResult DatToPaInput(std::string_view datText, const DatToPaOptions& options, const std::string& file);

}  // namespace zelkano
