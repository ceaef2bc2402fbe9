#include "core/geodesy/Resection.hpp"

#include <cmath>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr double kDegenerateSine = 1e-12;
// How far the two values of xP − xC may differ: far above rounding noise (about 1E-10 m) and far
// below the millimetre shown.
constexpr double kCheckTolerance = 1e-6;

}  // namespace

ResectionResult Resect(double xa, double ya, double xb, double yb, double xc, double yc, double aRadians,
                       double bRadians) {
    if (std::fabs(std::sin(aRadians)) < kDegenerateSine || std::fabs(std::sin(bRadians)) < kDegenerateSine)
        throw InputError("观测角为0°或180°，无法进行后方交会！");
    const double ta = std::tan(aRadians), tb = std::tan(bRadians);
    const double numerator = (yc - yb) / tb - (ya - yc) / ta - (xa - xb);
    const double denominator = (xc - xb) / tb - (xa - xc) / ta + (ya - yb);
    const double scale =
        std::fabs(numerator) + std::fabs(xa - xb) + std::fabs(ya - yb) + std::fabs(xc - xb) + std::fabs(yc - yb);
    if (std::fabs(denominator) <= 1e-12 * scale)
        throw InputError("待求点位于已知点A、B、C的外接圆（危险圆）上，无法进行后方交会！");
    const double k = numerator / denominator;  // tangent of the bearing from C to P
    const double d = (yc - yb) * (1 / tb - k) - (xc - xb) * (1 + k / tb);
    const double o = (ya - yc) * (1 / ta + k) + (xa - xc) * (1 - k / ta);
    const double q = 1 + k * k;
    ResectionResult r;
    r.p = {xc + d / q, yc + k * d / q};
    if (!std::isfinite(r.p.x) || !std::isfinite(r.p.y) || !std::isfinite(o / q))
        throw InputError("数值过大，无法计算！");
    r.checkPassed = std::fabs(d / q - o / q) <= kCheckTolerance;
    return r;
}

ResectionTexts ResectTexts(double xa, double ya, double xb, double yb, double xc, double yc, double aRadians,
                           double bRadians) {
    const ResectionResult r = Resect(xa, ya, xb, yb, xc, yc, aRadians, bRadians);
    if (!r.checkPassed) return {"检校错误！", "检校错误！"};
    return {FixedText(r.p.x, "0.000"), FixedText(r.p.y, "0.000")};
}

}  // namespace zelkano
