#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <tuple>

#include "LiteralParcelCheck.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/ParcelCheck.hpp"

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
    Lines out = {"  0", "LWPOLYLINE", "  5", "2F1",          "100", "AcDbEntity",
                 "  8", "ZDX",        "100", "AcDbPolyline", " 90", std::to_string(ring.size()),
                 " 70", "     1",     " 43", "0.0"};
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
    EXPECT_EQ(logs[0].name, "宗地重复点.txt");
    EXPECT_EQ(logs[1].name, "宗地交叉.scr");
    EXPECT_EQ(logs[1].lines, (Lines{"LINE 1.000,1.000 2.000,2.000", "", "LINE 3.000,3.000 4.000,4.000", ""}));
}

using Vertices = std::vector<std::pair<double, double>>;

Vertices VerticesOf(const ParcelDrawing& drawing, std::size_t parcel) {
    Vertices out;
    const ParcelRing& ring = drawing.parcels[parcel];
    for (std::size_t k = 0; k < ring.count; ++k)
        out.emplace_back(drawing.vertices[ring.first + k].x, drawing.vertices[ring.first + k].y);
    return out;
}

ParcelDrawing Read(const std::vector<Lines>& entities, std::size_t maxLines = 100000) {
    return ReadParcels(DxfLineList(Join(entities), maxLines), {}, "t.dxf");
}

// A polyline's vertices are its pairs of groups 10 and 20, whatever other groups stand between
// and around them: the optional groups shift every later line of the entity.
TEST(ParcelCheck, ReadsVerticesByGroupCodeWhateverElseThePolylineCarries) {
    const Lines widthsAndArcs = {"  0",  "LWPOLYLINE",   "  5",  "2A",        "100",  "AcDbEntity", "  8",  "ZDX",
                                 "100",  "AcDbPolyline", " 90",  "        3", " 70",  "     1",     " 43",  "0.05",
                                 " 38",  "452.5",        " 39",  "0.2",       " 10",  "1.0",        " 20",  "2.0",
                                 " 40",  "0.1",          " 41",  "0.1",       " 42",  "0.414",      " 91",  "        7",
                                 " 10",  "3.0",          " 20",  "4.0",       " 10",  "5.0",        " 20",  "6.0",
                                 " 42",  "-1.0",         "210",  "0.0",       "220",  "0.0",        "230",  "1.0",
                                 "1001", "SOUTH",        "1000", "300000",    "1010", "99.0",       "1020", "99.0"};
    // Codes without the blanks that AutoCAD pads them with, 70 before 90.
    const Lines unpadded = {"0", "LWPOLYLINE", "100", "AcDbPolyline", "70", "1",  "90", "2", "10",
                            "7", "20",         "8",   "10",           "9",  "20", "10"};
    // Old-style vertices with their flags before X and widths and a bulge after Z.
    const Lines oldStyle = {"  0", "POLYLINE",   "100", "AcDb2dPolyline",
                            " 66", "1",          " 10", "0.0",
                            " 20", "0.0",        "  0", "VERTEX",
                            "100", "AcDbVertex", "100", "AcDb2dVertex",
                            " 70", "0",          " 10", "11",
                            " 20", "12",         " 30", "0",
                            " 40", "0.1",        " 41", "0.1",
                            " 42", "0.5",        "  0", "VERTEX",
                            "100", "AcDbVertex", "100", "AcDb2dVertex",
                            " 10", "13",         " 20", "14",
                            "  0", "SEQEND"};
    // Not markers: a trailing blank, and the marker's text as the value of another group.
    Lines trailingBlank = LwPolyline({{0, 0}, {1, 1}});
    trailingBlank[9] = "AcDbPolyline ";
    const Lines text = {"  0", "TEXT", "100", "AcDbText", " 10", "0", " 20", "0", "  1", "AcDbPolyline", " 90", "1"};

    const ParcelDrawing drawing = Read({widthsAndArcs, trailingBlank, text, unpadded, oldStyle});
    ASSERT_EQ(drawing.parcels.size(), 3u);
    EXPECT_EQ(VerticesOf(drawing, 0), (Vertices{{1, 2}, {3, 4}, {5, 6}}));
    EXPECT_EQ(VerticesOf(drawing, 1), (Vertices{{7, 8}, {9, 10}}));
    EXPECT_EQ(VerticesOf(drawing, 2), (Vertices{{11, 12}, {13, 14}}));
    EXPECT_EQ(drawing.parcels[1].line, 100u);  // messages name the marker's line
    EXPECT_TRUE(drawing.warnings.empty());
}

