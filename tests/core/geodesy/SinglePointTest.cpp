#include <gtest/gtest.h>

#include "core/common/Angle.hpp"
#include "core/geodesy/SinglePoint.hpp"

namespace zelkano {
namespace {

TEST(PolarToPoint, ComputesTheNewPointOrReportsCoincidence) {
    const ForwardTexts t = PolarToPointTexts(1000, 1000, 100, DmsToRadian(30));
    EXPECT_EQ(t.x, "1086.6025");
    EXPECT_EQ(t.y, "1050.0000");
    const ForwardTexts same = PolarToPointTexts(1000, 1000, 0, DmsToRadian(30));
    EXPECT_EQ(same.x, "两点重合！");
    EXPECT_EQ(same.y, "两点重合！");
}

struct InverseCase {
    double x2, y2;
    const char* distance;
    const char* bearing;
};

class PointsToPolarCases : public testing::TestWithParam<InverseCase> {};

TEST_P(PointsToPolarCases, FromTheFirstPointToTheSecond) {
    const auto& c = GetParam();
    const InverseTexts t = PointsToPolarTexts(1000, 1000, c.x2, c.y2);
    EXPECT_EQ(t.distance, c.distance);
    EXPECT_EQ(t.bearing, c.bearing);
}

INSTANTIATE_TEST_SUITE_P(
    AllQuadrantsAndAxes, PointsToPolarCases,
    testing::Values(InverseCase{1086.6025, 1050, "100.000", "30.000004"},
                    InverseCase{900, 950, "111.803", "206.335418"}, InverseCase{1000, 1200, "200.000", "90.000000"},
                    InverseCase{1000, 800, "200.000", "270.000000"}, InverseCase{1200, 1000, "200.000", "0.000000"},
                    InverseCase{800, 1000, "200.000", "180.000000"}, InverseCase{900, 1100, "141.421", "135.000000"},
                    InverseCase{1100, 900, "141.421", "315.000000"},
                    InverseCase{1000, 1000, "0.000", "两已知点重合！"}));

}  // namespace
}  // namespace zelkano
