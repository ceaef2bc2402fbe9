#pragma once
// Point files (DAT) taken back out of a drawing:
//  - the insertion points of the multiline texts that carry spot heights (高程注记), whose Z holds
//    the height, so that the heights of a scanned or digitised sheet become survey points again;
//  - the positions of point entities (a point marker chosen by the user);
//  - the points plotted from a DAT file (展点) together with the point names plotted beside them,
//    when the DAT file itself is lost: each point is paired with the name label nearest to it.
// The entities are found by the fixed line layouts of AutoCAD 2004 DXF: the subclass marker, then
// " 10", X, " 20", Y, " 30", Z. The drawing's X is written as east, its Y as north.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

constexpr std::size_t kPointExtractionMaxLines = 10000000;  // drawing lines read; the rest is left unread

// "处理完毕！共提取坐标点 N 个，请检查提取文件！"
std::string ExtractedPointsMessage(std::size_t count);

// Every "AcDbMText" followed by " 10", X, " 20", Y, " 30", Z with 990 < Z < 1050 (the heights of
// the sheets this job serves), in file order, as "k,k,X,Y,Z" (X and Y with three decimals, Z with
// one; the code repeats the running number). A coordinate of such a text that is not a number is
// refused with its line; a drawing without any such text is refused.
ToolResult ExtractMTextPoints(const DxfLineList& drawing, const std::string& fileName);

// Every line equal to the marker (file encoding) followed by " 10", X, " 20", Y, " 30", Z with
// Z > 0, in file order, as "k,,X,Y,Z" with three decimals. A Z, X or Y of such an entity that is
// not a number is refused with its line; a drawing without any such point is refused.
ToolResult ExtractPointEntities(const DxfLineList& drawing, const std::string& marker, TextEncoding encoding,
                                const std::string& fileName);

// ---- plotted points and their names

struct PlotOptions {
    std::string pointLayer = "ZDH";         // 点位层
    std::string nameLayer = "ZDH";          // 点号层
    std::string pointMarker = "AcDbPoint";  // 识别符 of the points
    std::string nameMarker = "AcDbText";    // 识别符 of the names
    double radius = 0.5;                    // 识别半径, metres
};

struct PlotPoint {
    double x = 0, y = 0, z = 0;
};
struct PlotLabel {
    double x = 0, y = 0;
    std::string name;  // UTF-8
};

// For each point, the index of the label paired with it, or -1. Pairs are the point-label pairs
// closer than the radius, taken nearest first across the whole drawing (equal distances: the
// earlier point, then the earlier label), each point and each label at most once. Found through
// a grid of cells one radius wide, so that each point meets only the labels near it; refuses
// (Capacity) when the pairs within the radius exceed maxCandidates (a radius far too large for
// the drawing).
std::vector<long long> PairPlottedPoints(const std::vector<PlotPoint>& points, const std::vector<PlotLabel>& labels,
                                         double radius, std::size_t maxCandidates = 20000000);

// The distance that pairs compare (the same arithmetic for the grid and for the tests' oracle).
double PlotDistance(double x1, double y1, double x2, double y2);

// A point is an entity on the point layer (the layer line, a group 8 value, with the point marker
// 2, 4, 6 or 8 lines below it, the first that fits) laid out as " 10", X, " 20", Y, " 30", Z; a
// name is an entity on the name layer with the name marker laid out as a text (" 10", X, " 20",
// Y, " 30", Z, " 40", height, "  1", the name). Writes "name,,X,Y,Z" (three decimals) for every
// paired point in the points' file order. message: "处理完毕！共生成坐标点 N 个，未配对点位 P 个，
// 未配对点号 L 个，请检查生成的DAT文件！". Refuses a radius that is not above 0, a coordinate
// that is not a number, a name holding a comma (it would shift the fields of the point file) and
// a drawing without any point on the point layer.
ToolResult PlotToDat(const DxfLineList& drawing, const PlotOptions& options, TextEncoding encoding,
                     const std::string& fileName);

}  // namespace zelkano
