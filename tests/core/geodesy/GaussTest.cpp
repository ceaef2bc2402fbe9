#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/geodesy/Gauss.hpp"
#include "core/geodesy/WebMercator.hpp"

namespace zelkano {
namespace {

std::string FieldText(const std::vector<LabelledText>& fields, const std::string& label) {
    for (const auto& f : fields)
        if (f.label == label) return f.text;
    return "<missing " + label + ">";
}

TEST(GaussForward, DefaultPointShowsEveryField) {
    const auto fields =
        GaussForwardFields(GaussForward(30.312345, 105.213267, Ellipsoid::Xian80, 3), Ellipsoid::Xian80);
    const std::vector<std::pair<std::string, std::string>> expected = {{"X=", "3378167.976"},
                                                                       {"Y=", "534462.764"},
                                                                       {"子午线弧长", "3378113.1292"},
                                                                       {"卯酉曲半径", "6383654.0626"},
                                                                       {"极曲率半径", "6399596.65198801"},
                                                                       {"第一偏心率", "0.08181922145552"},
                                                                       {"第二偏心率", "0.08209446887259"},
                                                                       {"长半轴a", "6378140"},
                                                                       {"短半轴b", "6356755.2882"},
                                                                       {"扁率1：", "298.257"},
                                                                       {"所在带号", "35"},
                                                                       {"中央子午线经度", "105"}};
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fields[i].label, expected[i].first);
        EXPECT_EQ(fields[i].text, expected[i].second) << expected[i].first;
    }
}

struct ForwardCase {
    double b, l;
    Ellipsoid ellipsoid;
    int width;
    const char* x;  // nullptr: not checked
    const char* y;
    const char* zone;
};

class GaussForwardCases : public testing::TestWithParam<ForwardCase> {};

TEST_P(GaussForwardCases, MatchesTheWindow) {
    const auto& c = GetParam();
    const auto fields = GaussForwardFields(GaussForward(c.b, c.l, c.ellipsoid, c.width), c.ellipsoid);
    if (c.x) {
        EXPECT_EQ(FieldText(fields, "X="), c.x);
    }
    EXPECT_EQ(FieldText(fields, "Y="), c.y);
    EXPECT_EQ(FieldText(fields, "所在带号"), c.zone);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, GaussForwardCases,
    testing::Values(ForwardCase{30.312345, 105.213267, Ellipsoid::Beijing54, 3, "3378226.429", "534463.327", "35"},
                    ForwardCase{30.312345, 105.213267, Ellipsoid::Wgs84, 3, "3378166.402", "534462.748", "35"},
                    ForwardCase{30.312345, 105.213267, Ellipsoid::Cgcs2000, 3, "3378166.402", "534462.748", "35"},
                    ForwardCase{30.312345, 105.213267, Ellipsoid::Xian80, 6, "3378167.976", "534462.764", "18"},
                    ForwardCase{30.312345, 107.5, Ellipsoid::Xian80, 3, "3378124.945", "484003.956", "36"},
                    ForwardCase{30.312345, 103.5, Ellipsoid::Xian80, 6, "3378692.190", "388023.991", "18"},
                    // Exactly 3° east of 105°: stays on 105°.
                    ForwardCase{30.312345, 108, Ellipsoid::Xian80, 6, nullptr, "787992.768", "18"}));

TEST(CentralMeridianOf, EdgesBelongToTheWesternMeridianOnDecimalDigits) {
    // 130.3 and 133.3 are stored a hair above their decimal value; a binary test puts them east.
    const std::array<std::tuple<double, int, long long>, 10> cases = {{
        {130.3, 3, 129},
        {133.3, 3, 132},
        {103.3, 3, 102},
        {106.3, 3, 105},
        {130.300001, 3, 132},
        {108, 6, 105},
        {102, 6, 99},
        {102.000001, 6, 105},
        {105, 3, 105},
        {0.5, 3, 0},
    }};
    for (const auto& [l, width, meridian] : cases)
        EXPECT_EQ(CentralMeridianOf(l, width), meridian) << l << " " << width;
}

TEST(GaussForward, RefusesWhatHasNoProjection) {
    EXPECT_THROW(GaussForward(90, 105, Ellipsoid::Xian80, 3), InputError);
    EXPECT_THROW(GaussForward(30, 400, Ellipsoid::Xian80, 3), InputError);
    EXPECT_THROW(GaussForward(30, 105, Ellipsoid::Xian80, 4), InputError);
}

