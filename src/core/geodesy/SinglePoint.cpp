#include "core/geodesy/SinglePoint.hpp"

#include <cmath>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr double kPi = 3.14159265358979;

void CheckFinite(double a, double b) {
    if (!std::isfinite(a) || !std::isfinite(b)) throw InputError("数值过大，无法计算！");
}

}  // namespace

std::optional<PlanePoint> PolarToPoint(double x, double y, double s, double alphaRadians) {
    if (s == 0) return std::nullopt;
    const PlanePoint p{x + s * std::cos(alphaRadians), y + s * std::sin(alphaRadians)};
    CheckFinite(p.x, p.y);
    return p;
}

PolarResult PointsToPolar(double x1, double y1, double x2, double y2) {
    // a and b point from the second point back to the first; the quadrant of the bearing from the
    // first to the second follows from their signs.
    const double a = x1 - x2, b = y1 - y2;
    PolarResult r;
    r.distance = std::sqrt(a * a + b * b);
    CheckFinite(r.distance, 0);
    if (a == 0) {
        if (b < 0)
            r.bearingDms = 90;
        else if (b > 0)
            r.bearingDms = 270;
    } else if (a < 0) {
        if (b == 0)
            r.bearingDms = 0;
        else if (b < 0)
            r.bearingDms = RadianToDms(std::atan(b / a));
        else
            r.bearingDms = RadianToDms(2 * kPi + std::atan(b / a));
    } else {
        if (b == 0)
            r.bearingDms = 180;
        else if (b < 0)
            r.bearingDms = RadianToDms(kPi - std::atan(std::fabs(b / a)));
        else
            r.bearingDms = RadianToDms(kPi + std::atan(std::fabs(b / a)));
    }
    return r;
}

ForwardTexts PolarToPointTexts(double x, double y, double s, double alphaRadians) {
    const auto p = PolarToPoint(x, y, s, alphaRadians);
    if (!p) return {"两点重合！", "两点重合！"};
    return {FixedText(p->x, "0.0000"), FixedText(p->y, "0.0000")};
}

InverseTexts PointsToPolarTexts(double x1, double y1, double x2, double y2) {
    const PolarResult r = PointsToPolar(x1, y1, x2, y2);
    return {FixedText(r.distance, "0.000"), r.bearingDms ? FixedText(*r.bearingDms, "0.000000") : "两已知点重合！"};
}

}  // namespace zelkano
