/*
 * Checks the two correction tools on lines of name, code, Y, X and Z. TwoPointCorrection takes the
 * first four non-blank lines as A, A′, B and B′, the old and new places of two control points. It
 * turns, scales and shifts every later point so that A lands on A′ and B on B′, and it raises
 * heights by the mean of the two control height changes. It also reports the base-length and
 * height checks against TwoPointOptions without stopping on them. MirrorCorrection reflects points
 * across the perpendicular bisector of its first two points, and both tools cap how many lines
 * they read and report what was left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <string>
#include <vector>

#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/common/NumberText.hpp"
#include "core/engineering/Rectification.hpp"

namespace zelkano {
namespace {

// A (X 1000, Y 2000, Z 10) → A′ (X 5000, Y 6000, Z 12), B (X 1000, Y 2100, Z 11) → B′ (X 5100,
// Y 6000, Z 13): the base line turned by −90°, no scale, heights raised by 2.
const std::string kControl = "A,K,2000,1000,10\r\nA',K,6000.000,5000,12\r\nB,K,2100,1000,11\r\nB',K,6000,5100,13\r\n";

std::vector<std::string> Lines(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

TEST(TwoPointCorrection, TurnsScalesAndShiftsAndReportsTheChecks) {
    // The base A→B runs +100 in Y and A′→B′ runs +100 in X, so a Y offset becomes an X offset and
    // an X offset becomes a negative Y offset. P, 50 m along Y from A, lands at X 5050, Y 6000,
    // and P2, 10 m along X, lands at Y 5990, X 5000; heights rise by 2. Blank and space-only lines
    // give no output, and the empty Z of the last line stays empty.
    const TwoPointResult r = TwoPointCorrection(
        LineList(kControl + "P,K,2050,1000,20\r\n\r\n  \r\nP2,K,2000,1010,5\r\nA,on A,2000,1000,\r\n"), "in.dat", {});
    // A′ and B′ lead the output with their numbers in shortest form (A′'s 6000.000 comes out as
    // 6000), while transformed points carry three decimals.
    EXPECT_EQ(r.lines, Lines({"A',K,6000,5000,12", "B',K,6000,5100,13", "P,K,6000.000,5050.000,22.000",
                              "P2,K,5990.000,5000.000,7.000", "A,on A,6000.000,5000.000,"}));
    // Both bases are 100 m long, so the scale is exactly 1.
    EXPECT_EQ(r.scale, 1);
    EXPECT_EQ(r.message,
              "当前旋转基线长度差：0.0cm，当前长度差比例：1/1.0，限制长度差比例：1/1000\r\n"
              "   提示：-----旋转基线长度差未超限！-----\r\n"
              "当前旋转基线同一点高差均值：0.0cm，限制高差较差：5cm\r\n"
              "   提示：-----旋转基线高差较差未超限！-----\r\n"
              "新旧旋转基线长度伸缩比为：1.0000000000\r\n"
              "………纠正完成！请检查数据是否正确！……");
    EXPECT_FALSE(r.inputLeftUnread);
}

// Lines beyond the capacity are left unread and said so (blank lines keep the fixture cheap).
TEST(TwoPointCorrection, KeepsTheCapacityAndSaysWhatWasLeft) {
    std::string input = kControl;
    // The four control lines plus these blanks make kTwoPointLineCapacity − 1 lines, so P is the
    // last line read and Q and R are left over. The warning carries 1000000 and the count 2, and
    // the output is A′, B′ and P.
    for (std::size_t i = 4; i < kTwoPointLineCapacity - 1; ++i) input += "\r\n";
    input += "P,K,2050,1000,20\r\nQ,K,2050,1000,20\r\nR,K,2050,1000,20\r\n";
    const TwoPointResult r = TwoPointCorrection(LineList(input), "in.dat", {});
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_TRUE(r.inputLeftUnread);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("1000000"), std::string::npos) << r.warnings[0];
    EXPECT_NE(r.warnings[0].find(" 2 "), std::string::npos) << r.warnings[0];
}

struct CheckCase {
    const char* name;
    const char* newB;  // the line of B′
    // As the cases use it, the first value is the height limit in centimetres and the second the
    // length-ratio denominator; {} gives 5 cm and 1/1000.
    TwoPointOptions options;
    const char* lengthLines;
    const char* heightLines;
};

class TwoPointChecks : public testing::TestWithParam<CheckCase> {};

// The checks only report: the points are transformed whatever their outcome.
TEST_P(TwoPointChecks, ReportAgainstTheLimits) {
    const auto& c = GetParam();
    const std::string input = "A,K,2000,1000,10\r\nA',K,6000,5000,12\r\nB,K,2100,1000,11\r\n" + std::string(c.newB) +
                              "\r\nP,K,2050,1000,20\r\n";
    // Only B′ differs between cases, and P is written whatever the checks say, which gives three
    // lines.
    const TwoPointResult r = TwoPointCorrection(LineList(input), "in.dat", c.options);
    EXPECT_EQ(r.lines.size(), 3u);
    EXPECT_NE(r.message.find(c.lengthLines), std::string::npos) << r.message;
    EXPECT_NE(r.message.find(c.heightLines), std::string::npos) << r.message;
}

// Heights: A rises by 2 and B by 13.03 − 11 = 2.03, a difference of 3.0 cm, which is within the
// default 5 cm but beyond a typed 2.5. Lengths: B′ at X 5100.2 makes the new base 100.2 against
// 100, 20 cm longer; 0.2 m over the mean base of 100.1 m is 1/500.5, beyond 1/1000 but within
// 1/400.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPointChecks,
    testing::Values(
        CheckCase{"HeightThreeCentimetresWithinFive",
                  "B',K,6000,5100,13.03",
                  {},
                  "未超限！-----\r\n",
                  "高差均值：3.0cm，限制高差较差：5cm\r\n   提示：-----旋转基线高差较差未超限！"},
        CheckCase{"HeightBeyondATypedLimit",
                  "B',K,6000,5100,13.03",
                  {2.5, 1000},
                  "未超限！-----\r\n",
                  "高差均值：3.0cm，限制高差较差：2.5cm\r\n   警告：旋转基线高差较差超限！"},
        CheckCase{"LengthTwentyCentimetresLonger",
                  "B',K,6000,5100.2,13",
                  {},
                  "长度差：20.0cm，当前长度差比例：1/500.5，限制长度差比例：1/1000\r\n   警告：旋转基线长度差超限",
                  "0.0cm"},
        CheckCase{
            "LengthWithinAWiderLimit", "B',K,6000,5100.2,13", {5, 400}, "限制长度差比例：1/400\r\n   提示：", "0.0cm"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string input;
    TwoPointOptions options;
    std::size_t line;
    const char* message;
};

class TwoPointRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(TwoPointRefusals, StopWithTheLine) {
    const auto& c = GetParam();
    try {
        TwoPointCorrection(LineList(c.input), "in.dat", c.options);
        FAIL() << "not refused";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), c.line);
        EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.Message();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwoPointRefusals,
    testing::Values(RefusalCase{"ThreeControlLines",
                                "A,K,2000,1000,10\r\n\r\nA',K,6000,5000,12\r\nB,K,2100,1000,11\r\n",
                                {},
                                0,
                                "控制点不足四行"},
                    RefusalCase{"ShortPointLine", kControl + "P,K,2050,1000,20\r\nP,K,2050\r\n", {}, 6, "少于四个逗号"},
                    RefusalCase{"OldPointsCoincide",
                                "A,K,2000,1000,10\r\nA',K,6000,5000,12\r\nB,K,2000,1000,11\r\nB',K,6000,5100,13\r\n",
                                {},
                                3,
                                "错误：基点与参考点原坐标一致！"},
                    RefusalCase{"NewPointsCoincide",
                                "A,K,2000,1000,10\r\nA',K,6000,5000,12\r\nB,K,2100,1000,11\r\nB',K,6000,5000,13\r\n",
                                {},
                                4,
                                "错误：基点与参考点新坐标一致！"},
                    RefusalCase{
                        "NorthingNotANumber", kControl + "P,K,2050,10OO,20\r\n", {}, 5, "X(北坐标)“10OO”不是数字"},
                    RefusalCase{"HeightNotANumber", kControl + "P,K,2050,1000,2O\r\n", {}, 5, "高程Z“2O”不是数字"},
                    RefusalCase{"LengthLimitZero", kControl, {5, 0}, 0, "必须大于 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Against an independent similarity transformation, in complex numbers (Y + iX): P′ = A′ + (P − A)
// · (B′ − A′) / (B − A), on random control points and points in every direction from A.
TEST(TwoPointCorrection, AgreesWithASimilarityTransformation) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-50000, 50000), height(-100, 100);
    for (int file = 0; file < 20; ++file) {
        using C = std::complex<double>;
        // Each point is Y + iX: the real part goes in the Y field of the written line and the
        // imaginary part in the X field.
        C a(coordinate(random), coordinate(random)), a2(coordinate(random), coordinate(random));
        C b(coordinate(random), coordinate(random)), b2(coordinate(random), coordinate(random));
        const double za = height(random), za2 = height(random), zb = height(random), zb2 = height(random);
        const auto line = [](const char* name, C p, double z) {
            return std::string(name) + ",," + GeneralText(p.real()) + "," + GeneralText(p.imag()) + "," +
                   GeneralText(z) + "\r\n";
        };
        std::string input = line("A", a, za) + line("A'", a2, za2) + line("B", b, zb) + line("B'", b2, zb2);
        std::vector<C> points;
        std::vector<double> heights;
        for (int i = 0; i < 200; ++i) {
            points.emplace_back(coordinate(random), coordinate(random));
            heights.push_back(height(random));
            input += line("P", points.back(), heights.back());
        }
        // Parsed back from the written text, so that the inputs are exactly what the tool read.
        const auto value = [](const std::string& text) { return LeadingNumber(text); };
        // The controls are read back from their own text, so the expected values use exactly the
        // numbers the tool parsed and not the unrounded draws.
        a = {value(GeneralText(a.real())), value(GeneralText(a.imag()))};
        a2 = {value(GeneralText(a2.real())), value(GeneralText(a2.imag()))};
        b = {value(GeneralText(b.real())), value(GeneralText(b.imag()))};
        b2 = {value(GeneralText(b2.real())), value(GeneralText(b2.imag()))};
        const TwoPointResult r = TwoPointCorrection(LineList(input), "random.dat", {});
        // The two extra lines are A′ and B′, which come before the points.
        ASSERT_EQ(r.lines.size(), points.size() + 2);
        EXPECT_NEAR(r.scale, std::abs(b2 - a2) / std::abs(b - a), 1e-12);
        // The expected height shift is the mean of A's and B's height changes.
        const double shift = ((za2 - za) + (zb2 - zb)) / 2;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const C p(value(GeneralText(points[i].real())), value(GeneralText(points[i].imag())));
            const C expected = a2 + (p - a) * (b2 - a2) / (b - a);
            const std::string& out = r.lines[i + 2];
            // The name is the single letter P, so a comma search from index 2 skips the comma
            // after the name and finds the one after the empty code; Y, X and Z each start after
            // the next comma.
            const std::size_t y = out.find(',', 2) + 1, x = out.find(',', y) + 1, z = out.find(',', x) + 1;
            // A tolerance of 0.0006 covers the three-decimal rounding of the output, which is off
            // by at most 0.0005.
            EXPECT_NEAR(value(out.substr(y)), expected.real(), 0.0006) << out;
            EXPECT_NEAR(value(out.substr(x)), expected.imag(), 0.0006) << out;
            EXPECT_NEAR(value(out.substr(z)), value(GeneralText(heights[i])) + shift, 0.0006) << out;
        }
    }
}

TEST(MirrorCorrection, ReflectsAcrossThePerpendicularBisector) {
    // Point 1 (Y 0, X 0) and its mirror (Y 10, X 0): the mirror line is Y = 5.
    const ToolResult r =
        MirrorCorrection(LineList("S,,0,0,1\r\nT,,10,0,1\r\nP1,DX,2,3,7.5\r\n\r\nP2,,0,0,\r\nP3,,5,-4,0\r\n"), "m.dat");
    // P1 at Y 2 maps to 10 − 2 = 8 and P3 on Y = 5 stays put. Names, codes and X are kept, heights
    // get three decimals, an empty height stays empty and the blank line is skipped.
    EXPECT_EQ(r.lines, Lines({"P1,DX,8.000,3.000,7.500", "P2,,10.000,0.000,", "P3,,5.000,-4.000,0.000"}));
    EXPECT_EQ(r.message, "镜像纠正完成！共纠正点3个，请检查数据是否正确！");

    // A slanted pair: the point maps onto its mirror, and the mirror back onto the point.
    const ToolResult slanted = MirrorCorrection(
        LineList("S,,100.5,200.25,0\r\nT,,-37.75,612.5,0\r\nS,,100.5,200.25,1\r\nT,,-37.75,612.5,2\r\n"), "m.dat");
    // The second S and T are points, not controls: they swap places and keep their own heights.
    EXPECT_EQ(slanted.lines, Lines({"S,,-37.750,612.500,1.000", "T,,100.500,200.250,2.000"}));
}

TEST(MirrorCorrection, RefusesWhatCannotBeReflected) {
    const std::pair<const char*, std::pair<std::size_t, const char*>> cases[] = {
        {"S,,1,2,3\r\nT,,1,2,4\r\nP,,5,5,5\r\n", {2, "错误！原始点与对称点为同一点！"}},
        {"S,,1,2,3\r\n", {0, "点数不足"}},
        {"S,,1,2,3\r\nT,,5,2,4\r\nP,,5,abc,5\r\n", {3, "X(北坐标)“abc”不是数字"}},
        {"S,,1,2,3\r\nT,,5,2,4\r\nP,,5,5\r\nQ,,1,1,1\r\n", {3, "有一行少了或多了项"}},
    };
    for (const auto& [input, expected] : cases) {
        try {
            MirrorCorrection(LineList(input), "m.dat");
            ADD_FAILURE() << input;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), expected.first) << input;
            EXPECT_NE(e.Message().find(expected.second), std::string::npos) << e.Message();
        }
    }
}

TEST(MirrorCorrection, KeepsTheCapacityAndSaysWhatWasLeft) {
    std::string input = "S,,0,0,0\r\nT,,10,0,0\r\n";
    // This writes S, T and then kMirrorRecordCapacity + 1 point lines. S, T and
    // kMirrorRecordCapacity − 2 points fill the capacity and the last three lines are left, so S
    // and T count toward the capacity but are not written.
    for (std::size_t i = 2; i < kMirrorRecordCapacity + 3; ++i) input += "P,,1,1,1\r\n";
    const ToolResult r = MirrorCorrection(LineList(input), "m.dat");
    EXPECT_EQ(r.lines.size(), kMirrorRecordCapacity - 2);
    EXPECT_TRUE(r.inputLeftUnread);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("99999"), std::string::npos) << r.warnings[0];
}

}  // namespace
}  // namespace zelkano