// An exact transverse Mercator forward projection (Krüger's series to n⁶ in the αj form, Karney
// 2011, eq. 35; a few nanometres within 4000 km), independent of the βj series of the inverse.
struct ExactTm {
    double x, y;
};
ExactTm ExactForward(double latitudeRad, double lambdaRad, Ellipsoid ellipsoid) {
    const EllipsoidConstants k = ConstantsOf(ellipsoid);
    const double n = (k.a - k.b) / (k.a + k.b), n2 = n * n, n3 = n2 * n, n4 = n3 * n, n5 = n4 * n, n6 = n5 * n;
    const double rect = k.a / (1 + n) * (1 + n2 / 4 + n4 / 64 + n6 / 256);
    const std::array<double, 6> alpha = {
        n / 2 - 2 * n2 / 3 + 5 * n3 / 16 + 41 * n4 / 180 - 127 * n5 / 288 + 7891 * n6 / 37800,
        13 * n2 / 48 - 3 * n3 / 5 + 557 * n4 / 1440 + 281 * n5 / 630 - 1983433 * n6 / 1935360,
        61 * n3 / 240 - 103 * n4 / 140 + 15061 * n5 / 26880 + 167603 * n6 / 181440,
        49561 * n4 / 161280 - 179 * n5 / 168 + 6601661 * n6 / 7257600,
        34729 * n5 / 80640 - 3418889 * n6 / 1995840,
        212378941 * n6 / 319334400,
    };
    const double tau = std::tan(latitudeRad);
    const double sigma = std::sinh(k.e * std::atanh(k.e * tau / std::hypot(1.0, tau)));
    const double taup = std::hypot(1.0, sigma) * tau - sigma * std::hypot(1.0, tau);
    const double xiP = std::atan2(taup, std::cos(lambdaRad));
    const double etaP = std::asinh(std::sin(lambdaRad) / std::hypot(taup, std::cos(lambdaRad)));
    double xi = xiP, eta = etaP;
    for (int j = 1; j <= 6; ++j) {
        xi += alpha[j - 1] * std::sin(2 * j * xiP) * std::cosh(2 * j * etaP);
        eta += alpha[j - 1] * std::cos(2 * j * xiP) * std::sinh(2 * j * etaP);
    }
    return {rect * xi, rect * eta + 500000};
}

double SecondsBetween(double dms1, double dms2) { return std::fabs(DmsToRadian(dms1) - DmsToRadian(dms2)) * kRho; }

// Points over China (18°–54° N, 73°–135° E) within a zone, on every ellipsoid and both widths.
class GaussInverseAccuracy : public testing::TestWithParam<std::tuple<Ellipsoid, int>> {};

TEST_P(GaussInverseAccuracy, AgreesWithExactProjectionAndInvertsTheForward) {
    const auto [ellipsoid, width] = GetParam();
    constexpr double kTolerance = 0.0001;  // arc seconds
    double worstExact = 0, worstRoundTrip = 0;
    for (int bStep = 0; bStep <= 12; ++bStep) {
        for (int lStep = 0; lStep <= 31; ++lStep) {
            const double bDeg = 18 + 3 * bStep;
            const double lDeg = 73 + 2 * lStep + 0.37 * bStep;  // varied offsets from the meridian
            const double bDms = DegreeToDms(bDeg + 0.123456), lDms = DegreeToDms(lDeg);
            const GaussForwardResult forward = GaussForward(bDms, lDms, ellipsoid, width);
            const double l0 = static_cast<double>(forward.centralMeridian);

            const ExactTm exact = ExactForward(DmsToRadian(bDms), DmsToRadian(lDms) - DmsToRadian(l0), ellipsoid);
            const GaussInverseResult fromExact = GaussInverse(exact.x, exact.y, ellipsoid, l0);
            worstExact = std::max({worstExact, SecondsBetween(fromExact.latitudeDms, bDms),
                                   SecondsBetween(fromExact.longitudeDms, lDms)});

            const GaussInverseResult back = GaussInverse(forward.x, forward.y, ellipsoid, l0);
            worstRoundTrip = std::max(
                {worstRoundTrip, SecondsBetween(back.latitudeDms, bDms), SecondsBetween(back.longitudeDms, lDms)});
        }
    }
    EXPECT_LT(worstExact, kTolerance);
    EXPECT_LT(worstRoundTrip, kTolerance);
}

