#pragma once
// Parcel boundary check: before a drawing of parcel boundaries (宗地线) goes into the cadastral
// database, every polyline in it is taken as the closed boundary of one parcel (宗地) and three
// faults are looked for:
//   1. duplicate boundary points (界址重复点): two vertices of one parcel closer than a radius R;
//   2. missing points on common edges (共边漏点): where two neighbouring parcels share a stretch
//      of boundary, a vertex on that stretch in one parcel that the other lacks;
//   3. crossings (交叉): an edge of one parcel that crosses an edge of another.
// The findings go to three logs that the surveyor loads into CAD: two lists of points in the
// bracketed form that AutoLISP reads, and an AutoCAD script that draws each crossing edge.
//
// The rules are those of the long-standing literal check, which compares every parcel with every
// other; the logs of that check are what surveyors know, so ours writes exactly the same records
// in the same order, quirks included (integer-rounded extents, only the start vertex of an edge
// tested against them). It just finds the pairs that can share a point or cross through a grid
// index of the parcels' extents instead of trying all of them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// The fixed capacities of the check. A drawing beyond one of them (other than the line count) is
// refused; the tests lower them to reach the limits with small drawings.
struct ParcelCheckLimits {
    std::size_t lines = 19999999;     // lines read; the rest is left unread with a warning
    std::size_t markers = 9999;       // polyline markers of both kinds
    std::size_t vertices = 19999999;  // vertices of the whole drawing
    std::size_t pairs = 9999;         // neighbouring pairs with two or more common points
    std::size_t commonPoints = 99;    // common points of one pair
    std::size_t records = 9999;       // records of each log
};

struct ParcelVertex {
    double x = 0;  // the drawing's own X (group 10)
    double y = 0;  // the drawing's own Y (group 20)
};

// One polyline as a closed ring: the vertex after its last is its first. A drawing that repeats
// the first vertex at the end has it twice.
struct ParcelRing {
    std::size_t first = 0;  // index of its first vertex in ParcelDrawing::vertices
    std::size_t count = 0;
    std::size_t line = 0;  // line of its polyline marker, for messages
};

struct ParcelDrawing {
    std::vector<ParcelRing> parcels;     // in file order; the ordinal is the index + 1
    std::vector<ParcelVertex> vertices;  // every parcel's vertices, parcel after parcel
    std::string fileName;                // for messages
    std::vector<std::string> warnings;   // what the reading noticed without refusing the drawing
};

// The logs' findings, each a line of its log.
struct ParcelFindings {
    std::vector<std::string> duplicates;  // point records of duplicate boundary points
    std::vector<std::string> missing;     // point records of missing points on common edges
    std::vector<std::string> crossings;   // one LINE command per crossing edge
};

// reports: the logs that have findings (ParcelCheckLogs); message: set by the caller with
// ParcelCheckMessage once it knows where the logs go.
struct ParcelCheckResult : ToolResult {
    std::size_t parcelCount = 0;
    ParcelFindings findings;
};

// Collects the parcels of a drawing: every lightweight polyline (subclass marker "AcDbPolyline")
// and every old-style 2D polyline ("AcDb2dPolyline", whose "AcDb2dVertex" entities follow up to
// the next polyline) is one parcel, in file order. The markers count only as values of a group 100.
// Vertices are the X and Y groups (10, 20) of the entity, read by group code whatever else it
// carries; an X without its Y is refused. Where a lightweight polyline's stated vertex count
// (group 90) differs from the pairs present, the pairs count and a warning says so. fileName is
// used in messages.
ParcelDrawing ReadParcels(const DxfLineList& lines, const ParcelCheckLimits& limits, const std::string& fileName);

// The three checks on collected parcels; radius R in metres (a distance equal to R counts).
ParcelFindings CheckParcelRings(const ParcelDrawing& drawing, double radius, const ParcelCheckLimits& limits);

// Both steps. Refuses (InputError) a drawing without any polyline marker or beyond a capacity.
ParcelCheckResult CheckParcels(const DxfLineList& lines, double radius, const std::string& fileName,
                               const ParcelCheckLimits& limits = {});

// "((\"X\"x)(\"Y\"y))" with both numbers to three decimals: a point in the form the generated
// AutoLISP programs read.
std::string ParcelPointRecord(const ParcelVertex& point);
// "LINE x1,y1 x2,y2": an AutoCAD script command that draws the edge.
std::string ParcelLineCommand(const ParcelVertex& from, const ParcelVertex& to);

// The log files under their fixed names, each with its lines; only the logs that have findings
// (a log of an earlier run stays when this run finds nothing of its kind).
std::vector<NamedOutput> ParcelCheckLogs(const ParcelFindings& findings);
// The names of the three logs ("清除历史日志" deletes them).
const std::vector<std::string>& ParcelCheckLogNames();

// The closing message; folder is the log folder as it should be shown.
std::string ParcelCheckMessage(const ParcelCheckResult& result, std::string_view folder);

}  // namespace zelkano
