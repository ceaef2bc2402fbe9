// Forward intersection, resection, distance intersection and two-point resection.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/geodesy/DistanceIntersection.hpp"
#include "core/geodesy/ForwardIntersection.hpp"
#include "core/geodesy/Resection.hpp"
#include "core/geodesy/TwoPointResection.hpp"

namespace zelkano {
namespace {

TEST(IntersectLeftRight, ShowsBothSolutions) {
    const IntersectTexts a = IntersectLeftRightTexts(1000, 1000, 1000, 2000, 45, 45);
    EXPECT_EQ(a.x1 + " " + a.y1 + " " + a.x2 + " " + a.y2, "1500.000 1500.000 500.000 1500.000");
    const IntersectTexts b = IntersectLeftRightTexts(3000, 5000, 3200, 5800, 60.3, 50.15);
    EXPECT_EQ(b.x1 + " " + b.y1 + " " + b.x2 + " " + b.y2, "3653.437 5180.769 2508.506 5467.002");
}

TEST(IntersectLeftRight, RefusesAnglesThatCannotIntersect) {
    auto messageOf = [](double a1, double b1) {
        try {
            IntersectLeftRightTexts(1000, 1000, 1000, 2000, a1, b1);
        } catch (const InputError& e) {
            return e.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf(180, 45), "角度输入错误！该角度值不能采用前方交会法进行计算！");
    EXPECT_EQ(messageOf(45, 190), "交会角度大于180度，程序不予计算，请检查输入角度值！");
    // Zero angles and parallel sights (a1 + b1 = 180°) have no intersection: a message, no NaN.
    for (auto [a1, b1] : {std::pair{0.0, 45.0}, {45.0, 0.0}, {100.0, 80.0}, {120.3, 59.3}})
        EXPECT_NE(messageOf(a1, b1).find("无法交会"), std::string::npos) << a1 << " " << b1;
}

TEST(IntersectLeftRight, RoundsToFourDecimalsHalfEvenBeforeShowingThree) {
    // X1 = XA + 0.5 for these points: 1000.00045 goes to 1000.0004 (half to even), then 1000.000;
    // 1000.00049 goes to 1000.0005 and then 1000.001, where one rounding would give 1000.000.
    EXPECT_EQ(IntersectLeftRightTexts(999.50045, 0, 999.50045, 1, 45, 45).x1, "1000.000");
    EXPECT_EQ(IntersectLeftRightTexts(999.50049, 0, 999.50049, 1, 45, 45).x1, "1000.001");
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

TEST(IntersectFile, WritesTheLeftSolutionInEachFormat) {
    const LineList input(std::string("A,5000,3000\r\nB,5800,3200\r\nP1,60.3,50.15\r\n"));
    const auto dat = IntersectFile(input, IntersectFormat::Dat, "obs.txt");
    EXPECT_EQ(Joined(dat.lines), "1,A,5000,3000,0.000\n2,B,5800,3200,0.000\n3,P1,5180.769,3653.437,0.000\n");
    EXPECT_EQ(dat.records, 3u);
    EXPECT_EQ(dat.message, "计算完成！请检查数据！");
    EXPECT_EQ(Joined(IntersectFile(input, IntersectFormat::Txt, "obs.txt").lines), Joined(dat.lines));
    const auto csv = IntersectFile(input, IntersectFormat::Csv, "obs.txt");
    ASSERT_EQ(csv.lines.size(), 3u);
    EXPECT_EQ(csv.lines[0], "1,\"A\",5000,3000,\"0.000\"");
    EXPECT_EQ(csv.lines[2].substr(0, 20), "3,\"P1\",5180.76903785");
    EXPECT_EQ(csv.lines[2].substr(csv.lines[2].size() - 2), ",0");
}

TEST(IntersectFile, SkipsBlankLinesRefusesBadOnesAndStopsAtItsCapacity) {
    const auto withBlank = IntersectFile(LineList(std::string("A,5000,3000\nB,5800,3200\n\nP1,60.3,50.15\n\n")),
                                         IntersectFormat::Dat, "obs.txt");
    EXPECT_EQ(withBlank.lines.back(), "4,P1,5180.769,3653.437,0.000");  // numbered by its line
    EXPECT_EQ(withBlank.warnings.size(), 1u);
    for (const char* bad : {"A,5000,3000\nB,5800,3200\nP1,60.3\n", "A,5000,3000\nB,5800,3200\nP1,100,80\n",
                            "A,5000,3000\nB,5800,3200\nP1,0,45\n"}) {
        try {
            IntersectFile(LineList(std::string(bad)), IntersectFormat::Dat, "obs.txt");
            ADD_FAILURE() << bad;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), 3u);
            EXPECT_EQ(e.File(), "obs.txt");
        }
    }
    std::string big = "A,5000,3000\nB,5800,3200\n";
    for (int i = 3; i <= 1005; ++i) big.append("P").append(std::to_string(i)).append(",60.3,50.15\n");
    const auto capped = IntersectFile(LineList(big), IntersectFormat::Dat, "obs.txt");
    EXPECT_EQ(capped.lines.size(), 999u);
    EXPECT_EQ(capped.warnings.size(), 1u);
}

TEST(Resect, FindsTheStationAndPassesItsCheck) {
    const ResectionTexts t =
        ResectTexts(1000, 1000, 1000, 2000, 1800, 1500, DmsToRadian(44.112332), DmsToRadian(45.312537));
    EXPECT_EQ(t.x, "500.000");
    EXPECT_EQ(t.y, "1450.000");
}

// Correct data must pass the check although d and o differ in their last bits: stations and
// angles made from random true positions. (Three points and two angles leave no redundancy, so
// the check guards the computation, not the observations.)
TEST(Resect, CorrectDataAlwaysPassesTheCheck) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 5000);
    auto bearing = [](double x1, double y1, double x2, double y2) { return std::atan2(y2 - y1, x2 - x1); };
    int tried = 0;
    for (int i = 0; i < 2000; ++i) {
        const double xp = coordinate(random), yp = coordinate(random);
        const double xa = coordinate(random), ya = coordinate(random), xb = coordinate(random), yb = coordinate(random),
                     xc = coordinate(random), yc = coordinate(random);
        double a = bearing(xp, yp, xc, yc) - bearing(xp, yp, xa, ya);
        double b = bearing(xp, yp, xb, yb) - bearing(xp, yp, xc, yc);
        a = std::remainder(a, 2 * M_PI);
        b = std::remainder(b, 2 * M_PI);
        if (a < 0.2 || b < 0.2 || a + b > 3) continue;  // A, C, B from left to right, well conditioned
        ResectionResult r;
        try {
            r = Resect(xa, ya, xb, yb, xc, yc, a, b);
        } catch (const InputError&) {
            continue;  // near the danger circle
        }
        ++tried;
        EXPECT_TRUE(r.checkPassed) << i;
        EXPECT_NEAR(r.p.x, xp, 1e-4) << i;
        EXPECT_NEAR(r.p.y, yp, 1e-4) << i;
    }
    EXPECT_GT(tried, 50);
}