TEST(GaussInverse, ReachesThreeAndAHalfDegreesFromTheMeridian) {
    for (Ellipsoid e : {Ellipsoid::Beijing54, Ellipsoid::Xian80, Ellipsoid::Wgs84, Ellipsoid::Cgcs2000}) {
        for (double bDeg : {18.0, 35.5, 53.5}) {
            for (double offset : {-3.5, 3.5}) {
                const double l0 = 117;
                const ExactTm exact = ExactForward(bDeg / 180 * M_PI, offset * 3600 / kRho, e);
                const GaussInverseResult r = GaussInverse(exact.x, exact.y, e, l0);
                EXPECT_LT(SecondsBetween(r.latitudeDms, DegreeToDms(bDeg)), 0.0001) << bDeg << " " << offset;
                EXPECT_LT(std::fabs(DmsToRadian(r.longitudeDms) - (l0 + offset) * 3600 / kRho) * kRho, 0.0001);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllEllipsoids, GaussInverseAccuracy,
                         testing::Combine(testing::Values(Ellipsoid::Beijing54, Ellipsoid::Xian80, Ellipsoid::Wgs84,
                                                          Ellipsoid::Cgcs2000),
                                          testing::Values(3, 6)));

TEST(GaussInverse, ShowsDmsToATenThousandthOfASecond) {
    const GaussForwardResult f = GaussForward(30.312345, 105.213267, Ellipsoid::Xian80, 3);
    const auto fields = GaussInverseFields(GaussInverse(f.x, f.y, Ellipsoid::Xian80, 105), Ellipsoid::Xian80);
    EXPECT_EQ(FieldText(fields, "B="), "30.31234500");
    EXPECT_EQ(FieldText(fields, "L="), "105.21326700");
}

TEST(GaussInverse, RefusesCoordinatesOutsideAnyZone) {
    EXPECT_THROW(GaussInverse(3378167.976, 35534462.764, Ellipsoid::Xian80, 105), InputError);  // zone prefix
    EXPECT_THROW(GaussInverse(2e7, 500000, Ellipsoid::Xian80, 105), InputError);
}

TEST(GaussFile, WritesPointFileLinesWithTheChosenDecimals) {
    const LineList input(std::string("P1,30.312345,105.213267\r\n\r\n 点2 , 30.312345 ,107.5\r\n"));
    const GaussFileResult r = GaussFile(input, {Ellipsoid::Xian80, 3, 2}, "in.txt");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], "P1,,534462.76,3378167.98,");
    EXPECT_EQ(r.lines[1], "点2,,484003.96,3378124.95,");
    EXPECT_EQ(r.warnings.size(), 1u);  // the blank line
}

// The file computation reads the DMS digits straight from the text and writes the numbers without
// temporary strings; it must give exactly what the typed-value computation and FixedDecimals give.
TEST(GaussFile, FastPathMatchesTheTypedComputation) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> degreesB(0, 55), degreesL(70, 140), minutes(0, 59), centiseconds(0, 5999),
        extra(0, 9999), decimals(2, 4), sign(0, 9);
    for (Ellipsoid ellipsoid : {Ellipsoid::Beijing54, Ellipsoid::Cgcs2000}) {
        for (int width : {3, 6}) {
            std::string text;
            std::vector<std::pair<double, double>> points;
            for (int i = 0; i < 3000; ++i) {
                auto dms = [&](int d) {
                    std::string t = std::to_string(d) + ".";
                    const int m = minutes(random), cs = centiseconds(random), e = extra(random);
                    t += (m < 10 ? "0" : "") + std::to_string(m);
                    t += std::string(4 - std::to_string(cs).size(), '0') + std::to_string(cs);
                    if (i % 3 == 0) t += std::string(4 - std::to_string(e).size(), '0') + std::to_string(e);
                    if (i % 7 == 0) t = t.substr(0, t.size() - 3);  // shorter values such as 103.3
                    return t;
                };
                std::string b = dms(degreesB(random)), l = dms(degreesL(random));
                if (sign(random) == 0) b = "-" + b;
                if (i % 50 == 0) l = std::to_string(3 * degreesL(random) / 3) + ".3";  // zone edges
                text += "P" + std::to_string(i) + "," + b + "," + l + "\n";
                points.emplace_back(std::stod(b), std::stod(l));
            }
            const int places = decimals(random);
            const GaussFileResult r = GaussFile(LineList(text), {ellipsoid, width, places}, "in.txt");
            ASSERT_EQ(r.lines.size(), points.size());
            for (std::size_t i = 0; i < points.size(); ++i) {
                const GaussForwardResult f = GaussForward(points[i].first, points[i].second, ellipsoid, width);
                const std::string expected = "P" + std::to_string(i) + ",," + FixedDecimals(f.y, places) + "," +
                                             FixedDecimals(f.x, places) + ",";
                ASSERT_EQ(r.lines[i], expected) << points[i].first << " " << points[i].second;
            }
        }
    }
}

TEST(GaussFile, RefusesMalformedLinesWithTheirNumber) {
    for (const char* bad : {"P1,30.3", "P1,30.3,105,7", "P1,abc,105", "P1,30.3,", ",30.3,105", "P1,95,105"}) {
        const LineList input("P0,30,105\n" + std::string(bad) + "\n");
        try {
            GaussFile(input, {}, "in.txt");
            ADD_FAILURE() << bad;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), 2u) << bad;
        }
    }
}

TEST(WebMercator, ConvertsEachCoordinateOnItsOwn) {
    EXPECT_EQ(FixedText(WebMercatorXToLatitude(3354439.40650500), "0.000000000000"), "28.833248738780");
    EXPECT_EQ(FixedText(WebMercatorYToLongitude(11643576.4056646), "0.000000000000"), "104.596026484779");
    EXPECT_EQ(FixedText(LatitudeToWebMercatorX(28.833245428), "0.00000000"), "3354438.98579377");
    // 16 digits would read 11643576.08007965; the number writer keeps 15 significant digits.
    EXPECT_EQ(FixedText(LongitudeToWebMercatorY(104.59602356), "0.00000000"), "11643576.08007960");
    EXPECT_THROW(LatitudeToWebMercatorX(90), InputError);
}

}  // namespace
}  // namespace zelkano
