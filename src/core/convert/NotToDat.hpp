#pragma once
// The height-annotation file (".NOT") of a digital mapping program holds every height annotation of
// a map on its first line. Each annotation begins with "!" and takes 112 characters: 80 characters
// of drawing attributes, then a 32-character key with the annotated point
//
//     key characters  1–11  X (north)      15–24  Y (east)      26–31  Z (height)
//
// The same spot is often annotated more than once (on overlapping sheets, or copied layers); the
// conversion writes every distinct key once, in file order, as a CASS point numbered 1, 2, 3 …
// with an empty code, the height with two decimals as annotated.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// Annotations on the first line; more are refused.
inline constexpr std::size_t kNotAnnotationCapacity = 1'000'000;

// warnings: annotations on later lines, which are not converted.
struct NotResult : ToolResult {
    std::size_t annotations = 0;  // "!" found on the first line
    std::size_t points = 0;       // distinct keys written
};

// Converts the decoded lines of a NOT file; only the first line is converted. Characters are
// counted as the surveyor sees them (a Chinese character is one). The number fields must be
// numbers, blanks around them allowed; anything else is refused (InputError naming line 1 and the
// annotation), and so are more than kNotAnnotationCapacity annotations and a file with text but
// no annotation on its first line (InputError naming the file). A file of blank lines gives no
// points.
NotResult NotToDat(const LineList& lines, const std::string& fileName);

}  // namespace zelkano
