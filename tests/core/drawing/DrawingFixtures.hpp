#pragma once
// Small drawings for the tests of the drawing tools, in the layouts that programs write.
#include <cstdio>
#include <string>
#include <vector>

#include "core/drawing/Linework.hpp"

namespace zelkano::fixtures {

using Lines = std::vector<std::string>;
using Points = std::vector<DrawingPoint>;

inline std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", v);
    return text;
}

// How a lightweight polyline is laid out around its vertices.
enum class LwLayout {
    Cass,         // 90, 70, 43 before the vertices (what CASS writes)
    Bare,         // 90 and 70 only: no constant width, no elevation
    Elevation,    // 90, 70, 43, 38 and a thickness 39
    VertexGroups  // 90, 70, then per vertex a start and end width, a bulge and an id after X and Y
};

inline Lines LwPolyline(const Points& points, const std::string& layer = "0", bool closed = false,
                        LwLayout layout = LwLayout::Cass) {
    Lines out = {"  0", "LWPOLYLINE",
                 "  5", "2F1",
                 "100", "AcDbEntity",
                 "  8", layer,
                 "100", "AcDbPolyline",
                 " 90", std::to_string(points.size()),
                 " 70", closed ? "     1" : "     0"};
    if (layout == LwLayout::Cass || layout == LwLayout::Elevation) out.insert(out.end(), {" 43", "0.0"});
    if (layout == LwLayout::Elevation) out.insert(out.end(), {" 38", "12.5", " 39", "0.3"});
    for (const auto& v : points) {
        out.insert(out.end(), {" 10", Number(v.x), " 20", Number(v.y)});
        if (layout == LwLayout::VertexGroups)
            out.insert(out.end(), {" 40", "0.1", " 41", "0.1", " 42", "0.5", " 91", "7"});
    }
    return out;
}

// An old-style polyline: header, one VERTEX entity per vertex, SEQEND.
inline Lines Polyline2d(const Points& points, const std::string& layer = "0", bool closed = false) {
    Lines out = {"  0", "POLYLINE",
                 "  8", layer,
                 "100", "AcDb2dPolyline",
                 " 66", "     1",
                 " 10", "0.0",
                 " 20", "0.0",
                 " 30", "0.0",
                 " 70", closed ? "     1" : "     0"};
    for (const auto& v : points) {
        out.insert(out.end(), {"  0", "VERTEX", "  8", layer, "100", "AcDbVertex", "100", "AcDb2dVertex", " 10",
                               Number(v.x), " 20", Number(v.y), " 30", "0.0"});
    }
    out.insert(out.end(), {"  0", "SEQEND", "  8", layer});
    return out;
}

inline Lines Line(const DrawingPoint& a, const DrawingPoint& b, const std::string& layer = "0") {
    return {"  0", "LINE",      "  5", "3A",        "100", "AcDbEntity", "  8", layer,
            "100", "AcDbLine",  " 10", Number(a.x), " 20", Number(a.y),  " 30", "0.0",
            " 11", Number(b.x), " 21", Number(b.y), " 31", "0.0"};
}

// The entities in an ENTITIES section; blocks, when given, in a BLOCKS section before it.
inline std::string Drawing(const std::vector<Lines>& entities, const std::vector<Lines>& blocks = {}) {
    std::string text;
    if (!blocks.empty()) {
        text += "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\nB1\r\n";
        for (const auto& entity : blocks)
            for (const auto& line : entity) text += line + "\r\n";
        text += "  0\r\nENDBLK\r\n  0\r\nENDSEC\r\n";
    }
    text += "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    for (const auto& entity : entities)
        for (const auto& line : entity) text += line + "\r\n";
    return text + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

}  // namespace zelkano::fixtures
