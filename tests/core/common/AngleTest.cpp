#include <gtest/gtest.h>

#include "core/common/Angle.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// Angles are compared on their 15-digit text, which is what every window and file shows.
void ExpectShown(double value, const char* expected) { EXPECT_EQ(GeneralText(value), expected); }

TEST(DmsToRadian, ConvertsPackedAngles) {
    EXPECT_NEAR(DmsToRadian(30.312345), 0.53272999887516, 5e-15);
    EXPECT_EQ(DmsToRadian(-30.312345), -DmsToRadian(30.312345));
    ExpectShown(DmsToRadian(180), "3.1415926535898");  // ρ, not π, sets the last digits
    EXPECT_EQ(DmsToRadian(0), 0);
    EXPECT_EQ(DmsToRadian(1.75), DmsToRadian(2.15));  // 1°75′ is 2°15′: no range check
}

TEST(DmsToRadian, SplitsOnTheDecimalDigitsNotTheBinaryValue) {
    // 105.3 is stored just below 105.3; cutting the double would give 105°29′59.99…″.
    EXPECT_EQ(DmsToRadian(105.3), (105 * 3600.0 + 30 * 60) / kRho);
    ExpectShown(DmsToRadian(105.3), "1.84132236085402");
    EXPECT_EQ(DmsToRadian(0.0001), 1 / kRho);  // one second
}

TEST(RadianToDms, RoundTripsAndCarriesNearlyWholeMinutes) {
    ExpectShown(RadianToDms(DmsToRadian(30.312345)), "30.312345");
    ExpectShown(RadianToDms(DmsToRadian(-30.312345)), "-30.312345");
    // 10°20′59.999999995″ → 10°21′00″
    EXPECT_EQ(RadianToDms((10 * 3600 + 20 * 60 + 59.999999995) / kRho), 10.21);
    // 59°59′59.999999995″ → 60°00′00″
    EXPECT_EQ(RadianToDms((59 * 3600 + 59 * 60 + 59.999999995) / kRho), 60.0);
}

TEST(DegreeConversions, RoundMinutesToSixDecimals) {
    EXPECT_EQ(DmsToDegree(1.3), 1.5);
    ExpectShown(DmsToDegree(105.213267), "105.359075");
    EXPECT_EQ(DmsToDegree(103.3), 103.5);
    EXPECT_EQ(DegreeToDms(1.5), 1.3);
    EXPECT_EQ(DegreeToDms(10.999999999), 10.6);  // no carry at 60 minutes
    ExpectShown(DegreeToDms(DmsToDegree(104.36)), "104.36");
}

TEST(Factorial, StopsBeforeOverflow) {
    EXPECT_EQ(Factorial(0), 1);
    EXPECT_EQ(Factorial(-3), 1);
    EXPECT_EQ(Factorial(5), 120);
    EXPECT_EQ(Factorial(5.9), 120);
    ExpectShown(Factorial(170), "7.257415615308E+306");  // not …799E+306: no rounding drift
    EXPECT_EQ(Factorial(171), 0);
    EXPECT_EQ(Factorial(1e300), 0);
}

}  // namespace
}  // namespace zelkano
