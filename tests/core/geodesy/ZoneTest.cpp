#include <gtest/gtest.h>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/geodesy/Zone.hpp"

namespace zelkano {
namespace {

struct ZoneCase {
    double dms;  // longitude as typed
    int width;
    long long zone;
    long long meridian;
    const char* position;
};

class ZoneOfTest : public testing::TestWithParam<ZoneCase> {};

TEST_P(ZoneOfTest, FindsZoneMeridianAndSide) {
    const auto& c = GetParam();
    const ZoneResult r = ZoneOf(DmsToDegree(c.dms), c.width);
    EXPECT_EQ(r.zone, c.zone) << c.dms;
    EXPECT_EQ(r.centralMeridian, c.meridian) << c.dms;
    EXPECT_EQ(r.PositionText(), c.position) << c.dms;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZoneOfTest,
    testing::Values(
        ZoneCase{104.3, 3, 35, 105, "中央子午线以西"}, ZoneCase{105.3, 3, 35, 105, "中央子午线以东"},
        ZoneCase{103.3, 3, 34, 102, "34带与35带交界线上！"}, ZoneCase{105, 3, 35, 105, "中央子午线上面"},
        ZoneCase{102, 6, 17, 99, "17带与18带交界线上！"}, ZoneCase{104.36, 6, 18, 105, "中央子午线以西"},
        // Exactly 1°30′ east of a multiple of 3°: on the boundary, western zone number.
        ZoneCase{130.3, 3, 43, 129, "43带与44带交界线上！"}, ZoneCase{133.3, 3, 44, 132, "44带与45带交界线上！"},
        ZoneCase{106.3, 3, 35, 105, "35带与36带交界线上！"}, ZoneCase{103.295959, 3, 34, 102, "中央子午线以东"},
        ZoneCase{103.300001, 3, 35, 105, "中央子午线以西"}, ZoneCase{114, 6, 19, 111, "19带与20带交界线上！"},
        ZoneCase{117, 6, 20, 117, "中央子午线上面"}, ZoneCase{0, 3, 0, 0, "中央子午线上面"}));

TEST(ZoneOf, RefusesWidthsOtherThanThreeOrSix) {
    EXPECT_THROW(ZoneOf(105, 4), InputError);
    EXPECT_THROW(ZoneOf(1e300, 3), InputError);
}

}  // namespace
}  // namespace zelkano
