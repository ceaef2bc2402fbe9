/*
 * Turns curve parameters into plane coordinates. TransitionLength checks R and the ZH and HZ
 * chainages, Local evaluates the transition or arc series in the tangent frame at ZH, and Placed
 * turns and shifts that point by the tangent azimuth. CurvePoint places one distance. CurveStakes
 * builds the chainage list (ZH, whole multiples of the interval, HZ), places each stake and writes
 * it as a txt, dat or csv line labelled by ChainageText.
 */
#include "core/engineering/HorizontalCurve.hpp"

#include <cmath>
#include <vector>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

// Multiples of the interval closer than this to ZH or HZ are those stakes themselves.
constexpr double kSameStake = 1e-6;

double Chainage(double km, double m) { return km * 1000 + m; }

// The checked transition length.
double TransitionLength(const CurveParameters& curve) {
    // The negated tests also refuse NaN, since a NaN fails every > 0 comparison.
    if (!(curve.radius > 0)) throw InputError("半径必须大于 0");
    const double ls = Chainage(curve.hzKm, curve.hzM) - Chainage(curve.zhKm, curve.zhM);
    if (!(ls > 0)) throw InputError("HZ点桩号必须大于ZH点桩号");
    return ls;
}

CurveXY Local(double l, double r, double ls) {
    // At l = Ls exactly the transition series is used; the arc formulas take over only beyond it.
    if (l <= ls) {
        const double l2 = l * l, l4 = l2 * l2, r2 = r * r, ls2 = ls * ls;
        return {l - l4 * l / (40 * r2 * ls2) + l4 * l4 * l / (3456 * r2 * r2 * ls2 * ls2),
                l2 * l / (6 * r * ls) - l4 * l2 * l / (336 * r2 * r * ls2 * ls)};
    }
    const double m = l - ls / 2;
    return {l - m * m * m / (6 * r * r) - ls * ls * ls / (240 * r * r),
            m * m / (2 * r) - m * m * m * m / (24 * r * r * r) + ls * ls / (24 * r)};
}

CurveXY Placed(const CurveParameters& curve, double l, double ls, double cosA, double sinA) {
    const CurveXY local = Local(l, curve.radius, ls);
    const double inward = curve.side == TurnSide::Right ? local.y : -local.y;
    // With azimuth 0 (north), cos 1 and sin 0 give X = zhX + x and Y = zhY + inward, so a right
    // turn bends east.
    return {curve.zhX + local.x * cosA - inward * sinA, curve.zhY + local.x * sinA + inward * cosA};
}

std::string Padded(std::size_t n, std::size_t width) {
    std::string digits = CountText(n);
    // Left-pads with zeros: 20 with width 3 gives "020"; longer digit strings are kept whole.
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

}  // namespace

std::string ChainageText(double metres) {
    if (!std::isfinite(metres) || std::fabs(metres) >= 1e12) throw InputError("数值过大，无法计算！");
    // Works in whole millimetres: 1020.5 gives 1020500, so km 1, 20500 / 1000 = 20 → "020",
    // remainder 500 → "K1+020.500".
    const auto mm = static_cast<std::size_t>(std::llround(std::fabs(metres) * 1000));
    // A negative value that rounds to 0 mm gets no minus sign.
    return std::string("K") + (metres < 0 && mm != 0 ? "-" : "") + CountText(mm / 1'000'000) + "+" +
           Padded(mm % 1'000'000 / 1000, 3) + "." + Padded(mm % 1000, 3);
}

CurveXY CurvePoint(const CurveParameters& curve, double l) {
    const double ls = TransitionLength(curve);
    if (!(l >= 0)) throw InputError("与ZH点里程差不能为负");
    const double azimuth = DmsToRadian(curve.azimuthDms);
    return Placed(curve, l, ls, std::cos(azimuth), std::sin(azimuth));
}

CurvePointTexts CurvePointFields(const CurveParameters& curve, double l) {
    const CurveXY p = CurvePoint(curve, l);
    return {FixedText(p.x, "#.000"), FixedText(p.y, "#.000")};
}

ToolResult CurveStakes(const CurveParameters& curve, double interval, StakeFormat format) {
    const double ls = TransitionLength(curve);
    if (!(interval > 0)) throw InputError("桩距必须大于 0");
    const auto tooMany = [] {
        return InputError("桩点超过 " + CountText(kMaxCurveStakes) + " 个，请加大桩距", {}, 0, ErrorKind::Capacity);
    };
    if (ls / interval > kMaxCurveStakes) throw tooMany();

    const double zh = Chainage(curve.zhKm, curve.zhM), hz = zh + ls;
    // The multiples are counted in whole numbers of intervals, exact up to 2⁵².
    if (std::fabs(zh / interval) > 0x1p52 || std::fabs(hz / interval) > 0x1p52)
        throw InputError("桩号与桩距相差过大，无法计算整桩号");
    std::vector<double> chainages{zh};
    // Example: zh 1020.5 and interval 20 give 51.025, floor 51, first multiple 52 × 20 = 1040.
    // When zh is itself a multiple, rounding can leave the first c at zh, and the kSameStake test
    // then drops it.
    const double first = std::floor(zh / interval) + 1;
    for (std::size_t k = 0; k <= kMaxCurveStakes; ++k) {
        const double c = (first + static_cast<double>(k)) * interval;
        // HZ is appended after the loop, so multiples at HZ are not kept here.
        if (c >= hz - kSameStake) break;
        if (c > zh + kSameStake) chainages.push_back(c);
    }
    chainages.push_back(hz);
    // This count includes ZH and HZ, which the ratio check left out, so it can still exceed the
    // limit.
    if (chainages.size() > kMaxCurveStakes) throw tooMany();

    const double azimuth = DmsToRadian(curve.azimuthDms);
    const double cosA = std::cos(azimuth), sinA = std::sin(azimuth);
    ToolResult result;
    result.lines.reserve(chainages.size() + 1);
    if (format == StakeFormat::Csv) result.lines.emplace_back("桩号,X,Y");
    for (std::size_t i = 0; i < chainages.size(); ++i) {
        TickProgress(i, chainages.size());
        const double c = chainages[i];
        const CurveXY p = Placed(curve, c - zh, ls, cosA, sinA);
        const std::string x = FixedText(p.x, "0.000"), y = FixedText(p.y, "0.000");
        // Dat writes Y before X, with an empty code field and a trailing comma.
        result.lines.push_back(format == StakeFormat::Dat ? ChainageText(c) + ",," + y + "," + x + ","
                                                          : ChainageText(c) + "," + x + "," + y);
    }
    result.message = "批量输出完成！共输出桩点" + CountText(chainages.size()) + "个，请检查！";
    return result;
}

}  // namespace zelkano
