#include <gtest/gtest.h>

#include <random>

#include "CrLfLines.hpp"
#include "LiteralOracles.hpp"
#include "core/cadastre/DuplicatePoints.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// Random point clouds that stress the grid: clusters of coincident points, chains of points a
// step apart, coordinates on a 0.01 m lattice so that differences land exactly on the tolerances,
// and large national-grid coordinates where rounding of coordinate / cell width matters.
struct Cloud {
    double origin;  // of both coordinates
    int spread;     // lattice steps of 0.01 m: 60 gives dense clouds, 6000 sparse ones
};

std::vector<std::pair<double, double>> RandomCloud(std::mt19937& random, int n, Cloud cloud) {
    const double origin = cloud.origin;
    std::uniform_int_distribution<int> lattice(0, cloud.spread), pick(0, 9);
    std::vector<std::pair<double, double>> points;
    while (static_cast<int>(points.size()) < n) {
        const double y = origin + lattice(random) * 0.01, x = origin * 2 + lattice(random) * 0.01;
        switch (pick(random)) {
            case 0:  // three coincident points
                for (int k = 0; k < 3; ++k) points.emplace_back(y, x);
                break;
            case 1:  // a chain of four points 0.03 apart in Y
                for (int k = 0; k < 4; ++k) points.emplace_back(y + 0.03 * k, x);
                break;
            default:
                points.emplace_back(y, x);
        }
    }
    points.resize(static_cast<std::size_t>(n));
    return points;
}

std::string Text(double v) { return GeneralText(v); }

class DuplicatesAgainstLiteral : public testing::TestWithParam<Cloud> {};

TEST_P(DuplicatesAgainstLiteral, LabPairsEqualTheDoubleLoop) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> lab;
        int number = 0;
        for (const auto& [y, x] : RandomCloud(random, 150, GetParam()))
            lab.push_back(std::to_string(++number) + "," + Text(y) + "," + Text(x));
        const LineList lines = Lines(lab);
        for (const auto& [tx, ty] : {std::pair{0.0, 0.0}, {0.03, 0.02}, {0.05, 0.05}, {0.2, 0.01}}) {
            const DuplicateResult fast = LabDuplicates(lines, "a.lab", tx, ty);
            ASSERT_EQ(fast.lines, literal::LabDuplicates(lab, tx, ty)) << round << " " << tx << " " << ty;
        }
    }
}

TEST_P(DuplicatesAgainstLiteral, DatPairsEqualTheDoubleLoop) {
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<std::string> dat;
        int number = 0;
        for (const auto& [y, x] : RandomCloud(random, 150, GetParam()))
            dat.push_back(std::string("P")
                              .append(std::to_string(++number))
                              .append(",,")
                              .append(Text(y))
                              .append(",")
                              .append(Text(x))
                              .append(",1.5"));
        const LineList lines = Lines(dat);
        const DatDuplicateOptions methods[] = {{DuplicateMethod::Radius, 0, 0, 0},
                                               {DuplicateMethod::Radius, 0.05, 0, 0},
                                               {DuplicateMethod::Increments, 0, 0.03, 0.04},
                                               {DuplicateMethod::Increments, 0, 0, 0.1}};
        for (const auto& options : methods) {
            const DuplicateResult fast = DatDuplicates(lines, "a.dat", options);
            ASSERT_EQ(fast.lines, literal::DatDuplicates(dat, options)) << round;
            ASSERT_EQ(fast.count, fast.lines.size());
        }
    }
}

TEST_P(DuplicatesAgainstLiteral, CleanUpEqualsTheDoubleLoop) {
    std::mt19937 random(13);
    for (int round = 0; round < 40; ++round) {
        std::string dat;
        int number = 0;
        for (const auto& [y, x] : RandomCloud(random, 200, GetParam()))
            dat.append("P")
                .append(std::to_string(++number))
                .append(",c,")
                .append(Text(y))
                .append(",")
                .append(Text(x))
                .append(",2\r\n");
        for (double mm : {0.0, 30.0, 50.0, 120.0}) {
            const DuplicateResult fast = DatDedupe(dat, "a.dat", mm);
            ASSERT_EQ(fast.lines, literal::DatDedupe(dat, mm)) << round << " " << mm;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Clouds, DuplicatesAgainstLiteral,
                         testing::Values(Cloud{0.0, 60}, Cloud{-12.5, 60}, Cloud{3512345.67, 60}, Cloud{0.0, 6000},
                                         Cloud{3512345.67, 6000}));

// A million coincident points: the clean-up keeps the first at once (no pair-by-pair scan of the
// crowded cell), and a search whose pairs would run into the hundreds of billions is refused.
TEST(DatDuplicates, CrowdedPointsStayFastAndEndlessPairListsAreRefused) {
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) text += "P,,5,5,1\n";
    EXPECT_EQ(DatDedupe(text, "a.dat", 50).count, 1u);
    try {
        DatDuplicates(LineList(text), "a.dat", {DuplicateMethod::Radius, 0.05, 0, 0});
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), "a.dat");
        EXPECT_EQ(e.Line(), 2u);  // line 1 pairs with the 999999 later lines, line 2 goes beyond
    }
}