TEST(Resect, ReportsFiguresWithoutSolution) {
    EXPECT_THROW(Resect(1000, 1000, 1000, 2000, 1800, 1500, 0, DmsToRadian(45)), InputError);
    EXPECT_THROW(Resect(1000, 1000, 1000, 2000, 1800, 1500, DmsToRadian(180), DmsToRadian(45)), InputError);
    // P on the circle through A, B, C (centre (1000, 1500), radius 500; C and P on it): the angles
    // seen from P = (1000 − 500, 1500) are the inscribed angles.
    const auto seen = [](double x, double y) { return std::atan2(y - 1500, x - 500); };
    const double toA = seen(1000, 1000), toC = seen(1500, 1500), toB = seen(1000, 2000);
    EXPECT_THROW(Resect(1000, 1000, 1000, 2000, 1500, 1500, toC - toA, toB - toC), InputError);
}

TEST(IntersectDistances, PutsThePointLeftOfAToB) {
    const DistanceTexts t = IntersectDistancesTexts(1000, 1000, 1000, 1100, 60, 80);
    EXPECT_EQ(t.xp, "1048.000");
    EXPECT_EQ(t.yp, "1036.000");
    EXPECT_EQ(IntersectDistancesTexts(0, 0, 0, 1, 0.5, 0.5).yp, ".500");  // touching circles, below 1
    EXPECT_THROW(IntersectDistances(0, 0, 0, 100, 10, 10), InputError);   // circles apart
    EXPECT_THROW(IntersectDistances(0, 0, 0, 100, 10, 200), InputError);  // one inside the other
    EXPECT_THROW(IntersectDistances(5, 5, 5, 5, 10, 10), InputError);     // A = B
}

