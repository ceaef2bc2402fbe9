#pragma once
// The line work of a drawing: lines (LINE) and polylines, both the lightweight kind (LWPOLYLINE)
// and the old-style kind (a POLYLINE header followed by one VERTEX entity per vertex up to its
// SEQEND), with their layers, read by group code. The drawing is walked as pairs of a group code
// line and a value line from its first line on: an entity starts at a group 0 whose value names
// its type, its layer is group 8, its points are the pairs of groups 10/20 (and 11/21 for a line's
// second end), and every other group (38 elevation, 39 thickness, 40-43 widths and bulge, 70
// flags, 90 vertex count, 91 vertex id, extrusion, extended data) is passed over wherever it
// stands. So a polyline reads the same whether or not its program wrote an elevation, a
// thickness or a constant width.
//
// Entities inside block definitions (the BLOCKS section) are in the block's own coordinates, not
// the drawing's, and are not read. A polyline's bulges (arcs) are not followed: its edges are
// taken as the straight lines between its vertices, which are the surveyed points.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/DxfLineList.hpp"

namespace zelkano {

struct DrawingPoint {
    double x = 0;  // the drawing's own X (group 10)
    double y = 0;  // the drawing's own Y (group 20)
};

enum class LineworkKind { Line, LwPolyline, Polyline2d };

struct LineworkEntity {
    LineworkKind kind = LineworkKind::Line;
    std::string_view layer;  // the value of group 8 in the drawing's bytes
    bool closed = false;     // a polyline whose flags (group 70) say that its last vertex joins its first
    std::size_t first = 0;   // index of its first vertex in Linework::vertices
    std::size_t count = 0;   // number of vertices (2 for a line)
    std::size_t line = 0;    // the line that names its type (the value of its group 0), for messages
    bool IsPolyline() const { return kind != LineworkKind::Line; }
};

struct Linework {
    std::vector<LineworkEntity> entities;  // in file order
    std::vector<DrawingPoint> vertices;    // every entity's vertices, entity after entity
    const DrawingPoint* VerticesOf(const LineworkEntity& e) const { return vertices.data() + e.first; }
};

struct LineworkFilter {
    bool lines = true;     // read LINE entities too (else polylines only)
    std::string layer;     // only entities on this layer (the drawing's bytes); empty: every layer
    bool anyLayer = true;  // false: only `layer`
};

// Reads the line work of a drawing. Refuses (InputError naming fileName and the line) a line
// where a group code belongs that holds none, a coordinate that is not a number (blanks inside a
// number included: "512300.25 2345" is no coordinate), a polyline X without its Y or a Y without
// its X, and a line or vertex without its coordinates. Polygon meshes and polyface meshes
// (POLYLINE flags 16 and 64) and spline frame control points (VERTEX flag 16) are no line work.
Linework ReadLinework(const DxfLineList& lines, const std::string& fileName, const LineworkFilter& filter = {});

// The number on a coordinate line: the whole line must be a number (blanks around it allowed).
double DxfCoordinate(const DxfLineList& lines, std::size_t n, const std::string& fileName);

}  // namespace zelkano
