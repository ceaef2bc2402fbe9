/*
 * Checks the horizontal-curve tools on a fixed curve from Curve(), which each test copies and
 * edits. CurvePointFields and CurvePoint give the point at distance l past ZH, the first as
 * formatted text and the second as numbers. CurveStakes walks from ZH to HZ and writes named
 * stakes in three formats, and ChainageText turns metres into the K…+… name. The random tests use
 * seeded generators, so every run draws the same values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/HorizontalCurve.hpp"

namespace zelkano {
namespace {

// ZH at X 1000, Y 2000, K0+100 to K0+160 (Ls 60 m), R 500.
CurveParameters Curve(TurnSide side, double azimuthDms = 0) {
    // hzM − zhM is the transition length Ls (60 m here), so editing hzM changes Ls; azimuthDms
    // takes the value RadianToDms returns, as FollowsTheTangentAndTheTurn passes it.
    CurveParameters c;
    c.zhX = 1000;
    c.zhY = 2000;
    c.zhM = 100;
    c.hzM = 160;
    c.radius = 500;
    c.side = side;
    c.azimuthDms = azimuthDms;
    return c;
}

struct PointCase {
    const char* name;
    CurveParameters curve;
    double l;
    const char* x;
    const char* y;
};

class CurvePointCases : public testing::TestWithParam<PointCase> {};

// Text is compared, not numbers, so the three-decimal rounding and the integer-digit form are
// checked along with the coordinates.
TEST_P(CurvePointCases, GivesTheStake) {
    const auto& c = GetParam();
    const CurvePointTexts t = CurvePointFields(c.curve, c.l);
    EXPECT_EQ(t.x, c.x);
    EXPECT_EQ(t.y, c.y);
}

// Beyond the transition (l = 80 > Ls = 60) the circular formulas hold; a right turn heading north
// and a left turn heading south put the curve on the same side (east).
INSTANTIATE_TEST_SUITE_P(
    Cases, CurvePointCases,
    testing::Values(PointCase{"CircularRightTurnNorth", Curve(TurnSide::Right), 80, "1079.913", "2002.798"},
                    PointCase{"CircularLeftTurnSouth", Curve(TurnSide::Left, 180), 80, "920.087", "2002.798"},
                    PointCase{"CircularLeftTurnNorth", Curve(TurnSide::Left), 80, "1079.913", "1997.202"},
                    PointCase{"CircularRightTurnEast", Curve(TurnSide::Right, 90), 80, "997.202", "2079.913"},
                    PointCase{"OnTheTransition", Curve(TurnSide::Right), 30, "1029.999", "2000.150"},
                    PointCase{"AtZh", Curve(TurnSide::Right), 0, "1000.000", "2000.000"},
                    PointCase{"NoIntegerDigit",
                              [] {
                                  // With ZH at the origin, Y is 0.150 and its expected text is
                                  // .150: a value with no integer part is written without a
                                  // leading zero.
                                  CurveParameters c = Curve(TurnSide::Right);
                                  c.zhX = c.zhY = 0;
                                  return c;
                              }(),
                              30, "29.999", ".150"}),
    [](const auto& info) { return std::string(info.param.name); });

// The clothoid series and the arc series are cut after different terms; where they meet, at the
// end of the transition, they differ by far less than a millimetre for any curve that a transition
// of this length belongs to.
TEST(HorizontalCurve, TransitionAndArcMeetAtTheEndOfTheTransition) {
    // For each radius, end is taken at l = 60, the last point of the transition, and after at the
    // next double above 60, the first point the arc formula handles; a gap of more than 0.3 mm
    // would mean the two series disagree where they join.
    CurveParameters c = Curve(TurnSide::Right, 37.1521);
    for (const double radius : {300.0, 500.0, 3000.0}) {
        c.radius = radius;
        const CurveXY end = CurvePoint(c, 60), after = CurvePoint(c, std::nextafter(60.0, 100.0));
        EXPECT_NEAR(end.x, after.x, 0.0003) << radius;
        EXPECT_NEAR(end.y, after.y, 0.0003) << radius;
    }
}

// Turning the tangent turns the whole curve about ZH; a left turn is the right turn mirrored in
// the tangent.
TEST(HorizontalCurve, FollowsTheTangentAndTheTurn) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> degrees(0, 360), along(0, 200);
    for (int i = 0; i < 500; ++i) {
        const double azimuth = degrees(random), l = along(random);
        const CurveXY north = CurvePoint(Curve(TurnSide::Right), l);
        // a is the azimuth after the DMS round trip, the angle the curve actually reads. The right
        // turn at azimuth a is the north offset (x, y) rotated by a, and the left turn is the same
        // with y negated first; at 90°, x 79.913 and y 2.798 give X 1000 − 2.798 = 997.202 and Y
        // 2079.913, as in CircularRightTurnEast.
        const double x = north.x - 1000, y = north.y - 2000, a = DmsToRadian(RadianToDms(azimuth * M_PI / 180));
        const CurveXY right = CurvePoint(Curve(TurnSide::Right, RadianToDms(azimuth * M_PI / 180)), l);
        const CurveXY left = CurvePoint(Curve(TurnSide::Left, RadianToDms(azimuth * M_PI / 180)), l);
        EXPECT_NEAR(right.x, 1000 + x * std::cos(a) - y * std::sin(a), 1e-9);
        EXPECT_NEAR(right.y, 2000 + x * std::sin(a) + y * std::cos(a), 1e-9);
        EXPECT_NEAR(left.x, 1000 + x * std::cos(a) + y * std::sin(a), 1e-9);
        EXPECT_NEAR(left.y, 2000 + x * std::sin(a) - y * std::cos(a), 1e-9);
    }
}

TEST(HorizontalCurve, RefusesWhatHasNoCurve) {
    // Setting hzM equal to zhM leaves a transition of zero length.
    CurveParameters noRadius = Curve(TurnSide::Right), noTransition = Curve(TurnSide::Right);
    noRadius.radius = 0;
    noTransition.hzM = 100;
    EXPECT_THROW(CurvePoint(noRadius, 10), InputError);
    EXPECT_THROW(CurvePoint(noTransition, 10), InputError);
    EXPECT_THROW(CurvePoint(Curve(TurnSide::Right), -0.001), InputError);
    EXPECT_THROW(CurveStakes(Curve(TurnSide::Right), 0, StakeFormat::Txt), InputError);
    EXPECT_THROW(CurveStakes(Curve(TurnSide::Right), -5, StakeFormat::Txt), InputError);
    EXPECT_THROW(CurveStakes(noRadius, 20, StakeFormat::Txt), InputError);
    try {
        // Stakes every 0.00006 m over the 60 m curve would make about a million lines, and that is
        // refused with ErrorKind::Capacity rather than as a format error.
        CurveStakes(Curve(TurnSide::Right), 60.0 / 1'000'000, StakeFormat::Txt);
        FAIL() << "not refused";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
    }
}

struct StakeCase {
    const char* name;
    double zhM, hzM, interval;
    std::vector<std::string> chainages;
};

class StakeChainages : public testing::TestWithParam<StakeCase> {};

TEST_P(StakeChainages, ZhEveryWholeMultipleAndHz) {
    const auto& c = GetParam();
    CurveParameters curve = Curve(TurnSide::Right);
    curve.zhM = c.zhM;
    curve.hzM = c.hzM;
    const ToolResult r = CurveStakes(curve, c.interval, StakeFormat::Txt);
    std::vector<std::string> names;
    // Only the chainage name before the first comma is compared, and the message counts every
    // stake written.
    for (const std::string& line : r.lines) names.push_back(line.substr(0, line.find(',')));
    EXPECT_EQ(names, c.chainages);
    EXPECT_EQ(r.message, "批量输出完成！共输出桩点" + std::to_string(c.chainages.size()) + "个，请检查！");
}

// Stakes fall at whole multiples of the interval, not at ZH plus steps, so 95.5 is followed by 100
// and not 105.5. ZH and HZ are written in each case, and a multiple equal to one of them appears
// once (990 in NoMultipleBetween). Stepping by 0.1 in floating point can land just short of or
// just past a multiple, which TenthsWithoutDoubles covers.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeChainages,
    testing::Values(
        StakeCase{"EndsOnMultiples", 100, 160, 20, {"K0+100.000", "K0+120.000", "K0+140.000", "K0+160.000"}},
        StakeCase{"EndsBetweenMultiples",
                  95.5,
                  131.25,
                  10,
                  {"K0+095.500", "K0+100.000", "K0+110.000", "K0+120.000", "K0+130.000", "K0+131.250"}},
        StakeCase{"TenthsWithoutDoubles", 100.3, 100.6, 0.1, {"K0+100.300", "K0+100.400", "K0+100.500", "K0+100.600"}},
        StakeCase{"NoMultipleBetween", 990, 1010, 30, {"K0+990.000", "K1+010.000"}},
        StakeCase{"OverAKilometre", 980, 1020, 20, {"K0+980.000", "K1+000.000", "K1+020.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HorizontalCurve, WritesEachFormat) {
    CurveParameters c = Curve(TurnSide::Right);
    // With hzM 130, Ls is 30 m and the interval of 70 is longer than the curve, so only ZH and HZ
    // come out. Txt writes X then Y, Dat writes Y then X between empty fields, and Csv adds a
    // header line.
    c.hzM = 130;
    EXPECT_EQ(CurveStakes(c, 70, StakeFormat::Txt).lines,
              (std::vector<std::string>{"K0+100.000,1000.000,2000.000", "K0+130.000,1029.997,2000.300"}));
    EXPECT_EQ(CurveStakes(c, 70, StakeFormat::Dat).lines,
              (std::vector<std::string>{"K0+100.000,,2000.000,1000.000,", "K0+130.000,,2000.300,1029.997,"}));
    EXPECT_EQ(CurveStakes(c, 70, StakeFormat::Csv).lines,
              (std::vector<std::string>{"桩号,X,Y", "K0+100.000,1000.000,2000.000", "K0+130.000,1029.997,2000.300"}));
}

TEST(HorizontalCurve, ChainageText) {
    const std::pair<double, const char*> cases[] = {{0, "K0+000.000"},        {1020.5, "K1+020.500"},
                                                    {999.9996, "K1+000.000"}, {12345.0004, "K12+345.000"},
                                                    {-20, "K-0+020.000"},     {100.30000000000001, "K0+100.300"}};
    // Rounding to millimetres can carry into the kilometre (999.9996 gives K1+000.000), a negative
    // chainage keeps its sign before the kilometre digits, and 100.30000000000001 still prints as
    // 100.300.
    for (const auto& [metres, text] : cases) EXPECT_EQ(ChainageText(metres), text) << metres;
}

}  // namespace
}  // namespace zelkano
