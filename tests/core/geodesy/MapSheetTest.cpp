#include <gtest/gtest.h>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/geodesy/MapSheet.hpp"

namespace zelkano {
namespace {

TEST(SheetNumberOf, NumbersThePointAtEveryScale) {
    const double l = DmsToDegree(102.3643), b = DmsToDegree(29.2331);
    const std::pair<char, const char*> cases[] = {{'B', "H48 B 002001"}, {'C', "H48 C 003001"}, {'D', "H48 D 008002"},
                                                  {'E', "H48 E 016003"}, {'F', "H48 F 032005"}, {'G', "H48 G 063010"},
                                                  {'H', "H48 H 126020"}};
    for (const auto& [letter, number] : cases) {
        const SheetNumber s = SheetNumberOf(l, b, letter);
        EXPECT_EQ(s.millionSheet, "H48");
        EXPECT_EQ(s.number, number) << letter;
    }
}

// A point on a sheet's west or south edge belongs to that sheet. In doubles, B − 4⌊B/4⌋ divided
// by 1/24 or 1/48 falls just below the whole number for about a third of the south edges.
TEST(SheetNumberOf, EdgePointsBelongToTheSheetNorthAndEastOfThem) {
    EXPECT_EQ(SheetNumberOf(102.25, 29.5, 'E').number, "H48 E 015002");  // 102°15′ is column 2
    for (char letter : {'D', 'E', 'F', 'G', 'H'}) {
        const auto scale = *ScaleOfLetter(letter);
        for (int row = 1; row <= scale.rows; ++row) {
            // South edge of each row of the 1:1,000,000 sheet H48, and 0.0001″ below it.
            const int fromSouth = scale.rows - row;
            const double south = 28 + fromSouth * 4.0 / scale.rows;
            const SheetNumber s = SheetNumberOf(102.0, south, letter);
            EXPECT_EQ(std::stoi(s.number.substr(6, 3)), row) << letter << " row " << row;
            if (fromSouth > 0) {
                const SheetNumber below = SheetNumberOf(102.0, south - 0.0001 / 3600, letter);
                EXPECT_EQ(std::stoi(below.number.substr(6, 3)), row + 1) << letter << " below row " << row;
            }
        }
    }
}

TEST(SheetNumberOf, RefusesPointsOutsideTheScheme) {
    EXPECT_THROW(SheetNumberOf(102, 60, 'E'), InputError);
    EXPECT_THROW(SheetNumberOf(-102, 30, 'E'), InputError);
    EXPECT_THROW(SheetNumberOf(102, -30, 'E'), InputError);
    EXPECT_THROW(SheetNumberOf(102, 30, 'X'), InputError);
    EXPECT_THROW(SheetNumberOf(102, 30, 'A'), InputError);
    EXPECT_EQ(SheetNumberOf(102, 59.99, 'B').millionSheet, "O48");
}

struct CornersCase {
    const char* number;
    const char* scale;
    const char* west;
    const char* south;
    const char* east;
    const char* north;
};

class SheetCornersCases : public testing::TestWithParam<CornersCase> {};

TEST_P(SheetCornersCases, ShowsTheSouthWestAndNorthEastCorners) {
    const auto& c = GetParam();
    const SheetCornersResult r = SheetCorners(c.number);
    EXPECT_EQ(r.scaleText, c.scale);
    EXPECT_EQ(r.westText, c.west);
    EXPECT_EQ(r.southText, c.south);
    EXPECT_EQ(r.eastText, c.east);
    EXPECT_EQ(r.northText, c.north);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, SheetCornersCases,
    testing::Values(CornersCase{"H48 E 016003", "5万", "102.30000", "29.2000", "102.45000", "29.3000"},
                    CornersCase{"H48 G 056044", "1万", "104.41150", "29.4000", "104.45000", "29.4230"},
                    CornersCase{"H48 g 056044", "1万", "104.41150", "29.4000", "104.45000", "29.4230"},
                    CornersCase{"H48 A 001001", "100万", "102.00000", "28.0000", "108.00000", "32.0000"}));

TEST(SheetCorners, KeepsTheLastScaleForAnUnknownLetterAndRefusesWithoutOne) {
    EXPECT_THROW(SheetCorners("H48 X 056044"), InputError);
    const auto kept = SheetCorners("H48 X 056044", ScaleOfLetter('G'));
    EXPECT_EQ(kept.scaleText, "");
    EXPECT_EQ(kept.westText, "104.41150");
    // A lower-case row letter counts as row 0: the sheet lies 32° further south.
    EXPECT_EQ(SheetCorners("h48 G 056044").southText, "-2.2000");
}

}  // namespace
}  // namespace zelkano
