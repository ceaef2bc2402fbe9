#pragma once
// Stakes of a horizontal curve with a transition curve (附有缓和曲线的圆曲线): plane coordinates of
// a point at a distance l along the route from the curve's start ZH (直缓点), and of a series of
// stakes from ZH to HZ. X is north and Y east, in metres; chainages are kilometres and metres
// (K1+020.5 is 1020.5 m).
//
// Local coordinates: x along the tangent at ZH towards the intersection point JD, y towards the
// inside of the curve. The transition length Ls is the chainage difference HZ − ZH.
//   on the transition (l ≤ Ls), the clothoid series
//     x = l − l⁵/(40 R² Ls²) + l⁹/(3456 R⁴ Ls⁴),   y = l³/(6 R Ls) − l⁷/(336 R³ Ls³);
//   beyond it, on the circular arc, with m = l − Ls/2
//     x = l − m³/(6 R²) − Ls³/(240 R²),   y = m²/(2 R) − m⁴/(24 R³) + Ls²/(24 R),
//   the first terms of q + R sin φ and p + R (1 − cos φ) with the tangent shift q = Ls/2 − Ls³/(240 R²),
//   the shift of the arc p = Ls²/(24 R) and φ = m / R. The two agree at l = Ls.
// The local axes are turned to the tangent's azimuth ZH→JD, y to the right of the route for a
// right turn and to the left for a left turn, so that both turns stake forward along the route.
#include <cstddef>
#include <string>

#include "core/common/ToolResult.hpp"

namespace zelkano {

enum class TurnSide { Left, Right };

struct CurveParameters {
    double zhX = 0, zhY = 0;          // "ZH点X:", "ZH点Y:"
    double zhKm = 0, zhM = 0;         // "ZH点桩号K" … "+" …
    double hzKm = 0, hzM = 0;         // "HZ点桩号K" … "+" …
    double radius = 0;                // "半径:"
    TurnSide side = TurnSide::Right;  // "线路转向角": the route's turn
    double azimuthDms = 0;            // "切线方位角:" ZH→JD, packed DMS (0: due north)
};

// Most stakes of one batch output.
inline constexpr std::size_t kMaxCurveStakes = 1'000'000;

struct CurveXY {
    double x = 0, y = 0;
};

// The point at distance l from ZH. Refused (InputError): R ≤ 0, HZ not beyond ZH, l < 0.
CurveXY CurvePoint(const CurveParameters& curve, double l);

// X and Y with "#.000", as the window shows them.
struct CurvePointTexts {
    std::string x, y;
};
CurvePointTexts CurvePointFields(const CurveParameters& curve, double l);

enum class StakeFormat {
    Txt,  // "K0+120.000,X,Y"
    Dat,  // CASS point file: "K0+120.000,,Y,X," (no code, no height)
    Csv,  // a header "桩号,X,Y", then lines as txt
};

// Stakes at ZH, at every whole multiple of the interval between ZH and HZ (整桩号) and at HZ,
// in order; coordinates with "0.000". Refused: the parameters of CurvePoint, an interval ≤ 0,
// more than kMaxCurveStakes stakes.
ToolResult CurveStakes(const CurveParameters& curve, double interval, StakeFormat format);

// A chainage in metres as surveyors write it: 1020.5 → "K1+020.500".
std::string ChainageText(double metres);

}  // namespace zelkano
