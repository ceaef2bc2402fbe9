#pragma once
// Land classes (地类号) of lin files. The lin file carries each parcel's land class as its second
// field. Parcels surveyed under the older three-level land classification carry three-digit codes
// ("111", "221"); the second national land survey uses a two-level classification ("011", "061").
// LinReclass rewrites a lin file from the old codes to the new ones through a fixed table and marks
// the codes without a single counterpart for manual correction; LinClasses lists the distinct
// codes of a file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

inline constexpr std::size_t kLinClassCapacity = 10000;  // lines read by both tools

// The new code for an old one (exact, case-sensitive match of the whole code), nullopt when the
// old code has no automatic counterpart.
std::optional<std::string_view> NewLandClass(std::string_view oldClass);

using LinClassResult = ToolResult;

// Each line with its second field replaced by the new code, or by "需手动修改的地类" + the old code.
// A line without a comma has an empty parcel number and class: it is written as "需手动修改的地类"
// followed by the whole line, so that nothing of it is lost.
LinClassResult LinReclass(const LineList& lin, const std::string& fileName);

// The header line and every distinct class once, ascending, as the rounded value of the three
// characters after the first comma (0 for a line without a comma), printed " 11 ".
LinClassResult LinClasses(const LineList& lin, const std::string& fileName);

}  // namespace zelkano