TEST(DatDuplicates, MethodNoneComparesNothing) {
    const DuplicateResult r = DatDuplicates(Lines({"A,,1,1,1", "B,,1,1,1"}), "a.dat", {});
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.message, "查找完毕！共发现重复点 0 个，重复点信息已发送至“重复点查找结果.txt”中，请检查！");
}

TEST(DatDedupe, ReadsEveryLineEndMixed) {
    // Lone CRs on both sides of the one LF: the plain reader must not lose its place.
    const DuplicateResult r = DatDedupe("1,,1,2,3\r2,,5,6,7\r\n3,,1.001,2,3\r4,,9,9,9\n", "a.dat", 50);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1,,1,2,3", "2,,5,6,7", "3,,9,9,9"}));
}

TEST(DatDedupe, ItemsSpanLinesAndBlanksAndQuotesAreDropped) {
    // Items run across line ends: five items make one record wherever they stand.
    const DuplicateResult r = DatDedupe("A, c1 ,\"1.5\"\r\n2,3\r\nB,c2,9,9,4\r\n", "a.dat", 50);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1,c1,1.5,2,3", "2,c2,9,9,4"}));
}

// The clean-up and the extraction read files without quotes on a fast path of their own; it must
// split items exactly as the general item reader does.
TEST(DatElevationRange, ReadsItemsAsTheItemReaderDoes) {
    const std::string texts[] = {
        "A,c, 1 ,2,300\r\n\r\n  \t \r\nB,,3,4,\r\nC,d,5,6,310",  // blank lines, blanks, no final line end
        "A,c,1,2,300,\rB,c,3,4,305\rC,",                         // lone CR, trailing commas
        "A,c,1\n2,300\nB\n,c,3,4,301\n\n",                       // records across lines
        "\"A,1\",c,1,2,300\r\nB,c,3,4,302\r\n",                  // quotes: the general reader
    };
    for (const auto& text : texts) {
        std::vector<std::string> expected;
        std::size_t m = 0;
        for (const auto& r : ReadDatItems(text, kDatDuplicateCapacity).records)
            if (LeadingNumber(r[4]) >= 200 && LeadingNumber(r[4]) <= 400)
                expected.push_back(std::to_string(++m) + "," + r[1] + "," + r[2] + "," + r[3] + "," + r[4]);
        EXPECT_EQ(DatElevationRange(text, "a.dat", 200, 400).lines, expected) << text;
    }
}

TEST(DatDedupe, NamesTheLineOfANonNumericCoordinate) {
    try {
        DatDedupe("A,c,1,2,3\r\nB,c,1,2,3\r\nC,c,4,x5,6\r\n", "a.dat", 50);
        FAIL();
    } catch (const InputError& e) {
        EXPECT_EQ(e.File(), "a.dat");
        EXPECT_EQ(e.Line(), 3u);
    }
}

TEST(DatElevationRange, WarnsAboutRecordsBeyondTheCapacity) {
    std::string dat;
    for (std::size_t k = 0; k < kDatDuplicateCapacity + 2; ++k) dat += "P,,1,2,300\n";
    const DuplicateResult r = DatElevationRange(dat, "a.dat", 200, 400);
    EXPECT_EQ(r.count, kDatDuplicateCapacity);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_NE(r.warnings[0].find("自第 1000001 行起的 2 行未读入"), std::string::npos) << r.warnings[0];
}

TEST(LabDuplicates, ReadsAtMost100000Lines) {
    std::vector<std::string> lab(kLabDuplicateLineCapacity + 1, "1,5,5");
    lab[0] = "1,0,0";
    lab.back() = "2,0,0";  // would pair with line 1, but lies beyond the capacity
    std::vector<std::string> few(lab.begin(), lab.begin() + 3);
    EXPECT_EQ(LabDuplicates(Lines(few), "a.lab", 0, 0).lines, (std::vector<std::string>{"1,重复点:1,1"}));
    const DuplicateResult r = LabDuplicates(Lines({"1,0,0", "2,0,0.001", "3,0,0"}), "a.lab", 0, 0);
    EXPECT_EQ(r.lines, (std::vector<std::string>{"1,重复点:1,3"}));
}

}  // namespace
}  // namespace zelkano
