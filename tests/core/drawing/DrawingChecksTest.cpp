#include <gtest/gtest.h>

#include <random>

#include "DrawingFixtures.hpp"
#include "LiteralDanglingCheck.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/DrawingChecks.hpp"
#include "core/drawing/ParcelCheck.hpp"

namespace zelkano {
namespace {

using namespace fixtures;

ToolResult Backtrack(const std::vector<Lines>& entities, const BacktrackLimits& limits = {}) {
    return CheckBacktracking(DxfLineList(Drawing(entities), limits.lines), "a.dxf", limits);
}

const DrawingPoint A{500.25, 300}, B{510, 300}, C{510, 320};

TEST(BacktrackCheck, FindsTheVertexWhereALineTurnsBack) {
    struct Case {
        const char* what;
        Lines polyline;
        std::vector<std::string> findings;
    };
    const Case cases[] = {
        {"out and back: at the second A", LwPolyline({A, B, A}), {"1，回头线错误位置：500.250,300.000"}},
        {"A B C B: at the second B", LwPolyline({A, B, C, B}), {"1，回头线错误位置：510.000,300.000"}},
        {"within a millionth",
         LwPolyline({A, B, {A.x + 0.0000009, A.y - 0.0000009}}),
         {"1，回头线错误位置：500.250,300.000"}},
        {"over a millionth apart", LwPolyline({A, B, {A.x + 0.0000012, A.y}}), {}},
        {"no constant width, elevation and thickness",
         LwPolyline({A, B, A}, "0", false, LwLayout::Elevation),
         {"1，回头线错误位置：500.250,300.000"}},
        {"bare layout", LwPolyline({A, B, A}, "0", false, LwLayout::Bare), {"1，回头线错误位置：500.250,300.000"}},
        {"old-style polyline", Polyline2d({A, B, A}), {"1，回头线错误位置：500.250,300.000"}},
        {"first X at 0: passed over", LwPolyline({{0, 5}, B, {0, 5}}), {}},
        {"closing vertex not tested", LwPolyline({B, A, C, B, A}, "0", true), {}},
    };
    for (const auto& c : cases) {
        const ToolResult result = Backtrack({c.polyline});
        EXPECT_EQ(result.lines, c.findings) << c.what;
        EXPECT_EQ(result.message, "完毕！请检查！");
    }
    // Findings are numbered through the drawing; lines are not polylines.
    EXPECT_EQ(Backtrack({LwPolyline({A, B, A, B}), Line(A, B), LwPolyline({C, B, C})}).lines,
              (std::vector<std::string>{"1，回头线错误位置：500.250,300.000", "2，回头线错误位置：510.000,300.000",
                                        "3，回头线错误位置：510.000,320.000"}));
}

TEST(BacktrackCheck, RefusesADrawingBeyondItsCapacitiesOrWithoutPolylines) {
    const std::vector<Lines> drawing = {LwPolyline({A, B, A}), LwPolyline({A, B, A, B}), LwPolyline({{0, 1}, B})};
    const std::pair<const char*, BacktrackLimits> limits[] = {
        {"polylines", {29999999, 1, 99999, 9999}},
        {"vertices", {29999999, 9999, 6, 9999}},
        {"findings", {29999999, 9999, 99999, 2}},
        {"lines", {40, 9999, 99999, 9999}},
    };
    EXPECT_EQ(Backtrack(drawing, {29999999, 2, 7, 3}).lines.size(), 3u);  // at every limit
    for (const auto& [what, limit] : limits) {
        try {
            Backtrack(drawing, limit);
            ADD_FAILURE() << what << ": not refused";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Kind(), ErrorKind::Capacity) << what;
        }
    }
    EXPECT_THROW(Backtrack({Line(A, B)}), InputError);
}

// ---- dangling points

ToolResult Dangling(const std::vector<Lines>& entities, double tolerance = 0.001, const std::string& layer = "JMD") {
    return CheckDanglingPoints(DxfLineList(Drawing(entities), kDanglingMaxLines), layer, tolerance, TextEncoding::Cp936,
                               "a.dxf");
}

std::string Record(double x, double y) { return ParcelPointRecord({x, y}); }

TEST(DanglingCheck, AnEndDanglesWhenNoOtherLineOfTheLayerTouchesIt) {
    struct Case {
        const char* what;
        std::vector<Lines> entities;
        std::vector<std::string> dangling;
    };
    const Case cases[] = {
        {"a lone line: both ends", {Line({0, 0}, {10, 0}, "JMD")}, {Record(0, 0), Record(10, 0)}},
        {"a T: the stem's foot touches the bar's middle",
         {Line({0, 0}, {10, 0}, "JMD"), Line({5, 0}, {5, 8}, "JMD")},
         {Record(0, 0), Record(10, 0), Record(5, 8)}},
        {"half a tolerance short still touches",
         {Line({0, 0}, {10, 0}, "JMD"), Line({5, 0.0005}, {5, 8}, "JMD")},
         {Record(0, 0), Record(10, 0), Record(5, 8)}},
        {"two tolerances short dangles",
         {Line({0, 0}, {10, 0}, "JMD"), Line({5, 0.002}, {5, 8}, "JMD")},
         {Record(0, 0), Record(10, 0), Record(5, 0.002), Record(5, 8)}},
        {"a closed polyline has no ends", {LwPolyline({{0, 0}, {4, 0}, {4, 4}}, "JMD", true)}, {}},
        {"a ring closed by its first vertex has no ends", {Polyline2d({{0, 0}, {4, 0}, {4, 4}, {0, 0}}, "JMD")}, {}},
        {"an open polyline tested at its ends only",
         {LwPolyline({{0, 0}, {4, 0}, {4, 4}}, "JMD", false, LwLayout::Bare), Line({4, 4}, {9, 9}, "JMD")},
         {Record(0, 0), Record(9, 9)}},
        {"its own segments do not count",
         {LwPolyline({{0, 0}, {4, 0}, {4, 4}, {2, 0}}, "JMD")},
         {Record(0, 0), Record(2, 0)}},
        {"other layers do not count",
         {Line({0, 0}, {10, 0}, "JMD"), Line({10, 0}, {10, 5}, "DLJ")},
         {Record(0, 0), Record(10, 0)}},
        {"a closing edge counts",
         {LwPolyline({{0, 0}, {4, 0}, {4, 4}}, "JMD", true), Line({2, 2}, {9, 9}, "JMD")},
         {Record(9, 9)}},
    };
    for (const auto& c : cases) {
        const ToolResult result = Dangling(c.entities);
        EXPECT_EQ(result.lines, c.dangling) << c.what;
        EXPECT_EQ(result.message, "完毕！请检查！");
    }
    // Exactly the tolerance away counts as touching (0.5 and 0.25 are exact in binary).
    EXPECT_EQ(Dangling({Line({0, 0}, {10, 0}, "JMD"), Line({5, 0.5}, {5, 8}, "JMD")}, 0.5).lines.size(), 3u);
    EXPECT_EQ(Dangling({Line({0, 0}, {10, 0}, "JMD"), Line({5, 0.5}, {5, 8}, "JMD")}, 0.25).lines.size(), 4u);
}

TEST(DanglingCheck, RefusesALayerWithoutLineWorkAndANegativeTolerance) {
    EXPECT_THROW(Dangling({Line({0, 0}, {1, 1}, "jmd")}), InputError);  // layer names match exactly
    EXPECT_THROW(Dangling({Line({0, 0}, {1, 1}, "JMD")}, -0.001), InputError);
    EXPECT_THROW(CheckDanglingPoints(DxfLineList(Drawing({Line({0, 0}, {1, 1}, "JMD")}), 10), "JMD", 0.001,
                                     TextEncoding::Cp936, "a.dxf"),
                 InputError);  // cut short: the lines after the cut could touch any end
}

// The grid finds exactly the ends that comparing every end with every segment finds, on random
// drawings where many ends lie on, near or just beyond other lines.
TEST(DanglingCheck, EqualsTheLiteralCheckOnRandomDrawings) {
    std::mt19937 random(20261213);
    for (int round = 0; round < 60; ++round) {
        const double span = round % 3 == 0 ? 50 : 2000;
        const double tolerance = round % 4 == 0 ? 0 : (round % 4) * 0.01;
        std::uniform_real_distribution<double> coordinate(0, span), offset(-0.03, 0.03);
        Linework work;
        const int entities = 20 + static_cast<int>(random() % 400);
        for (int e = 0; e < entities; ++e) {
            LineworkEntity entity;
            entity.kind = random() % 3 == 0 ? LineworkKind::Line : LineworkKind::LwPolyline;
            entity.first = work.vertices.size();
            entity.count = entity.kind == LineworkKind::Line ? 2 : 1 + random() % 6;
            entity.closed = entity.IsPolyline() && random() % 5 == 0;
            for (std::size_t v = 0; v < entity.count; ++v) {
                DrawingPoint p{512300 + coordinate(random), 3400000 + coordinate(random)};
                // Snap ends onto, near or beside an earlier vertex or segment midpoint.
                if (!work.vertices.empty() && random() % 2 == 0) {
                    const DrawingPoint& a = work.vertices[random() % work.vertices.size()];
                    const DrawingPoint& b = work.vertices[random() % work.vertices.size()];
                    p = random() % 2 ? a : DrawingPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
                    if (random() % 2) p = {p.x + offset(random), p.y + offset(random)};
                }
                work.vertices.push_back(p);
            }
            work.entities.push_back(entity);
        }
        const std::vector<DrawingPoint> fast = DanglingEnds(work, tolerance);
        const std::vector<DrawingPoint> literal = LiteralDanglingEnds(work, tolerance);
        ASSERT_EQ(fast.size(), literal.size()) << "round " << round;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            EXPECT_EQ(fast[i].x, literal[i].x) << "round " << round;
            EXPECT_EQ(fast[i].y, literal[i].y) << "round " << round;
        }
    }
}

