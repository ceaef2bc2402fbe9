#pragma once
// Distance intersection (测边交会): the new point P from two known points A and B and the measured
// distances A–P and B–P, taken on the left of the line A→B. Coordinates in metres, X north, Y east.
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"
#include "core/geodesy/SinglePoint.hpp"

namespace zelkano {

// Throws InputError when A and B coincide or the two circles do not meet.
PlanePoint IntersectDistances(double xa, double ya, double xb, double yb, double sap, double sbp);

// XP and YP with "#.000" (no integer digit below 1: .500), as the window shows them.
struct DistanceTexts {
    std::string xp, yp;
};
DistanceTexts IntersectDistancesTexts(double xa, double ya, double xb, double yb, double sap, double sbp);

// The name of the file that the file computation writes.
inline constexpr const char* kDistanceIntersectionFile = "测边交会点坐标.dat";

// File computation. Input: line 1 "name of A,YA,XA,HA", line 2 the same for B, then
// "point,SAP,SBP,HP" (at most 1000000 lines). Output: one point coordinate line per new point,
// "k,point,YP,XP,HP" with k counting the new points, YP and XP with "#.000" and HP in general form.
// Blank lines after line 2 are skipped with a warning; a line with fewer than three commas or whose
// circles do not meet is refused with its line number. The closing message names outputName.
using DistanceFileResult = ToolResult;
DistanceFileResult IntersectDistancesFile(const LineList& input, const std::string& fileName,
                                          const std::string& outputName = kDistanceIntersectionFile);

}  // namespace zelkano
