#pragma once
// Resection (后方交会): the station P from three known points A, C, B and the two horizontal
// angles observed at P, a = ∠APC and b = ∠CPB (clockwise, C the middle point; seen from P, A lies
// left of C and B right of it). The coordinate difference xP − xC is found in two independent
// ways (through A and through B); they must agree, which checks the data.
#include <string>

#include "core/geodesy/SinglePoint.hpp"

namespace zelkano {

struct ResectionResult {
    PlanePoint p;
    bool checkPassed = false;  // the two values of xP − xC agree to 1E-6 m
};

// Angles in radians. Throws InputError when there is no solution: a or b of 0° or 180°, or P on the
// circle through A, B and C (the danger circle), where the bearing from C to P is undefined.
ResectionResult Resect(double xa, double ya, double xb, double yb, double xc, double yc, double aRadians,
                       double bRadians);

// x and y of P with "0.000", or "检校错误！" in both when the check fails.
struct ResectionTexts {
    std::string x, y;
};
ResectionTexts ResectTexts(double xa, double ya, double xb, double yb, double xc, double yc, double aRadians,
                           double bRadians);

}  // namespace zelkano