// The vertex count of group 90 only describes the polyline: the pairs present are its vertices,
// and a count that disagrees is reported, never filled up with vertices at 0.
TEST(ParcelCheck, CountsThePairsPresentNotTheStatedCount) {
    struct Case {
        const char* stated;  // nullptr: no group 90
        const char* warning;
    };
    for (const Case& c : {Case{"3", nullptr}, Case{nullptr, nullptr},
                          Case{"5",
                               "有 2 条多段线注明的顶点数（组码 90）与其顶点（组码 10、20）不符，已按实有的顶点检查；"
                               "第一条在第 8 行，注明 5 个，实有 3 个"},
                          Case{"2", "注明 2 个，实有 3 个"}, Case{"4294967295", "注明 4294967295 个，实有 3 个"},
                          Case{"1E300", "实有 3 个"}}) {
        Lines polyline = {"  0", "LWPOLYLINE", "100", "AcDbPolyline"};
        if (c.stated) polyline.insert(polyline.end(), {" 90", c.stated});
        // Values read by the leading-number rule: text that is no number reads as 0.
        polyline.insert(polyline.end(),
                        {" 10", "  -12.5", " 20", "1.5E+3", " 10", "abc", " 20", "2", " 10", "3", " 20", "4"});
        const ParcelDrawing drawing = Read({polyline, polyline});
        SCOPED_TRACE(c.stated ? c.stated : "no count");
        ASSERT_EQ(drawing.parcels.size(), 2u);
        EXPECT_EQ(VerticesOf(drawing, 1), (Vertices{{-12.5, 1500}, {0, 2}, {3, 4}}));
        if (!c.warning) {
            EXPECT_TRUE(drawing.warnings.empty());
            continue;
        }
        ASSERT_EQ(drawing.warnings.size(), 1u);  // one warning for all such polylines
        EXPECT_NE(drawing.warnings[0].find(c.warning), std::string::npos) << drawing.warnings[0];
    }
}

// A polyline whose pairs are broken is refused at the line where the pairing fails, rather than
// checked with a vertex made up.
TEST(ParcelCheck, RefusesBrokenVertexPairs) {
    struct Case {
        const char* name;
        Lines entity;
        std::size_t line;
    };
    const std::vector<Case> cases = {
        {"XWithoutY", {"100", "AcDbPolyline", " 90", "2", " 10", "1", " 20", "2", " 10", "3"}, 14},
        {"TwoXInARow", {"100", "AcDbPolyline", " 10", "1", " 10", "3", " 20", "4"}, 8},
        {"YWithoutX", {"100", "AcDbPolyline", " 10", "1", " 20", "2", " 20", "4"}, 12},
        {"VertexWithoutY",
         {"100", "AcDb2dPolyline", "  0", "VERTEX", "100", "AcDb2dVertex", " 10", "1", " 30", "0"},
         10},
        {"NoGroupCodeWhereOneBelongs", {"100", "AcDbPolyline", " 10", "1", "1.5", " 20", " 10", "3", " 20", "4"}, 9},
    };
    for (const Case& c : cases) {
        try {
            Read({c.entity});
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.name << ": " << e.what();
        }
    }
}

// On drawings in the layout that CASS writes (groups 70 and 43 before the vertices, nothing
// between them) the reading by group code gives exactly what reading at fixed places gave.
TEST(ParcelCheck, ReadsCassLayoutDrawingsAsTheFixedPlacesDid) {
    std::mt19937 random(9999);
    std::uniform_real_distribution<double> coordinate(-1e6, 4e6);
    for (int round = 0; round < 40; ++round) {
        std::vector<Lines> entities;
        const int polylines = 1 + static_cast<int>(random() % 12);
        for (int p = 0; p < polylines; ++p) {
            Ring ring(random() % 9);
            for (auto& v : ring) v = {coordinate(random), coordinate(random)};
            entities.push_back(random() % 4 == 0 ? Polyline2d(ring) : LwPolyline(ring));
        }
        const DxfLineList lines(Join(entities), 100000);
        const ParcelDrawing expected = literal::ReadParcels(lines);
        const ParcelDrawing drawing = ReadParcels(lines, {}, "t.dxf");
        ASSERT_EQ(drawing.parcels.size(), expected.parcels.size());
        for (std::size_t p = 0; p < expected.parcels.size(); ++p) {
            EXPECT_EQ(VerticesOf(drawing, p), VerticesOf(expected, p)) << "round " << round << ", parcel " << p;
            EXPECT_EQ(drawing.parcels[p].line, expected.parcels[p].line);
        }
        EXPECT_TRUE(drawing.warnings.empty());
    }
}

