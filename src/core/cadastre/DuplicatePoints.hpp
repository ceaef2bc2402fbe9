#pragma once
// Points lying on top of each other, a common fault of survey point files.
//
// - LabDuplicates: pairs of boundary points of a lab file (point number, Y, X) whose Y and X
//   differences are both within tolerances, listed by point number.
// - DatDuplicates: pairs of points of a DAT file (name, code, Y, X, Z) within a radius or within
//   coordinate increments, listed with both lines.
// - DatDedupe: the DAT file without the later member of every close pair; in a chain of points each
//   closer than the radius to the next only the first survives, because every earlier point
//   counts, whether it survives or not. The points are renumbered 1, 2, 3 ….
// - DatElevationRange: the points whose height lies in an interval, renumbered.
//
// The searches report exactly the pairs, in exactly the order (i ascending, then j ascending), of
// a plain double loop over the table; a grid (PointGrid) finds them in about linear time.
#include <string>
#include <string_view>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

inline constexpr std::size_t kLabDuplicateLineCapacity = 100000;
inline constexpr std::size_t kDatDuplicateCapacity = 1000000;  // lines or records
// More pairs than this are refused (a tolerance far too wide for the file).
inline constexpr std::size_t kMaxDuplicatePairs = 1000000;

struct DuplicateResult : ToolResult {
    std::size_t count = 0;  // pairs found or points written
};

// "n,重复点:<number i>,<number j>" for every pair with |ΔX| ≤ toleranceX and |ΔY| ≤ toleranceY (both
// inclusive; 0 finds exact coincidences only). Refuses an empty file. The message names the
// output file as outputName.
DuplicateResult LabDuplicates(const LineList& lab, const std::string& fileName, double toleranceX, double toleranceY,
                              const std::string& outputName = "重复点坐标文件.txt");

enum class DuplicateMethod { None, Radius, Increments };

struct DatDuplicateOptions {
    DuplicateMethod method = DuplicateMethod::None;
    double radius = 0;      // radius method: plane distance ≤ radius
    double toleranceX = 0;  // increments method: |ΔX| ≤ toleranceX and |ΔY| ≤ toleranceY
    double toleranceY = 0;
};

// Refuses a line with fewer than four commas. Method None compares nothing and reports 0.
// The message names the output file as outputName.
DuplicateResult DatDuplicates(const LineList& dat, const std::string& fileName, const DatDuplicateOptions& options,
                              const std::string& outputName = "重复点查找结果.txt");

// text: the decoded DAT file, read as a stream of comma-separated items, five a record. Refuses a
// Y or X that is not a number (naming its line).
DuplicateResult DatDedupe(std::string_view text, const std::string& fileName, double radiusMillimetres);

DuplicateResult DatElevationRange(std::string_view text, const std::string& fileName, double lowest, double highest);

}  // namespace zelkano
