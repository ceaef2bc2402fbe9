#pragma once
// Two-point resection (Hansen's problem, 双点后方交会): two new stations P1 and P2 from two known
// points A and B and the angles observed at each new station between A, the other new station
// and B. a1, b1 at P1 (A to P2, P2 to B), a2, b2 at P2 (A to P1, P1 to B). P1 lies left of A→B,
// P2 right of it.
#include <string>

#include "core/geodesy/SinglePoint.hpp"

namespace zelkano {

struct TwoPointResult {
    PlanePoint p1, p2;
};

// Angles in radians. Throws InputError for figures without a solution: P1 or P2 on the line A–B,
// or the four points on one circle.
TwoPointResult ResectTwoPoints(double xa, double ya, double xb, double yb, double a1, double a2, double b1, double b2);

// x1, y1, x2, y2 with 2, 3 or 4 decimals.
struct TwoPointTexts {
    std::string x1, y1, x2, y2;
};
TwoPointTexts ResectTwoPointsTexts(double xa, double ya, double xb, double yb, double a1, double a2, double b1,
                                   double b2, int decimals);

}  // namespace zelkano
