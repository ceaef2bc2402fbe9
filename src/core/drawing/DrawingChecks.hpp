#pragma once
// Checks of a drawing before it goes into the cadastral database:
//  - back-tracking lines (回头线): a polyline that runs out to a vertex and straight back, so that
//    the vertices before and after that vertex coincide; digitising slips of this kind leave a
//    spike that a later area or topology build takes for a boundary;
//  - dangling points (悬挂点): an end of a line or an open polyline on a layer that touches no
//    other line work of that layer, where the outline of a building or parcel should close;
//  - village names (村组名): the owner units written as text on a layer, each checked against a
//    list of the correct names, so that a misspelt owner does not reach the register.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"
#include "core/drawing/Linework.hpp"

namespace zelkano {

// ---- back-tracking lines

// Capacities of the back-tracking check; a drawing beyond any of them is refused. The tests lower
// them to reach the limits with small drawings.
struct BacktrackLimits {
    std::size_t lines = 29999999;  // drawing lines
    std::size_t polylines = 9999;  // polylines examined
    std::size_t vertices = 99999;  // vertices of the polylines examined, whole drawing
    std::size_t findings = 9999;
};

// Every polyline of the drawing (both kinds, every layer), in file order, except one whose first
// vertex lies at X = 0: no surveyed line has an easting of 0 in plane coordinates (the false
// easting is 500 km), so such a polyline is a construction aid and is passed over. Vertex a turns
// back when the vertices before and after it are closer than 0.000001 in X and in Y; the finding
// is written at the vertex after it, "k，回头线错误位置：X,Y" with three decimals. The ends of a
// polyline are not tested, nor the closing vertex of a closed one. message: "完毕！请检查！".
// Refuses a drawing without any polyline.
ToolResult CheckBacktracking(const DxfLineList& drawing, const std::string& fileName,
                             const BacktrackLimits& limits = {});

// ---- dangling points

constexpr std::size_t kDanglingMaxLines = 50000000;  // drawing lines; a longer drawing is refused

// The ends that the check tests: both ends of every line, the first and the last vertex of every
// open polyline; a closed polyline, and one whose last vertex lies within the tolerance of its
// first (a ring closed by repeating its first vertex), has no ends. `entity` is the index of the
// entity in work.entities.
struct LineEnd {
    DrawingPoint point;
    std::size_t entity = 0;
};
std::vector<LineEnd> LineEnds(const Linework& work, double tolerance);

// The distance of p from the segment a-b (from a when the segment has no length).
double SegmentDistance(const DrawingPoint& p, const DrawingPoint& a, const DrawingPoint& b);

// The dangling ends of the line work, in the order of LineEnds: those whose distance to every
// segment of every other entity is more than the tolerance (equal counts as touching). A closed
// polyline's closing edge is one of its segments. Found through a grid over the segments, so
// that each end is compared with the segments near it only.
std::vector<DrawingPoint> DanglingEnds(const Linework& work, double tolerance);

// The check on the line work of one layer (layer as typed, in UTF-8; compared exactly with the
// layer names of the drawing in its encoding), one point record a line, "((\"X\"x)(\"Y\"y))"
// with three decimals. message: "完毕！请检查！". Refuses a drawing longer than kDanglingMaxLines
// (every line work is needed to tell an end dangling), a negative tolerance, and a layer without
// any line or polyline.
ToolResult CheckDanglingPoints(const DxfLineList& drawing, const std::string& layer, double tolerance,
                               TextEncoding encoding, const std::string& fileName);

// ---- village names

constexpr std::size_t kVillageMaxLines = 10000000;  // drawing lines read; the rest is left unread
constexpr std::size_t kVillageMaxNames = 1000000;   // lines of the correct-name file; more are refused

struct VillageOptions {
    std::string layer = "村组名";  // 村组名所在层名: the line that starts a name's entity
    double offset = 12;            // 文字注记下移行: lines from the layer line down to the name
    std::string tag = "  1";       // 注记上行标识符: the line just above the name (a text's group code line)
};

// A name is the line `offset` lines below a line equal to the layer whose previous line equals
// the tag; with the text layout of CASS (layer, "100", "AcDbText", position, height, "  1", text)
// that is 12 lines. Every name that no line of the correct-name file equals exactly is written,
// in drawing order, repeats included. message: "处理完毕！共查出错误权属单位名 N 个，请检查提取文件！".
// Refuses an offset that is not a whole number of at least 1, a correct-name file of more than
// kVillageMaxNames lines (a list cut short would make right names wrong), and a drawing without
// any name on the layer (a layer name typed wrong would otherwise pass every name).
ToolResult CheckVillageNames(const DxfLineList& drawing, const LineList& correctNames, const VillageOptions& options,
                             TextEncoding encoding, const std::string& drawingName, const std::string& namesName,
                             std::size_t maxNames = kVillageMaxNames);

}  // namespace zelkano