TEST(IntersectDistancesFile, WritesNewPointsNumberedFromOne) {
    const LineList input(std::string("A,1000,1000,10\r\nB,1100,1000,12\r\nP1,60,80,11.5\r\nP2,80,60,\r\n"));
    const auto r = IntersectDistancesFile(input, "in.txt");
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0], "1,P1,1036.000,1048.000,11.5");
    EXPECT_EQ(r.lines[1], "2,P2,1064.000,1048.000,0");  // no height reads as 0
    EXPECT_EQ(r.message, "计算完毕！结果已保存至“测边交会点坐标.dat”中，请检查！");
    try {
        IntersectDistancesFile(LineList(std::string("A,1000,1000,10\nB,1100,1000,12\nP1,60,80\n")), "in.txt");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 3u);
    }
    try {
        IntersectDistancesFile(LineList(std::string("A,1000,1000,10\nB,1100,1000,12\nP1,6,8,1\n")), "in.txt");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 3u);
    }
}

TEST(ResectTwoPoints, FixesBothStations) {
    const TwoPointTexts t = ResectTwoPointsTexts(1000, 1000, 1000, 2000, DmsToRadian(39.083835), DmsToRadian(29.031657),
                                                 DmsToRadian(29.031657), DmsToRadian(39.083835), 3);
    EXPECT_EQ(t.x1 + " " + t.y1 + " " + t.x2 + " " + t.y2, "1700.000 1300.000 300.000 1700.000");
    const TwoPointTexts four =
        ResectTwoPointsTexts(1000, 1000, 1000, 2000, DmsToRadian(39.083835), DmsToRadian(29.031657),
                             DmsToRadian(29.031657), DmsToRadian(39.083835), 4);
    EXPECT_EQ(four.x1, "1700.0000");
}

TEST(ResectTwoPoints, SymmetricFigureAndDegenerateFigures) {
    // Symmetric about the perpendicular bisector of A–B: P1 = (1500, 1500) above, P2 = (500, 1500).
    const auto angle = [](double x0, double y0, double x1, double y1, double x2, double y2) {
        return std::fabs(std::remainder(std::atan2(y2 - y0, x2 - x0) - std::atan2(y1 - y0, x1 - x0), 2 * M_PI));
    };
    const double a1 = angle(1500, 1500, 1000, 1000, 500, 1500), b1 = angle(1500, 1500, 500, 1500, 1000, 2000);
    const double a2 = angle(500, 1500, 1000, 1000, 1500, 1500), b2 = angle(500, 1500, 1500, 1500, 1000, 2000);
    const TwoPointResult r = ResectTwoPoints(1000, 1000, 1000, 2000, a1, a2, b1, b2);
    EXPECT_NEAR(r.p1.x, 1500, 1e-6);
    EXPECT_NEAR(r.p1.y, 1500, 1e-6);
    EXPECT_NEAR(r.p2.x, 500, 1e-6);
    EXPECT_NEAR(r.p2.y, 1500, 1e-6);
    EXPECT_THROW(ResectTwoPoints(1000, 1000, 1000, 2000, 0.5, 0.5, 0.5, 0), InputError);       // sin b2 = 0
    EXPECT_THROW(ResectTwoPoints(1000, 1000, 1000, 2000, 1, M_PI - 1, 0.5, 0.5), InputError);  // a1 + a2 = 180°
    EXPECT_THROW(ResectTwoPoints(1000, 1000, 1000, 2000, 0, 0.5, 0, 0.5), InputError);         // tan θ = 0
}

}  // namespace
}  // namespace zelkano
