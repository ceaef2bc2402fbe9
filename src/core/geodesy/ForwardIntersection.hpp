#pragma once
// Forward intersection with angles: from two known points A and B and the horizontal angles
// observed at A (a1, between the directions to B and to P) and at B (b1, between A and P), the
// new point P. P left of the line A→B is the normal case: at A the observer sights B and turns
// anticlockwise to P, at B sights A and turns clockwise. Coordinates in metres, X north, Y east.
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"
#include "core/geodesy/SinglePoint.hpp"

namespace zelkano {

struct LeftRightPoints {
    PlanePoint left, right;
};

// Angles in radians. Throws InputError when the sights do not meet: an angle of 0° or 180°, or
// a1 + b1 = 180° (parallel sights), or results beyond the range of numbers.
LeftRightPoints IntersectLeftRight(double xa, double ya, double xb, double yb, double a1Radians, double b1Radians);

// The single-point computation of the window: the angles as typed (DMS values) are refused at
// 180° ("角度输入错误！…") and above ("交会角度大于180度…"); the four results are taken to four
// decimals (halves to even) and then written with "0.000": X1, Y1 (P left of A→B), X2, Y2.
struct IntersectTexts {
    std::string x1, y1, x2, y2;
};
IntersectTexts IntersectLeftRightTexts(double xa, double ya, double xb, double yb, double a1Dms, double b1Dms);

// Output formats of the file computation: 1 txt and 2 dat (the same content, a point coordinate
// file with the point name in the code field), 3 csv (quoted texts, unrounded numbers).
enum class IntersectFormat { Txt = 1, Dat = 2, Csv = 3 };

// Observation file: line 1 "name of A,Y,X", line 2 "name of B,Y,X", then "point,a1,b1" (DMS
// values); at most 999 lines are read (a warning names what was left). Each new point is the
// solution left of A→B, numbered by its line. Blank lines after line 2 are skipped with a warning;
// a line without two commas, or whose sights do not meet, is refused with its line number.
struct IntersectFileResult : ToolResult {
    std::size_t records = 0;
};
IntersectFileResult IntersectFile(const LineList& input, IntersectFormat format, const std::string& fileName);

}  // namespace zelkano
