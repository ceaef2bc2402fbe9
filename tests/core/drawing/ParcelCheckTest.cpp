#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <tuple>

#include "core/drawing/ParcelCheck.hpp"
#include "core/common/InputError.hpp"
#include "LiteralParcelCheck.hpp"

namespace zelkano {
namespace {

using Ring = std::vector<ParcelVertex>;
using Lines = std::vector<std::string>;

std::string Number(double v) {
    std::string text = std::to_string(v);
    return text;
}

// A lightweight polyline as CASS writes it (groups 70 and 43 present, 38 absent).
Lines LwPolyline(const Ring& ring) {
    Lines out = {"  0", "LWPOLYLINE", "  5", "2F1", "100", "AcDbEntity", "  8", "ZDX", "100", "AcDbPolyline",
                 " 90", std::to_string(ring.size()), " 70", "     1", " 43", "0.0"};
    for (const auto& v : ring) {
        out.push_back(" 10");
        out.push_back(Number(v.x));
        out.push_back(" 20");
        out.push_back(Number(v.y));
    }
    return out;
}

// An old-style polyline: header, one VERTEX entity per vertex, SEQEND.
Lines Polyline2d(const Ring& ring) {
    Lines out = {"  0", "POLYLINE", "  8", "ZDX", "100", "AcDb2dPolyline", " 66", "     1", " 10", "0.0"};
    for (const auto& v : ring) {
        for (const char* line : {"  0", "VERTEX", "  8", "ZDX", "100", "AcDbVertex", "100", "AcDb2dVertex"})
            out.push_back(line);
        out.push_back(" 10");
        out.push_back(Number(v.x));
        out.push_back(" 20");
        out.push_back(Number(v.y));
        out.push_back(" 30");
        out.push_back("0.0");
    }
    out.push_back("  0");
    out.push_back("SEQEND");
    return out;
}

std::string Join(const std::vector<Lines>& entities) {
    std::string text = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& entity : entities)
        for (const auto& line : entity) text += line + "\r\n";
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

ParcelCheckResult Check(const std::vector<Ring>& rings, double radius = 0.05, const ParcelCheckLimits& limits = {}) {
    std::vector<Lines> entities;
    for (const auto& ring : rings) entities.push_back(LwPolyline(ring));
    return CheckParcels(DxfLineList(Join(entities), limits.lines), radius, "t.dxf", limits);
}

std::string Point(double x, double y) { return ParcelPointRecord({x, y}); }

TEST(ParcelCheck, WritesTheRecordFormatsThatCadReads) {
    EXPECT_EQ(ParcelPointRecord({512345.6785, -0.0004}), "((\"X\"512345.679)(\"Y\"-0.000))");
    EXPECT_EQ(ParcelLineCommand({1, 2.5}, {-3.25, 4}), "LINE 1.000,2.500 -3.250,4.000");
    ParcelFindings findings;
    findings.duplicates = {Point(1, 2)};
    findings.crossings = {"LINE 1.000,1.000 2.000,2.000", "LINE 3.000,3.000 4.000,4.000"};
    const auto logs = ParcelCheckLogs(findings);
    ASSERT_EQ(logs.size(), 2u);  // the missing-point log has no finding, so it is not written
    EXPECT_EQ(logs[0].fileName, "宗地重复点.txt");
    EXPECT_EQ(logs[1].fileName, "宗地交叉.scr");
    EXPECT_EQ(logs[1].lines, (Lines{"LINE 1.000,1.000 2.000,2.000", "", "LINE 3.000,3.000 4.000,4.000", ""}));
}

TEST(ParcelCheck, ReadsBothPolylineKindsAtTheirFixedPlaces) {
    const Ring square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Lines notAMarker = LwPolyline(square);
    notAMarker[9] = "AcDbPolyline ";  // a trailing blank: not the marker
    Lines no90 = LwPolyline(square);
    no90[10] = "90";  // a group code without its leading blank is not " 90"
    const std::string text = Join({LwPolyline(square), Polyline2d({{20, 0}, {30, 0}, {30, 10}}), notAMarker, no90});
    const ParcelDrawing drawing = ReadParcels(DxfLineList(text, 1000), {}, "t.dxf");
    ASSERT_EQ(drawing.parcels.size(), 2u);  // the marker without " 90" opens no parcel
    EXPECT_EQ(drawing.parcels[0].count, 4u);
    EXPECT_EQ(drawing.parcels[1].first, 4u);
    EXPECT_EQ(drawing.parcels[1].count, 3u);
    EXPECT_EQ(drawing.vertices[5].x, 30);
    EXPECT_EQ(drawing.vertices[6].y, 10);
}

TEST(ParcelCheck, ReadsPastTheEndAndNonNumbersAsZero) {
    // A vertex count larger than the lines that follow: the missing places read as empty, so 0.
    const std::string text = "100\r\nAcDbPolyline\r\n 90\r\n3\r\n 70\r\n1\r\n 43\r\n0\r\n 10\r\n  -12.5\r\n 20\r\n1.5E+3\r\n"
                             " 10\r\nabc\r\n";
    const ParcelDrawing drawing = ReadParcels(DxfLineList(text, 1000), {}, "t.dxf");
    ASSERT_EQ(drawing.vertices.size(), 3u);
    EXPECT_EQ(drawing.vertices[0].x, -12.5);
    EXPECT_EQ(drawing.vertices[0].y, 1500);
    EXPECT_EQ(drawing.vertices[1].x, 0);
    EXPECT_EQ(drawing.vertices[2].y, 0);
}

struct DuplicateCase {
    const char* name;
    Ring ring;
    double radius;
    Lines expected;
};

class DuplicatePoints : public testing::TestWithParam<DuplicateCase> {};

TEST_P(DuplicatePoints, AreReportedAtTheEarlierVertexOfEachClosePair) {
    const ParcelCheckResult result = Check({GetParam().ring}, GetParam().radius);
    EXPECT_EQ(result.findings.duplicates, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ParcelCheck, DuplicatePoints,
    testing::Values(
        DuplicateCase{"ExactlyRApart", {{0, 0}, {0.05, 0}, {10, 0}, {10, 10}}, 0.05, {Point(0, 0)}},
        DuplicateCase{"JustBeyondR", {{0, 0}, {0.0501, 0}, {10, 0}, {10, 10}}, 0.05, {}},
        DuplicateCase{"ZeroRadiusOnlyCoincident", {{0, 0}, {0.001, 0}, {10, 0}, {10, 0}}, 0, {Point(10, 0)}},
        DuplicateCase{"RepeatedFirstVertex", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 0.05, {Point(0, 0)}},
        DuplicateCase{"ThreeMutuallyClose",
                      {{5, 5}, {0, 0}, {0.01, 0}, {0.02, 0}, {9, 9}},
                      0.05,
                      {Point(0, 0), Point(0, 0), Point(0.01, 0)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParcelCheck, CoincidentVerticesOfTwoParcelsAreNotDuplicates) {
    const ParcelCheckResult result = Check({{{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {20, 10}, {20, 20}}});
    EXPECT_TRUE(result.findings.duplicates.empty());
    EXPECT_TRUE(result.findings.missing.empty());  // one common point: not examined for missing points
    EXPECT_EQ(result.parcelCount, 2u);
}

struct MissingCase {
    const char* name;
    Ring a, b;
    Lines expected;
};

class MissingPoints : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingPoints, AreFoundOnTheSharedStretch) {
    const ParcelCheckResult result = Check({GetParam().a, GetParam().b});
    EXPECT_EQ(result.findings.missing, GetParam().expected);
    EXPECT_TRUE(result.findings.crossings.empty());
}

// A runs counter-clockwise up its east edge x = 10 (P = (10,0) to Q = (10,10)); B, its east
// neighbour, runs counter-clockwise too, so down the same edge from Q to P.
INSTANTIATE_TEST_SUITE_P(
    ParcelCheck, MissingPoints,
    testing::Values(
        MissingCase{"Matching", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}, {}},
        MissingCase{"OneExtraVertexInA",
                    {{0, 0}, {10, 0}, {10, 5}, {10, 10}, {0, 10}},
                    {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
                    {Point(10, 5)}},
        MissingCase{"OneExtraVertexInB",
                    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                    {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 5}},
                    {Point(10, 5)}},
        MissingCase{"TwoExtraVerticesInA",
                    {{0, 0}, {10, 0}, {10, 3}, {10, 6}, {10, 10}, {0, 10}},
                    {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
                    {Point(10, 3), Point(10, 6)}},
        MissingCase{"TwoExtraVerticesInB",
                    {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                    {{10, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 6}, {10, 3}},
                    {Point(10, 3), Point(10, 6)}},
        MissingCase{"ThreeExtraVerticesAreNotSeen",
                    {{0, 0}, {10, 0}, {10, 2}, {10, 4}, {10, 6}, {10, 10}, {0, 10}},
                    {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CrossingCase {
    const char* name;
    Ring a, b;
    Lines expected;
};

class Crossings : public testing::TestWithParam<CrossingCase> {};

TEST_P(Crossings, AreTheEdgesOfTheLowerParcelThatCross) {
    EXPECT_EQ(Check({GetParam().a, GetParam().b}).findings.crossings, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    ParcelCheck, Crossings,
    testing::Values(
        // B is a U open to the left; A's edge (10,2)→(10,8) crosses both its arms, A's other
        // edges run inside B's material without crossing.
        CrossingCase{"OneEdgeCrossesTwo",
                     {{10, 2}, {10, 8}, {11.5, 8}, {11.5, 2}},
                     {{9, 1}, {12, 1}, {12, 9}, {9, 9}, {9, 7}, {11, 7}, {11, 3}, {9, 3}},
                     {"LINE 10.000,2.000 10.000,8.000", "LINE 10.000,2.000 10.000,8.000"}},
        CrossingCase{"MeetingAtACommonPoint", {{0, 0}, {10, 0}, {10, 10}}, {{10, 10}, {5, 20}, {15, 20}}, {}},
        // B's short edge crosses A's corner (10,10), its ends 6 mm from it.
        CrossingCase{"EndsWithinOneCentimetre",
                     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                     {{10.004, 9.996}, {9.996, 10.004}, {15, 15}},
                     {}},
        CrossingCase{"CollinearOverlap",
                     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                     {{10, 2}, {20, 2}, {20, 8}, {10, 8}},
                     {}},
        // A's edge starts at (0,5), outside B's extents [4,6]: never tested against B.
        CrossingCase{"StartOutsideTheExtents",
                     {{0, 5}, {10, 5}, {10, -10}},
                     {{4, 4}, {6, 4}, {6, 6}, {4, 6}},
                     {}},
        // B's extents 4.5..5.5 round (halves to even) to 4..6, so the start (5.9,5) is inside.
        CrossingCase{"RoundedExtentsIncludeTheStart",
                     {{5.9, 5}, {0, 5}, {0, -10}},
                     {{4.5, 4.5}, {5.5, 4.5}, {5.5, 5.5}, {4.5, 5.5}},
                     {"LINE 5.900,5.000 0.000,5.000", "LINE 5.900,5.000 0.000,5.000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParcelCheck, SummaryNamesTheCountsAndTheFolder) {
    ParcelCheckResult result;
    result.parcelCount = 12;
    result.findings.missing = {"a"};
    result.findings.duplicates = {"b", "c"};
    EXPECT_EQ(ParcelCheckMessage(result, "/home/ce/地籍检查/"),
              "完毕！共发现宗地 12 宗，发现宗地漏点 1 个，宗地重复点 2 个，交叉线段 0 条，具体位置信息已发送至"
              "“/home/ce/地籍检查/”文件夹下，请按照提示修改图形！");
}

// What the check refuses rather than writing logs that may be incomplete.
TEST(ParcelCheck, RefusesADrawingBeyondItsCapacities) {
    const Ring a = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Ring b = {{10, 0}, {20, 0}, {20, 10}, {10, 10}};
    const Ring c = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
    auto refused = [](const std::vector<Ring>& rings, ParcelCheckLimits limits, const char* what) {
        try {
            Check(rings, 0.05, limits);
            ADD_FAILURE() << "not refused: " << what;
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
        }
    };
    ParcelCheckLimits limits;
    limits.markers = 2;
    refused({a, b, c}, limits, "多段线超过 2 个");
    limits = {};
    limits.pairs = 1;
    refused({a, b, c}, limits, "相邻宗地对超过 1 个");
    limits = {};
    limits.commonPoints = 1;
    refused({a, b}, limits, "公共点超过 1 个");
    limits = {};
    limits.records = 1;
    refused({{{0, 0}, {0, 0}, {0, 0}}}, limits, "界址重复点记录超过 1 个");
    limits = {};
    limits.vertices = 7;
    refused({a, b}, limits, "界址点超过 7 个");
    EXPECT_THROW(CheckParcels(DxfLineList("  0\r\nLINE\r\n100\r\nAcDbLine\r\n", 100), 0.05, "t.dxf"), InputError);
}

TEST(ParcelCheck, WarnsAboutLinesLeftUnread) {
    ParcelCheckLimits limits;
    limits.lines = 30;  // the two squares' polylines take 4 + 2 × 32 lines
    const ParcelCheckResult result =
        Check({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 0}, {20, 0}, {20, 10}, {10, 10}}}, 0.05, limits);
    EXPECT_EQ(result.parcelCount, 1u);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("其后的 42 行未读取"), std::string::npos) << result.warnings[0];
}

// Random drawings of neighbouring parcels: a grid of cells whose shared edges carry intermediate
// vertices that one side may lack, corners nudged by less than a centimetre or enough to cross,
// repeated vertices, a few free polygons across the grid, on coordinates with halves so that
// the rounded extents matter.
ParcelDrawing RandomDrawing(std::mt19937& random, int columns, int rows) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double x0 = 512300.5, y0 = 3401200.5, size = 10;
    auto corner = [&](int i, int j) -> ParcelVertex { return {x0 + i * size, y0 + j * size}; };
    // Intermediate points of every grid edge, keyed by its lower-left end and direction.
    std::map<std::tuple<int, int, int>, Ring> edgePoints;
    auto pointsOf = [&](int i, int j, int horizontal) -> Ring& {
        auto [it, fresh] = edgePoints.try_emplace({i, j, horizontal});
        if (fresh) {
            const int n = static_cast<int>(unit(random) * 4);  // 0-3 points
            for (int k = 1; k <= n; ++k) {
                const double f = k / (n + 1.0);
                const ParcelVertex a = corner(i, j), b = horizontal ? corner(i + 1, j) : corner(i, j + 1);
                it->second.push_back({a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f});
            }
        }
        return it->second;
    };
    std::vector<Ring> rings;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            Ring ring;
            // Counter-clockwise: bottom (left→right), right (up), top (right→left), left (down).
            auto side = [&](ParcelVertex start, const Ring& inner, bool reverse) {
                ring.push_back(start);
                Ring points = inner;
                if (reverse) std::reverse(points.begin(), points.end());
                for (const auto& p : points)
                    if (unit(random) < 0.8) ring.push_back(p);  // sometimes one side lacks a point
            };
            side(corner(i, j), pointsOf(i, j, 1), false);
            side(corner(i + 1, j), pointsOf(i + 1, j, 0), false);
            side(corner(i + 1, j + 1), pointsOf(i, j + 1, 1), true);
            side(corner(i, j + 1), pointsOf(i, j, 0), true);
            for (auto& v : ring) {
                const double r = unit(random);
                if (r < 0.03) v.x += 0.004;          // near-coincident, within a centimetre
                else if (r < 0.05) v.y += 2.5;       // far enough to cross a neighbour's edge
                else if (r < 0.06) v.x += 1e-9;      // almost the same point
            }
            if (unit(random) < 0.1) ring.insert(ring.begin() + 1, ring[1]);  // repeated vertex
            if (unit(random) < 0.1) ring.push_back(ring.front());            // closed by repetition
            rings.push_back(ring);
        }
    // Free polygons across the grid, some reusing grid corners (touching corners).
    for (int k = 0; k < std::max(2, columns * rows / 10); ++k) {
        Ring ring;
        const int n = 3 + static_cast<int>(unit(random) * 4);
        for (int v = 0; v < n; ++v) {
            if (unit(random) < 0.3)
                ring.push_back(corner(static_cast<int>(unit(random) * (columns + 1)),
                                      static_cast<int>(unit(random) * (rows + 1))));
            else
                ring.push_back({x0 + unit(random) * size * columns, y0 + unit(random) * size * rows});
        }
        rings.push_back(ring);
    }
    std::shuffle(rings.begin(), rings.end(), random);
    ParcelDrawing drawing;
    for (const auto& ring : rings) {
        drawing.parcels.push_back({drawing.vertices.size(), ring.size(), 0});
        drawing.vertices.insert(drawing.vertices.end(), ring.begin(), ring.end());
    }
    return drawing;
}

TEST(ParcelCheck, EqualsTheLiteralScanOnRandomDrawings) {
    std::mt19937 random(20140615);
    ParcelCheckLimits unlimited;
    unlimited.pairs = unlimited.records = unlimited.commonPoints = SIZE_MAX;
    std::size_t missing = 0, crossings = 0, duplicates = 0;
    for (int round = 0; round < 60; ++round) {
        const int columns = 1 + round % 7 + (round % 10 == 9 ? 14 : 0), rows = 1 + round % 5 + (round % 10 == 9 ? 9 : 0);
        const ParcelDrawing drawing = RandomDrawing(random, columns, rows);
        const double radius = std::array<double, 4>{0, 0.05, 0.1, 2.6}[round % 4];
        const ParcelFindings fast = CheckParcelRings(drawing, radius, unlimited);
        const ParcelFindings literal = literal::CheckParcelRings(drawing, radius);
        ASSERT_EQ(fast.duplicates, literal.duplicates) << "round " << round;
        ASSERT_EQ(fast.missing, literal.missing) << "round " << round;
        ASSERT_EQ(fast.crossings, literal.crossings) << "round " << round;
        missing += literal.missing.size();
        crossings += literal.crossings.size();
        duplicates += literal.duplicates.size();
    }
    // The drawings must exercise every check, or the comparison proves little.
    EXPECT_GT(missing, 50u);
    EXPECT_GT(crossings, 50u);
    EXPECT_GT(duplicates, 20u);
}

}  // namespace
}  // namespace zelkano
