#include "core/geodesy/TwoPointResection.hpp"

#include <cmath>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr double kTiny = 1e-12;

[[noreturn]] void NoSolution() { throw InputError("图形无解（待求点位于AB连线上或四点共圆），无法进行双点后方交会！"); }

}  // namespace

TwoPointResult ResectTwoPoints(double xa, double ya, double xb, double yb, double a1, double a2, double b1, double b2) {
    const double denominatorK = std::sin(b2) * std::sin(a1 + a2);
    if (std::fabs(std::sin(b2)) < kTiny || std::fabs(std::sin(a1 + a2)) < kTiny) NoSolution();
    // k is the ratio of the two ways of reaching P1P2 through the sine rule; k = 1 for a figure
    // symmetric about the perpendicular bisector of A–B.
    const double k = std::sin(a2) * std::sin(b1 + b2) / denominatorK;
    const double theta = (a1 + b1) / 2;
    const double tanTheta = std::tan(theta);
    if (std::fabs(tanTheta) < kTiny || std::fabs(1 + k) < kTiny) NoSolution();
    const double delta = std::atan((1 - k) / ((1 + k) * tanTheta));
    const double halfPi = 1.5707963267948966;
    const double alpha1 = halfPi - theta + delta, beta1 = halfPi - theta - delta;
    const double alpha2 = halfPi - (a1 - b1) / 2 - a2 - delta, beta2 = halfPi + (a1 - b1) / 2 - b2 + delta;

    TwoPointResult r;
    {
        const double t = std::tan(alpha1), u = std::tan(beta1);
        if (std::fabs(t + u) < kTiny * (std::fabs(t) + std::fabs(u) + 1)) NoSolution();
        r.p1 = {(xa * t + xb * u - (ya - yb) * t * u) / (t + u), (ya * t + yb * u + (xa - xb) * t * u) / (t + u)};
    }
    {
        const double t = std::tan(alpha2), u = std::tan(beta2);
        if (std::fabs(t + u) < kTiny * (std::fabs(t) + std::fabs(u) + 1)) NoSolution();
        r.p2 = {(xa * t + xb * u + (ya - yb) * t * u) / (t + u), (ya * t + yb * u + (xb - xa) * t * u) / (t + u)};
    }
    if (!std::isfinite(r.p1.x) || !std::isfinite(r.p1.y) || !std::isfinite(r.p2.x) || !std::isfinite(r.p2.y))
        NoSolution();
    return r;
}

TwoPointTexts ResectTwoPointsTexts(double xa, double ya, double xb, double yb, double a1, double a2, double b1,
                                   double b2, int decimals) {
    if (decimals < 2 || decimals > 4) throw InputError("小数位只能是2、3或4位");
    const TwoPointResult r = ResectTwoPoints(xa, ya, xb, yb, a1, a2, b1, b2);
    return {FixedDecimals(r.p1.x, decimals), FixedDecimals(r.p1.y, decimals), FixedDecimals(r.p2.x, decimals),
            FixedDecimals(r.p2.y, decimals)};
}

}  // namespace zelkano
