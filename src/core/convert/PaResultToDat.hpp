#pragma once
// Plane coordinates of a PA2004 (平差易) forward-computation result to the point coordinate file.
//
// PA2004 files hold coordinates in sections opened by the marker lines "[EARTHKNOWNDATA]" and
// "[EARTHUNKNOWNDATA]"; a coordinate line reads "name,X,Y," — north before east, each followed by
// a comma. The computed points are the lines after the last "[EARTHUNKNOWNDATA]".
#include <string>

#include "core/common/LineList.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {

struct PaResultOptions {
    std::string zone;  // the zone number put in front of Y (read as a number; empty: none)
    int decimals = 3;  // 2, 3 or 4
};

inline constexpr std::size_t kPaLineCapacity = 9999;
inline constexpr std::size_t kPaPointCapacity = 4999;
inline constexpr const char* kPaKnownMarker = "[EARTHKNOWNDATA]";
inline constexpr const char* kPaUnknownMarker = "[EARTHUNKNOWNDATA]";

// One DAT line "name,name,Y,X," per point (the name fills the code field too; no height). Refuses
// (InputError) a file without a "[EARTHUNKNOWNDATA]" line, a data line without the two commas of
// name, X and Y, a file without data lines after that marker, and more than 4999 points. Reads at
// most 9999 lines and warns about the rest.
ConvertResult PaResultToDat(const LineList& lines, const PaResultOptions& options, const std::string& file);

}  // namespace zelkano