std::string Fixture(const char* name) {
    std::ifstream in(std::string(ZELKANO_TEST_DATA) + "/drawing/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_FALSE(bytes.str().empty()) << name;
    return bytes.str();
}

// Drawings saved by AutoCAD, with elevations, extrusions, widths and arcs between the vertices.
TEST(ParcelCheck, ReadsRealDrawings) {
    const ParcelDrawing bulges =
        ReadParcels(DxfLineList(Fixture("closed_polyline_with_bulge.dxf"), 100000), {}, "a.dxf");
    ASSERT_EQ(bulges.parcels.size(), 1u);
    const Vertices ring = VerticesOf(bulges, 0);
    ASSERT_EQ(ring.size(), 8u);
    EXPECT_EQ(ring[1], std::make_pair(40585329.92564863, 3433998.440817071));  // the vertex before the first arc
    EXPECT_EQ(ring[2], std::make_pair(40585297.73920335, 3434017.254552271));  // and the one after it
    EXPECT_EQ(ring[7], std::make_pair(40585364.24837356, 3433925.992208718));

    // Seven lightweight polylines among 3D polylines, which are no parcels.
    const ParcelDrawing ocs = ReadParcels(DxfLineList(Fixture("LWPOLYLINE-OCS.dxf"), 100000), {}, "b.dxf");
    std::vector<std::size_t> counts;
    for (const ParcelRing& r : ocs.parcels) counts.push_back(r.count);
    EXPECT_EQ(counts, (std::vector<std::size_t>{5, 3, 3, 2, 3, 3, 10}));
    EXPECT_EQ(VerticesOf(ocs, 1)[0], std::make_pair(2592057.934181943, 1891720.736743474));  // not the elevation
    EXPECT_EQ(VerticesOf(ocs, 6)[9], std::make_pair(-2681979.871336681, 1792.316529788103));
    EXPECT_TRUE(ocs.warnings.empty());
}

TEST(ParcelCheck, ChecksParcelsWithArcsAndWidths) {
    const ParcelCheckResult result =
        CheckParcels(DxfLineList(Fixture("parcels-arcs-widths-2004.dxf"), 100000), 0.05, "c.dxf");
    EXPECT_EQ(result.parcelCount, 3u);
    EXPECT_EQ(result.findings.duplicates, (Lines{Point(512300.03, 3401210)}));
    EXPECT_EQ(result.findings.missing, (Lines{Point(512310, 3401205)}));
    EXPECT_EQ(result.findings.crossings, (Lines{"LINE 512308.000,3401208.000 512308.000,3401218.000"}));
    EXPECT_TRUE(result.warnings.empty());
}

// Cut off anywhere by the line capacity, a drawing is checked up to the cut, with the warning
// about the lines left unread, and refused only when the cut leaves no polyline at all.
TEST(ParcelCheck, ChecksDrawingsCutOffAtAnyLine) {
    for (const char* name : {"parcels-arcs-widths-2004.dxf", "LWPOLYLINE-OCS.dxf"}) {
        const std::string bytes = Fixture(name);
        const DxfLineList whole(bytes, SIZE_MAX);
        std::size_t firstMarker = 1;
        while (!whole.Is(firstMarker, "AcDbPolyline") && !whole.Is(firstMarker, "AcDb2dPolyline")) ++firstMarker;
        for (std::size_t cut = 1; cut < whole.size(); ++cut) {
            try {
                const ParcelCheckResult result = CheckParcels(DxfLineList(bytes, cut), 0.05, name);
                EXPECT_GE(cut, firstMarker) << name;
                EXPECT_EQ(result.warnings.size(), 1u) << name << " cut at " << cut;  // the lines left unread
            } catch (const InputError& e) {
                EXPECT_LT(cut, firstMarker) << name << " cut at " << cut << ": " << e.what();
            }
        }
    }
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
    testing::Values(DuplicateCase{"ExactlyRApart", {{0, 0}, {0.05, 0}, {10, 0}, {10, 10}}, 0.05, {Point(0, 0)}},
                    DuplicateCase{"JustBeyondR", {{0, 0}, {0.0501, 0}, {10, 0}, {10, 10}}, 0.05, {}},
                    DuplicateCase{
                        "ZeroRadiusOnlyCoincident", {{0, 0}, {0.001, 0}, {10, 0}, {10, 0}}, 0, {Point(10, 0)}},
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
INSTANTIATE_TEST_SUITE_P(ParcelCheck, MissingPoints,
                         testing::Values(MissingCase{"Matching",
                                                     {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
                                                     {{10, 0}, {20, 0}, {20, 10}, {10, 10}},
                                                     {}},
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
        CrossingCase{
            "CollinearOverlap", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {{10, 2}, {20, 2}, {20, 8}, {10, 8}}, {}},
        // A's edge starts at (0,5), outside B's extents [4,6]: never tested against B.
        CrossingCase{"StartOutsideTheExtents", {{0, 5}, {10, 5}, {10, -10}}, {{4, 4}, {6, 4}, {6, 6}, {4, 6}}, {}},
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
                if (r < 0.03)
                    v.x += 0.004;  // near-coincident, within a centimetre
                else if (r < 0.05)
                    v.y += 2.5;  // far enough to cross a neighbour's edge
                else if (r < 0.06)
                    v.x += 1e-9;  // almost the same point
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
        const int columns = 1 + round % 7 + (round % 10 == 9 ? 14 : 0),
                  rows = 1 + round % 5 + (round % 10 == 9 ? 9 : 0);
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
