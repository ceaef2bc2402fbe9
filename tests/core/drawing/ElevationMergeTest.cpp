#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LiteralPointPairing.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/ElevationMerge.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

LineList File(const Lines& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return LineList(std::move(text));
}

TEST(ElevationMerge, MergesClosePairsInEarlierPassesAndListsTheRest) {
    const LineList blocks = File({"1,,100,100,0", "2,,200,200,0", "3,,300,300,", "", "4,,0.5,0.5,0", "5,,400,-5,0"});
    const LineList texts = File({"a,,100,101.2,35.2", "b,,200.8,200,36.1", "c,,300,300.5, 37 ", "d,,299.5,300,38",
                                 "e,,5000,5000,39", "f,,0,0,40"});
    const ToolResult result = ElevationMerge(blocks, texts, "b.dat", "t.dat");
    // Pass r = 1: symbol 2 (0.8 m), symbol 3 with both labels within 1 m, symbol 4 with the label
    // at the origin; pass r = 1.5: symbol 1 (1.2 m).
    EXPECT_EQ(result.lines, (Lines{"1,,200.000,200.000,36.1", "2,,300.000,300.000,37", "3,,300.000,300.000,38",
                                   "4,,0.500,0.500,40", "5,,100.000,100.000,35.2"}));
    ASSERT_EQ(result.reports.size(), 2u);
    EXPECT_EQ(result.reports[0].name, "剩余块坐标值.txt");
    EXPECT_EQ(result.reports[0].lines, (Lines{"1,,400.000,-5.000,0"}));  // south of the origin, still listed
    EXPECT_EQ(result.reports[1].name, "剩余文字坐标值.txt");
    EXPECT_EQ(result.reports[1].lines, (Lines{"1,,5000.000,5000.000,39"}));
    EXPECT_EQ(result.message, "处理完毕！");
}

TEST(ElevationMerge, AUsedLabelIsNotTakenAgainNearTheOrigin) {
    // A used label keeps its place: it is not moved to (0,0), where a symbol near the origin
    // would take its height a second time.
    const ToolResult result =
        ElevationMerge(File({"1,,5000,5000,0", "2,,0.5,0.5,0"}), File({"a,,5000.5,5000,41.5"}), "b", "t");
    EXPECT_EQ(result.lines, (Lines{"1,,5000.000,5000.000,41.5"}));
    EXPECT_EQ(result.reports[0].lines, (Lines{"1,,0.500,0.500,0"}));
    EXPECT_TRUE(result.reports[1].lines.empty());
}

TEST(ElevationMerge, RefusesBadLinesWithFileAndLine) {
    struct Case {
        Lines blocks;
        const char* file;
        std::size_t line;
    };
    const Case cases[] = {
        {{"1,,100,100,0", "2,,200,200"}, "b", 2},
        {{"1,,100,100,0,x"}, "b", 1},
        {{"", "1,,1OO,100,0"}, "b", 2},
        {{"1,,100,,0"}, "b", 1},
    };
    for (const Case& c : cases) {
        try {
            ElevationMerge(File(c.blocks), File({"a,,1,1,1"}), "b", "t");
            ADD_FAILURE() << c.blocks.back();
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), c.file);
            EXPECT_EQ(e.Line(), c.line) << e.Message();
        }
    }
}

TEST(ElevationMerge, ReadsUpToItsCapacityWithAWarning) {
    const ToolResult result =
        ElevationMerge(File({"1,,1,1,0", "2,,2,2,0", "3,,3,3,0"}), File({"a,,1,1,1"}), "b", "t", 2);
    EXPECT_TRUE(result.inputLeftUnread);
    EXPECT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.reports[0].lines, (Lines{"1,,2.000,2.000,0"}));
}

TEST(ElevationMerge, TheGridMergesAsTheLiteralPassesOnRandomSheets) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 200; ++trial) {
        const double span = 5 + trial % 60;
        std::uniform_real_distribution<double> coordinate(-span, span);
        std::uniform_int_distribution<int> count(0, 80), lattice(-20, 20);
        std::vector<MergePoint> blocks(static_cast<std::size_t>(count(random)));
        std::vector<MergePoint> texts(static_cast<std::size_t>(count(random)));
        const bool onLattice = trial % 3 == 0;  // distances exactly on a pass radius
        for (auto* list : {&blocks, &texts})
            for (auto& p : *list)
                p = onLattice ? MergePoint{lattice(random) * 0.5, lattice(random) * 0.5, "1"}
                              : MergePoint{3500000 + coordinate(random), 500000 + coordinate(random), "1"};
        const auto fast = MergeElevations(blocks, texts), literal = LiteralMerge(blocks, texts);
        ASSERT_EQ(fast.size(), literal.size()) << trial;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            ASSERT_EQ(fast[i].block, literal[i].block) << trial;
            ASSERT_EQ(fast[i].text, literal[i].text) << trial;
        }
    }
}

}  // namespace
}  // namespace zelkano
