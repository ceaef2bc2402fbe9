#pragma once
// Coordinate rectification (坐标纠正): surveyed points moved from one plane coordinate system into
// another. Point files are CASS point files (name, code, Y east, X north, Z height; see
// common/DatFile.hpp).
//
// Two-point correction (两点纠正) is a plane similarity transformation fixed by two points known
// in both systems: the base point A is moved onto its new position A′, the base line A→B is turned
// onto A′→B′ and lengths are scaled by |A′B′| / |AB|; heights are shifted by the mean height
// change of the two known points. Before transforming, the tool reports how well the two known
// points agree (difference of their height shifts, difference of the base-line lengths) against
// limits that the surveyor sets; the checks only report, the points are transformed whatever
// their outcome.
//
// Mirror correction (镜像纠正) is for points surveyed in a system that is the mirror image of the
// wanted one (a plan drawn with east and west swapped about a line): the reflection across the
// perpendicular bisector of a point and its known mirror position maps every point across.
#include <cstddef>
#include <string>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// The names of the result files, written beside the input (window) or into --out-dir (command).
inline constexpr const char* kTwoPointResultFile = "两点纠正结果.dat";
inline constexpr const char* kMirrorResultFile = "镜像纠正结果.dat";

// Lines read from a two-point file; lines beyond are left unread and reported.
inline constexpr std::size_t kTwoPointLineCapacity = 1'000'000;
// Points read from a mirror file; points beyond are left unread and reported.
inline constexpr std::size_t kMirrorRecordCapacity = 99'999;

struct TwoPointOptions {
    double heightLimitCm = 5;         // "旋转基线高差较差限值(厘米/cm):"
    double lengthDenominator = 1000;  // "限制长度差比例(ds/S):1/" N
};

struct TwoPointResult : ToolResult {
    double scale = 1;  // |A′B′| / |AB|, shown under "当前伸缩比:"
};

// Input: the control lines A, A′, B, B′ (in this order), then the points in the old system, one
// a line "name,code,Y,X,Z". Blank lines are passed over. Y and X must be numbers; an empty height
// stays empty (no height is made up for a point that has none) and reads 0 in a control line.
// Output: A′ and B′ as read (numbers in the shortest form), then every point transformed, in
// input order, coordinates and height with three decimals. The message is the six report lines.
// Refused (InputError, file and line): fewer than four lines, a line with fewer than four commas,
// a coordinate or height that is not a number, coincident base and reference points in either
// system (no turn or scale exists then), a length limit N ≤ 0.
TwoPointResult TwoPointCorrection(const LineList& lines, const std::string& fileName, const TwoPointOptions& options);

// Input: point 1 (the source), point 2 (its mirror position), then the points to correct, read
// by item reading as the point files are (five items a point). Output: the points from the third
// on reflected across the perpendicular bisector of points 1 and 2 (which maps point 1 onto point
// 2), name and code kept, Y and X with three decimals, heights unchanged. Refused: fewer than two
// points, points 1 and 2 in the same place ("错误！原始点与对称点为同一点！"), a coordinate that
// is not a number, a point that straddles lines.
ToolResult MirrorCorrection(const LineList& lines, const std::string& fileName);

}  // namespace zelkano
