#include <gtest/gtest.h>

#include "DrawingFixtures.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/MapSpotMarks.hpp"

namespace zelkano {
namespace {

using namespace fixtures;

LineList Log(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return LineList(text);
}

// Each kind of log line: the findings become point records in their shortest form, other lines
// are passed over, and findings that cannot be taken apart are named in one warning.
TEST(MapSpotLog, TakesCrossingsAndGapEndsAndNamesWhatItSkips) {
    const ToolResult result = ConvertMapSpotLog(
        Log({
            "CASS图斑叠盖检查",                                                        // no finding
            "空隙起点：(512300.10,3400000.20) 空隙终点：(512301.50,3400001.25) 0.05",  // gap: its end point
            "交叉点坐标：512345.67,3456789.12",                                        // crossing
            "交叉点坐标：512345.6,3456712.5",                                          // ends in 12.5: a crossing
            "检查图斑数 1.00",                                                         // exactly 1: no finding
            "交叉点坐标：512345.67 3456789.12",                                        // crossing without comma
            "空隙起点：(512300.10,3400000.20)，宽度 0.05",                             // gap without 终点
            "交叉：,3456789.12",                                                       // comma inside the label
        }),
        "CheckTuban.log");
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{"((\"X\"512301.5)(\"Y\"3400001.25))", "((\"X\"512345.67)(\"Y\"3456789.12))",
                                        "((\"X\"512345.6)(\"Y\"3456712.5))"}));
    EXPECT_EQ(result.message, "文件已成功转换完毕！");
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("跳过 3 行"), std::string::npos) << result.warnings[0];
    EXPECT_NE(result.warnings[0].find("第 6、7、8 行"), std::string::npos) << result.warnings[0];
}

TEST(MapSpotLog, RefusesALogWithoutFindingsAndBeyondItsCapacity) {
    EXPECT_THROW(ConvertMapSpotLog(Log({"CASS图斑叠盖检查", "没有错误"}), "a.log"), InputError);
    EXPECT_THROW(ConvertMapSpotLog(Log({"交叉点坐标：512345.67 3456789.12"}), "a.log"), InputError);
    EXPECT_TRUE(ConvertMapSpotLog(Log({}), "a.log").lines.empty());
    const LineList three =
        Log({"交叉点坐标：1.5,3456789.12", "交叉点坐标：2.5,3456789.12", "交叉点坐标：3.5,3456789.12"});
    EXPECT_EQ(ConvertMapSpotLog(three, "a.log", 3).lines.size(), 3u);
    try {
        ConvertMapSpotLog(three, "a.log", 2);
        ADD_FAILURE() << "not refused";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
        EXPECT_EQ(e.Line(), 3u);
    }
}

// The first edge of every FSX polyline (whatever its layout) and every DLJ line, in file order;
// lines on FSX, polylines on DLJ, other layers and block definitions are not boundaries.
TEST(LandClassDrawing, TakesTheMidpointsOfTheBoundaries) {
    const std::string dxf = Drawing(
        {
            LwPolyline({{100, 200}, {101, 203}, {500, 500}}, "FSX", false, LwLayout::Elevation),
            Line({10, 20}, {11, 21.5}, "DLJ"),
            LwPolyline({{0, 0}, {2, 2}}, "FSX", false, LwLayout::Bare),
            Polyline2d({{4, 4}, {5, 6}}, "FSX"),
            Line({7, 7}, {9, 9}, "FSX"),
            LwPolyline({{7, 7}, {9, 9}}, "DLJ"),
            Line({7, 7}, {9, 9}, "JMD"),
            LwPolyline({{7, 7}}, "FSX"),
        },
        {Line({1, 1}, {3, 3}, "DLJ")});
    const ToolResult result = ConvertLandClassDrawing(DxfLineList(dxf, kMapSpotDxfMaxLines), "a.dxf");
    EXPECT_EQ(result.lines,
              (std::vector<std::string>{"((\"X\"100.500000)(\"Y\"201.500000))", "((\"X\"10.500000)(\"Y\"20.750000))",
                                        "((\"X\"1.000000)(\"Y\"1.000000))", "((\"X\"4.500000)(\"Y\"5.000000))"}));
    EXPECT_EQ(result.message, "文件已成功转换完毕！共转换坐标 4个，请检查转换后的数据！");
    ASSERT_EQ(result.warnings.size(), 1u);  // the FSX polyline of one vertex
    EXPECT_THROW(ConvertLandClassDrawing(DxfLineList(dxf, kMapSpotDxfMaxLines), "a.dxf", 3), InputError);
    EXPECT_THROW(ConvertLandClassDrawing(DxfLineList(Drawing({Line({7, 7}, {9, 9}, "JMD")}), 1000), "a.dxf"),
                 InputError);
}

TEST(CircleScript, WritesTheLandClassScriptLineForLine) {
    std::vector<std::string> lines;
    WriteCircleScript(CircleKind::LandClass, 2, CircleRadius(3.5), [&](std::string_view l) { lines.emplace_back(l); });
    const std::vector<std::string> expected = {
        "(defun c:dlhy(/)",
        "  (setvar\"cmdecho\"0)",
        "  (command\"layer\"\"M\"\"地类标记圆\"\"C\"1\"\"\"L\"\"\"\"\"\"LW\"\"\"\"\")",
        "  (setq f1(open\"C:\\\\地类画圆.txt\"\"r\"))",
        "  (setq list1(read(read-line f1)))",
        "  (setq x1(cadr(assoc\"X\"list1)))",
        "  (setq y1(cadr(assoc\"Y\"list1)))",
        "  (setq p1(list x1 y1))",
        "  (command\"circle\"p1 4)",
        "  (setq list2(read(read-line f1)))",
        "  (setq x2(cadr(assoc\"X\"list2)))",
        "  (setq y2(cadr(assoc\"Y\"list2)))",
        "  (setq p2(list x2 y2))",
        "  (command\"circle\"p2 4)",
        "  (princ)",
        ")",
        "(princ)",
        "     ",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(CircleScriptFileName(CircleKind::LandClass), "地类标记画圆.LSP");
    EXPECT_EQ(CircleScriptFileName(CircleKind::Errors), "图斑错误画圆.LSP");
}

TEST(CircleScript, ReadsTheTypedCountAndRadius) {
    const std::pair<double, double> radii[] = {{2, 2}, {2.5, 2}, {3.5, 4}, {0.6, 1}};
    for (const auto& [typed, written] : radii) EXPECT_EQ(CircleRadius(typed), written) << typed;
    EXPECT_THROW(CircleRadius(0.5), InputError);  // rounds to 0: no circle
    EXPECT_THROW(CircleRadius(-3), InputError);
    EXPECT_EQ(CircleCount(1), 1u);
    EXPECT_EQ(CircleCount(1000000), 1000000u);
    for (double bad : {0.0, -1.0, 2.5}) EXPECT_THROW(CircleCount(bad), InputError) << bad;
    try {
        CircleCount(1000001);
        ADD_FAILURE() << "not refused";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
    }
}

}  // namespace
}  // namespace zelkano
