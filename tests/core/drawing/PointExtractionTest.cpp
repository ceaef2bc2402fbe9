/*
 * Tests the extraction of survey points from DXF drawings. Small builders write POINT, TEXT and
 * MTEXT entities as group-code/value line lists, and Dxf wraps them in one ENTITIES section. The
 * tests then check the extractors' output rows, messages, refusals and line cap. The final test
 * checks PairPlottedPoints against LiteralPlotPairing on random drawings.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "LiteralPointPairing.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/PointExtraction.hpp"

namespace zelkano {
namespace {

using Lines = std::vector<std::string>;

// Entities as AutoCAD 2004 writes them.
Lines Point(const std::string& x, const std::string& y, const std::string& z, const std::string& layer = "ZDH",
            const std::string& marker = "AcDbPoint") {
    // Group codes and values alternate; the 100 marker after the layer is what the extractors
    // test, so a caller can swap it to make the same entity count as another subclass.
    return {"  0", "POINT", "  5",  "2A",  "330", "1F",  "100", "AcDbEntity", "  8",
            layer, "100",   marker, " 10", x,     " 20", y,     " 30",        z};
}
Lines Text(const std::string& x, const std::string& y, const std::string& text, const std::string& layer = "ZDH") {
    return {"  0",        "TEXT", "  5",      "2B",  "330", "1F",      "100", "AcDbEntity", "  8", layer, "  6",
            "CONTINUOUS", "100",  "AcDbText", " 10", x,     " 20",     y,     " 30",        "0.0", " 40", "2.0",
            "  1",        text,   "  7",      "HZ",  "100", "AcDbText"};
}
Lines MText(const std::string& x, const std::string& y, const std::string& z) {
    return {"  0",       "MTEXT", "  5", "2C",  "100", "AcDbEntity", "  8", "GCD",   "100",
            "AcDbMText", " 10",   x,     " 20", y,     " 30",        z,     " 40",   "2.5",
            " 41",       "0.0",   " 71", "1",   " 72", "5",          "  1", "1012.5"};
}

// Joins the entities with CRLF between a four-line section header and an ENDSEC/EOF trailer, and
// passes maxLines through as the DxfLineList line cap.
DxfLineList Dxf(const std::vector<Lines>& entities, std::size_t maxLines = kPointExtractionMaxLines) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& entity : entities)
        for (const auto& line : entity) text += line + "\r\n";
    text += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
    return DxfLineList(std::move(text), maxLines);
}

TEST(MTextPoints, TakesTheHeightsStrictlyInsideTheWindow) {
    // Index 9 is the AcDbMText marker value, the tenth line of the MText list.
    Lines bare = MText("9", "9", "1000");
    bare[9] = "AcDbMText ";  // a marker with a trailing blank is no marker
    const ToolResult result =
        ExtractMTextPoints(Dxf({MText("500.1235", "300.4", "990"), MText("501", "301", "990.5"), bare,
                                MText("502", "302", "1050"), MText("503.0004", "303", "1049.96")}),
                           "a.dxf");
    // Heights 990 and 1050 are both dropped and 990.5 and 1049.96 are kept, so both window bounds
    // are exclusive. Z is printed to one decimal (1049.96 becomes 1050.0), X and Y to three, and
    // the point number and code both run from 1.
    EXPECT_EQ(result.lines, (Lines{"1,1,501.000,301.000,990.5", "2,2,503.000,303.000,1050.0"}));
    EXPECT_EQ(result.message, "处理完毕！共提取坐标点 2 个，请检查提取文件！");
}

TEST(PointEntities, TakesPointsAboveZeroWithTheTypedMarker) {
    const auto drawing = Dxf({Point("500", "300", "12.3456"), Point("501", "301", "0"), Point("502", "302", "-1"),
                              Point("503", "303", "1", "0", "AcDbBlockReference")});
    // Zero and negative heights are dropped, and Z is rounded to three decimals (12.3456 becomes
    // 12.346). The block-reference point is on layer "0", yet the second call keeps it, so the
    // marker decides and not the layer.
    EXPECT_EQ(ExtractPointEntities(drawing, "AcDbPoint", TextEncoding::Cp936, "a.dxf").lines,
              (Lines{"1,,500.000,300.000,12.346"}));
    EXPECT_EQ(ExtractPointEntities(drawing, "AcDbBlockReference", TextEncoding::Cp936, "a.dxf").lines,
              (Lines{"1,,503.000,303.000,1.000"}));
}

TEST(PointExtraction, RefusesBadNumbersAndDrawingsWithoutPoints) {
    const auto expectRefusal = [](auto&& run, std::size_t line) {
        try {
            run();
            FAIL() << "not refused";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << e.Message();
        }
    };
    // Lines 1-4 are the section header: the Z of the point is line 22, the X of the text line 16.
    expectRefusal(
        [] { ExtractPointEntities(Dxf({Point("500", "300", "1O.5")}), "AcDbPoint", TextEncoding::Cp936, "a"); }, 22);
    expectRefusal([] { ExtractMTextPoints(Dxf({MText("5OO", "300", "1000")}), "a"); }, 16);
    expectRefusal([] { ExtractMTextPoints(Dxf({MText("500", "300", "12")}), "a"); }, 0);
    expectRefusal([] { ExtractPointEntities(Dxf({Point("500", "300", "0")}), "AcDbPoint", TextEncoding::Cp936, "a"); },
                  0);
}

TEST(PointExtraction, ReadsUpToItsCapacityWithAWarning) {
    const ToolResult result = ExtractPointEntities(Dxf({Point("500", "300", "1"), Point("501", "301", "1")}, 30),
                                                   "AcDbPoint", TextEncoding::Cp936, "a.dxf");
    EXPECT_EQ(result.lines.size(), 1u);
    EXPECT_TRUE(result.inputLeftUnread);
    ASSERT_EQ(result.warnings.size(), 1u);
}

TEST(PlotToDat, PairsNearestFirstAndWritesInThePointsOrder) {
    // P1 has L2 at 0.2 and L1 at 0.3; P2 has L2 at 0.1: P2 takes L2 first, P1 then takes L1.
    // P3 sits on another layer, P4 has no label near it, L3 is on the point layer but no text.
    const auto drawing = Dxf({Point("100", "100", "5.5"), Text("99.7", "100", "K1"), Text("100.2", "100", "K2"),
                              Point("100.3", "100", "6"), Point("100", "100", "1", "JMD"), Point("200", "200", "7"),
                              Text("300", "300", "K3", "GCD"), Text("400", "400", "K4")});
    // Default options: labels are paired with points on the same layer, the label name goes in the
    // first field, and the code field stays empty.
    const ToolResult result = PlotToDat(drawing, {}, TextEncoding::Cp936, "a.dxf");
    EXPECT_EQ(result.lines, (Lines{"K1,,100.000,100.000,5.500", "K2,,100.300,100.000,6.000"}));
    // P3 on JMD and the GCD label are outside the default layers and appear in neither unpaired
    // count; only P4 and K4 are counted.
    EXPECT_EQ(result.message, "处理完毕！共生成坐标点 2 个，未配对点位 1 个，未配对点号 1 个，请检查生成的DAT文件！");

    PlotOptions other;
    other.nameLayer = "GCD";
    other.radius = 500;
    // With GCD labels and radius 500, K3 at (300,300) is about 141 from P4 and about 283 from P1
    // and P2, so it takes P4.
    EXPECT_EQ(PlotToDat(drawing, other, TextEncoding::Cp936, "a.dxf").lines, (Lines{"K3,,200.000,200.000,7.000"}));
}

TEST(PlotToDat, RefusesWhatWouldBreakThePointFile) {
    // A comma in a label would split its row of the comma-separated output, so the label is
    // refused.
    EXPECT_THROW(PlotToDat(Dxf({Point("1", "1", "1"), Text("1", "1", "A,B")}), {}, TextEncoding::Cp936, "a"),
                 InputError);
    PlotOptions zero;
    zero.radius = 0;
    EXPECT_THROW(PlotToDat(Dxf({Point("1", "1", "1")}), zero, TextEncoding::Cp936, "a"), InputError);
    EXPECT_THROW(PlotToDat(Dxf({Text("1", "1", "K1")}), {}, TextEncoding::Cp936, "a"), InputError);
}

TEST(PlotPairing, TheGridPairsAsTheLiteralSearchOnRandomDrawings) {
    // A fixed seed makes any failing trial reproducible by its number.
    std::mt19937 random(13);
    for (int trial = 0; trial < 300; ++trial) {
        // Coordinates on a coarse lattice make equal distances (ties) common.
        const double step = trial % 2 ? 0.1 : 0.0173;
        std::uniform_int_distribution<int> cell(0, 6 + trial % 40), count(0, 60);
        std::vector<PlotPoint> points(static_cast<std::size_t>(count(random)));
        std::vector<PlotLabel> labels(static_cast<std::size_t>(count(random)));
        // The 500000 offset keeps coordinates large, as in projected survey drawings, so the
        // grid's cell arithmetic runs at the same magnitude.
        for (auto& p : points) p = {500000 + cell(random) * step, -cell(random) * step, 0};
        for (auto& l : labels) l = {500000 + cell(random) * step, -cell(random) * step, "n"};
        // The radius cycles through seven values from 0.05 to 0.71; for example, trial 3 uses step
        // 0.1, cells 0 to 9 and radius 0.38.
        const double radius = 0.05 + (trial % 7) * 0.11;
        ASSERT_EQ(PairPlottedPoints(points, labels, radius), LiteralPlotPairing(points, labels, radius))
            << "trial " << trial;
    }
}

}  // namespace
}  // namespace zelkano
