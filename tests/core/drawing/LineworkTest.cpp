#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DrawingFixtures.hpp"
#include "core/common/InputError.hpp"
#include "core/drawing/Linework.hpp"

namespace zelkano {
namespace {

using namespace fixtures;

Linework Read(const std::string& text, const LineworkFilter& filter = {}) {
    return ReadLinework(DxfLineList(text, 1000000), "t.dxf", filter);
}

Points VerticesOf(const Linework& work, std::size_t e) {
    const LineworkEntity& entity = work.entities.at(e);
    return Points(work.VerticesOf(entity), work.VerticesOf(entity) + entity.count);
}

bool Same(const Points& a, const Points& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y) return false;
    return true;
}

// One polyline in every layout that programs write reads as the same vertices: the groups
// between and around them (widths, bulges, ids, elevation, thickness) are passed over.
TEST(Linework, ReadsPolylinesByGroupCodeInEveryLayout) {
    const Points points = {{512300.25, 3400100.5}, {512310.75, 3400100.5}, {512310.75, 3400120.125}};
    const std::vector<std::pair<const char*, Lines>> layouts = {
        {"CASS", LwPolyline(points, "JMD", true, LwLayout::Cass)},
        {"bare", LwPolyline(points, "JMD", true, LwLayout::Bare)},
        {"elevation and thickness", LwPolyline(points, "JMD", true, LwLayout::Elevation)},
        {"vertex groups", LwPolyline(points, "JMD", true, LwLayout::VertexGroups)},
        {"old style", Polyline2d(points, "JMD", true)},
    };
    for (const auto& [name, entity] : layouts) {
        // The entities' layers view the bytes of the line list, which must outlive them.
        const DxfLineList lines(Drawing({entity}), 1000000);
        const Linework work = ReadLinework(lines, "t.dxf");
        ASSERT_EQ(work.entities.size(), 1u) << name;
        EXPECT_TRUE(Same(VerticesOf(work, 0), points)) << name;
        EXPECT_TRUE(work.entities[0].closed) << name;
        EXPECT_EQ(work.entities[0].layer, "JMD") << name;
    }
}

TEST(Linework, ReadsLinesKeepsFileOrderAndSkipsBlockDefinitions) {
    const std::string text = Drawing({Line({1, 2}, {3, 4}, "DLJ"), LwPolyline({{5, 6}, {7, 8}}, "FSX")},
                                     {LwPolyline({{0, 0}, {1, 1}}, "FSX"), Line({0, 0}, {2, 2}, "DLJ")});
    const Linework work = Read(text);
    ASSERT_EQ(work.entities.size(), 2u);
    EXPECT_EQ(work.entities[0].kind, LineworkKind::Line);
    EXPECT_TRUE(Same(VerticesOf(work, 0), {{1, 2}, {3, 4}}));
    EXPECT_EQ(work.entities[1].kind, LineworkKind::LwPolyline);
    EXPECT_FALSE(work.entities[1].closed);

    LineworkFilter filter;
    filter.lines = false;
    filter.anyLayer = false;
    filter.layer = "DLJ";
    EXPECT_TRUE(Read(text, filter).entities.empty());
    filter.layer = "FSX";
    EXPECT_EQ(Read(text, filter).entities.size(), 1u);
}

TEST(Linework, RefusesWhatItCannotReadWithItsLine) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t line;
    };
    const std::string head = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLWPOLYLINE\r\n  8\r\n0\r\n";
    const Case cases[] = {
        {"blanks inside a number", head + " 10\r\n512300.25 2345\r\n 20\r\n1.0\r\n", 10},
        {"text as a coordinate", head + " 10\r\n1.0\r\n 20\r\nabc\r\n", 12},
        {"X without Y", head + " 10\r\n1.0\r\n 10\r\n2.0\r\n 20\r\n3.0\r\n", 10},
        {"Y without X", head + " 20\r\n1.0\r\n", 10},
        {"no group code", head + "AcDbPolyline\r\n 10\r\n", 9},
        {"line without its second end", "  0\r\nLINE\r\n 10\r\n1\r\n 20\r\n2\r\n 11\r\n3\r\n  0\r\nEOF\r\n", 2},
    };
    for (const auto& c : cases) {
        try {
            Read(c.text);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.what << ": " << e.Message();
            EXPECT_EQ(e.File(), "t.dxf") << c.what;
        }
    }
}

// What editors do to a drawing's ends: a byte order mark before its first line, blank lines after
// its EOF.
TEST(Linework, ReadsABomAndStopsAtEof) {
    const std::string text = "\xEF\xBB\xBF" + Drawing({Line({1, 2}, {3, 4})}) + "\r\n\r\n\r\n";
    EXPECT_EQ(Read(text).entities.size(), 1u);
}

TEST(Linework, KeepsWhatWasReadOfAnEntityCutOffByTheCapacity) {
    const std::string text = Drawing({Line({1, 2}, {3, 4}), Line({5, 6}, {7, 8})});
    // The second line is cut after its first end: it is left out, not refused.
    const DxfLineList cut(text, 4 + 22 + 14);
    const Linework work = ReadLinework(cut, "t.dxf");
    ASSERT_EQ(work.entities.size(), 1u);
}

// Drawings saved by other programs: every polyline is read, the 3D polylines among them too.
TEST(Linework, ReadsDrawingsOfOtherPrograms) {
    const std::pair<const char*, std::size_t> files[] = {
        {"closed_polyline_with_bulge.dxf", 1}, {"LWPOLYLINE-OCS.dxf", 13}, {"parcels-arcs-widths-2004.dxf", 3}};
    for (const auto& [file, count] : files) {
        std::ifstream in(std::string(ZELKANO_TEST_DATA) + "/drawing/" + file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        const Linework work = Read(bytes.str());
        EXPECT_EQ(work.entities.size(), count) << file;
        for (const auto& e : work.entities) EXPECT_GE(e.count, 2u) << file << " line " << e.line;
    }
}

}  // namespace
}  // namespace zelkano
