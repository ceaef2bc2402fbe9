#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/engineering/Station.hpp"

namespace zelkano {
namespace {

struct ForwardCase {
    const char* name;
    StationSetup station;
    ForesightObservation observation;
    StationForwardTexts expected;
};

class StationForwardCases : public testing::TestWithParam<ForwardCase> {};

TEST_P(StationForwardCases, GivesTheForesightPoint) {
    const auto& c = GetParam();
    const StationForwardTexts t = StationForwardFields(c.station, c.observation);
    EXPECT_EQ(t.x, c.expected.x);
    EXPECT_EQ(t.y, c.expected.y);
    EXPECT_EQ(t.h, c.expected.h);
    EXPECT_EQ(t.dh, c.expected.dh);
}

// 45.3 is 45°30′ by its decimal digits; split in binary arithmetic it would be 45°30′40″ and give
// 1070.077 / 2071.339.
INSTANTIATE_TEST_SUITE_P(Cases, StationForwardCases,
                         testing::Values(ForwardCase{"BacksightNorth",
                                                     {1000, 2000, 50, 1.5},
                                                     {1100, 2000, 90, 80, 100, 1.5},
                                                     {"1000.000", "2098.481", "67.365", "17.365"}},
                                         ForwardCase{"HalfDegreeByDecimalDigits",
                                                     {1000, 2000, 50, 1.5},
                                                     {1100, 2000, 45.3, 90, 100, 1.2},
                                                     {"1070.091", "2071.325", "50.300", "0.300"}},
                                         ForwardCase{"BacksightOnTheStationCountsAsNorth",
                                                     {0, 0, 0, 0},
                                                     {0, 0, 30, 90, 100, 0},
                                                     {"86.603", "50.000", "0.000", "0.000"}},
                                         ForwardCase{"BacksightSouthWestAngleBeyondOneTurn",
                                                     {500, 500, 10, 1.6},
                                                     {400, 400, 270, 100, 50, 2},
                                                     {"465.182", "534.818", "0.918", "-9.082"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct InverseCase {
    const char* name;
    StationSetup station;
    TargetPoint target;
    StationInverseTexts expected;
};

class StationInverseCases : public testing::TestWithParam<InverseCase> {};

TEST_P(StationInverseCases, GivesDistancesAnglesAndAzimuth) {
    const auto& c = GetParam();
    const StationInverseTexts t = StationInverseFields(c.station, c.target);
    EXPECT_EQ(t.horizontalDistance, c.expected.horizontalDistance);
    EXPECT_EQ(t.slopeDistance, c.expected.slopeDistance);
    EXPECT_EQ(t.dh, c.expected.dh);
    EXPECT_EQ(t.zenith, c.expected.zenith);
    EXPECT_EQ(t.zenithFaceRight, c.expected.zenithFaceRight);
    EXPECT_EQ(t.azimuth, c.expected.azimuth);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StationInverseCases,
    testing::Values(InverseCase{"SouthWest",
                                {0, 0, 0, 0},
                                {-100, -100, 0, 0},
                                {"141.421", "141.421", "0.000", "90.000000", "270.000000", "225.000000"}},
                    InverseCase{"DueWestWithoutDividingByZero",
                                {0, 0, 0, 0},
                                {0, -100, 0, 0},
                                {"100.000", "100.000", "0.000", "90.000000", "270.000000", "270.000000"}},
                    InverseCase{"DueEast",
                                {0, 0, 0, 0},
                                {0, 100, 0, 0},
                                {"100.000", "100.000", "0.000", "90.000000", "270.000000", "90.000000"}},
                    InverseCase{"DueSouth",
                                {0, 0, 0, 0},
                                {-100, 0, 0, 0},
                                {"100.000", "100.000", "0.000", "90.000000", "270.000000", "180.000000"}},
                    InverseCase{"NorthEastLevel",
                                {0, 0, 0, 0},
                                {100, 100, 0, 0},
                                {"141.421", "141.421", "0.000", "90.000000", "270.000000", "45.000000"}},
                    InverseCase{"NorthUphill",
                                {0, 0, 50, 1.5},
                                {100, 0, 150, 1.5},
                                {"100.000", "141.421", "100.000", "45.000000", "315.000000", "0.000000"}},
                    InverseCase{"SouthDownhill",
                                {0, 0, 50, 0},
                                {-100, 0, -50, 0},
                                {"100.000", "141.421", "-100.000", "135.000000", "225.000000", "180.000000"}},
                    InverseCase{"NorthWestWithHeights",
                                {1000, 2000, 50, 1.5},
                                {1100, 1900, 60, 1.2},
                                {"141.421", "141.754", "9.700", "86.043455", "273.552545", "315.000000"}},
                    InverseCase{"OnTheStation",
                                {5, 5, 0, 0},
                                {5, 5, 0, 0},
                                {"0.000", "0.000", "0.000", "90.000000", "270.000000", "0.000000"}},
                    InverseCase{"StraightUp",
                                {5, 5, 0, 0},
                                {5, 5, 10, 0},
                                {"0.000", "10.000", "10.000", "0.000000", "360.000000", "0.000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Forward then inverse: the inverse from the station to the computed point gives back the slope
// distance, the zenith angle and the azimuth of the backsight turned by the left angle.
TEST(Station, ForwardThenInverseAgree) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5), angle(0, 360), zenith(1, 179), distance(1, 3000),
        height(0, 3);
    const auto dms = [](double degrees) { return RadianToDms(degrees * M_PI / 180); };
    for (int i = 0; i < 2000; ++i) {
        const StationSetup station{coordinate(random), coordinate(random), coordinate(random) / 100, height(random)};
        const ForesightObservation o{coordinate(random),  coordinate(random), dms(angle(random)),
                                     dms(zenith(random)), distance(random),   height(random)};
        const ForesightPoint p = StationForward(station, o);
        const StationInverseResult r = StationInverse(station, {p.x, p.y, p.h, o.prismHeight});
        EXPECT_NEAR(r.slopeDistance, o.slopeDistance, 1e-6);
        EXPECT_NEAR(DmsToRadian(r.zenithDms), DmsToRadian(o.zenithAngleDms), 1e-9);
        const double backsight = std::atan2(o.backsightY - station.y, o.backsightX - station.x);
        const double turned =
            std::remainder(backsight + DmsToRadian(o.leftAngleDms) - DmsToRadian(r.azimuthDms), 2 * M_PI);
        EXPECT_NEAR(turned, 0, 1e-9);
    }
}

struct ComplementCase {
    double angle;
    const char* complement;
    const char* reverse;
};

TEST(Station, CircleComplementAndOppositeFace) {
    const ComplementCase cases[] = {{30.2536, "329.3424", "149.3424"},
                                    {90, "270.0000", "90.0000"},
                                    {0, "360.0000", "180.0000"},
                                    {270.000001, "89.5960", "269.5960"},
                                    {-10, "370.0000", "190.0000"}};
    for (const auto& c : cases) {
        const CircleComplementTexts t = CircleComplement(c.angle);
        EXPECT_EQ(t.complement, c.complement) << c.angle;
        EXPECT_EQ(t.reverse, c.reverse) << c.angle;
    }
    // A complement typed by hand: the opposite face only.
    EXPECT_EQ(ReverseFace(329.3424), "149.3424");
    EXPECT_EQ(ReverseFace(180), "0.0000");
    EXPECT_EQ(ReverseFace(179.9), "359.9000");
}

// A value too large for the arithmetic gives no number text, never "inf".
TEST(Station, RefusesResultsBeyondTheRangeOfADouble) {
    EXPECT_THROW(CircleComplement(1e306), InputError);
    EXPECT_THROW(StationForwardFields({1e308, 0, 0, 0}, {1e308, 0, 0, 90, 1e308, 0}), InputError);
}

}  // namespace
}  // namespace zelkano