// ---- village names

ToolResult Villages(const std::vector<std::string>& names, const LineList& correct,
                    const VillageOptions& options = {}) {
    // Each name as a text on its layer, in the layout CASS writes (the name 12 lines below the
    // layer line, the group code line "  1" above it).
    std::vector<Lines> entities;
    for (const auto& name : names)
        entities.push_back({"  0", "TEXT", "  5", "4B",  "100", "AcDbEntity", "  8", "村组名", "100", "AcDbText",
                            " 10", "1.0",  " 20", "2.0", " 30", "0.0",        " 40", "3.0",    "  1", name});
    return CheckVillageNames(DxfLineList(Drawing(entities), kVillageMaxLines), correct, options, TextEncoding::Utf8,
                             "a.dxf", "names.txt");
}

TEST(VillageCheck, WritesEveryNameMissingFromTheListInDrawingOrder) {
    const LineList correct(std::string("红星村一组\r\n红星村二组\r\n"));
    const ToolResult result =
        Villages({"红星村二组", "红新村一组", "红星村一组", "红新村一组", "红星村一组 ", "红新村一组"}, correct);
    EXPECT_EQ(result.lines, (std::vector<std::string>{"红新村一组", "红新村一组", "红星村一组 ", "红新村一组"}));
    EXPECT_EQ(result.message, "处理完毕！共查出错误权属单位名 4 个，请检查提取文件！");

    VillageOptions other;
    other.tag = "1";  // the group code line reads "  1": no name
    EXPECT_THROW(Villages({"红星村二组"}, correct, other), InputError);
    other = {};
    other.offset = 11;  // the code line itself is then the "name", with "  40"'s value above it
    other.tag = "3.0";
    EXPECT_EQ(Villages({"红星村二组"}, correct, other).lines, (std::vector<std::string>{"  1"}));
    other.offset = 2.5;
    EXPECT_THROW(Villages({"红星村二组"}, correct, other), InputError);
    EXPECT_THROW(CheckVillageNames(DxfLineList(Drawing({}), 100), correct, {}, TextEncoding::Utf8, "a", "b", 1),
                 InputError);  // two correct names, capacity one
}

}  // namespace
}  // namespace zelkano
