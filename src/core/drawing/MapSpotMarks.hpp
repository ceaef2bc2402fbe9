#pragma once
// Marks for land-use map spots (地类图斑) in the drawing, in two steps that meet in a small
// exchange file of one point a line, "((\"X\"x)(\"Y\"y))", which AutoLISP reads with one call:
//   1. the exchange file: the error positions of the CASS map-spot overlap check (its log,
//      CheckTuban.log: where spots cross, and where a gap is left between them), or the
//      midpoints of the land-class boundaries of a drawing;
//   2. a circle script: an AutoLISP program defining a command that reads the exchange file at a
//      fixed path on drive C: and draws a circle of a given radius at every point, on a layer of
//      its own, so that the surveyor finds each place at a glance.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/common/DxfLineList.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

constexpr std::size_t kMapSpotMaxPoints = 1000000;     // points of one exchange file; more are refused
constexpr std::size_t kMapSpotDxfMaxLines = 10000000;  // drawing lines read; the rest is left unread

// The log of the overlap check, one finding a line, its last four characters telling its kind:
//  - a gap (空隙) ends with its width, below 1: the right half of the line holds
//    "终点" + two characters + X + "," + Y; only the gap's end point is taken;
//  - a crossing (交叉) ends with a coordinate (above 1): a six-character label, X, ",", Y.
// Every other line (headers, a value of exactly 1) is not a finding. Values are written in their
// shortest form. A finding that cannot be taken apart (no "终点", no comma, no number where X or Y
// should be) is skipped and named in a warning. Refuses a log without any finding, and more than
// maxPoints findings.
ToolResult ConvertMapSpotLog(const LineList& log, const std::string& fileName,
                             std::size_t maxPoints = kMapSpotMaxPoints);

// The midpoints of the land-class boundaries of a drawing, in file order: the first edge of every
// polyline on layer "FSX" and every line on layer "DLJ", values with six decimals. Refuses a drawing
// without either, and more than maxPoints points.
ToolResult ConvertLandClassDrawing(const DxfLineList& drawing, const std::string& fileName,
                                   std::size_t maxPoints = kMapSpotMaxPoints);

enum class CircleKind {
    Errors,     // 图斑错误画圆: command cwhy, layer 图斑交叉空隙, reads C:\图斑错误.txt
    LandClass,  // 地类标记画圆: command dlhy, layer 地类标记圆, reads C:\地类画圆.txt
};

constexpr std::size_t kCircleScriptMaxCircles = 1000000;

// The script file that a kind is appended to ("图斑错误画圆.LSP", "地类标记画圆.LSP").
std::string CircleScriptFileName(CircleKind kind);

// The typed number of circles (最大画圆数): a whole number from 1 to maxCircles; else refused
// (InputError; kind Capacity beyond maxCircles, Usage otherwise).
std::size_t CircleCount(double typed, std::size_t maxCircles = kCircleScriptMaxCircles);
// The typed radius (半径) as the script writes it: rounded to a whole number (halves to even);
// a radius that rounds to 0 or less draws nothing and is refused (InputError, kind Usage).
double CircleRadius(double typed);

// The script's lines, in order, one call each (the script holds five lines per circle, so it is
// handed out line by line rather than held).
void WriteCircleScript(CircleKind kind, std::size_t count, double radius,
                       const std::function<void(std::string_view line)>& line);

// "LISP文件已成功生成到“folder”，请检查！"
std::string CircleScriptMessage(std::string_view folderShown);

}  // namespace zelkano
