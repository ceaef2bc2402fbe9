#pragma once
// The check items of a GPS network, searched out of the text reports of the baseline-processing
// programs of three receiver families (South 南方, Topcon 拓普康, Hi-Target 中海达) and written as
// comma-separated tables, one item a line:
//  - loop closures (闭合环): the misclosure of the baseline vectors around a loop of stations,
//    synchronous (同步环, baselines of one session) or asynchronous (异步环, of several sessions);
//  - repeated baselines (重复基线): a station pair measured in two sessions, whose two results
//    must agree within the tolerance of the grade the network is measured to;
//  - free-network corrections (自由网基改): the corrections that the free-network adjustment gives
//    each baseline.
//
// The reports are tables printed in fixed columns. A line is recognised by a marker text (or the
// place of its first "-") and its fields are taken from fixed character positions, 1-based, a
// Chinese character counting as one. Value(line, p, n) below is the leading number of the n
// characters from position p, blanks ignored, 0 when there is none. Texts are written as found,
// numbers in the shortest form. An operation that finds nothing writes an empty table.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// Report lines read; a longer report is refused (kind Capacity), as are the item capacities below.
inline constexpr std::size_t kGpsReportLineCapacity = 1'000'000;
inline constexpr std::size_t kSouthRepeatedPairCapacity = 99'999;
inline constexpr std::size_t kTopconLabelLineCapacity = 9'999;
inline constexpr std::size_t kTopconLabelsPerLoop = 20;
inline constexpr std::size_t kTopconLoopCapacity = 9'999;  // written loops of each kind
inline constexpr std::size_t kTopconRepeatedPairCapacity = 9'999;
inline constexpr std::size_t kHiTargetItemCapacity = 9'999;
inline constexpr std::size_t kHiTargetBaselinesPerItem = 99;

// South loops (同步环 and 异步环 alike). A loop line holds "环中的点:" after its first character,
// followed by the loop's 4-character station names, each with one blank after it. The line above
// it carries the loop's figures: columns 10-21 (strictly a number, refused otherwise), 35-45, 46-56
// and 57-67 (rounded to millimetres). Each loop is written "P1-P2-P3,a,count,b,c,d".
ToolResult SouthLoops(const LineList& report, const std::string& file);

// South repeated baselines. A baseline line has its first "-" at a position from 5 to 19 (the
// "-" between the station names). Baseline lines are paired in order (1st with 2nd, 3rd with 4th;
// an odd last one with an empty line); each pair is written as the name (18 characters from
// position 4) and the values at 39, 51, 63 and 75 (12 characters each) of both lines.
ToolResult SouthRepeated(const LineList& report, const std::string& file);

// Topcon loops. A loop is a length line holding "环长 =" (the loop length in the 7 characters
// after it) under the line of its stations, 7 characters apart. Its label lines stand 3, 13, 23,
// … 193 lines below the length line (the last loop wins a line that two could claim): a label
// line holds after its first two characters one session label per station, each followed by "\"
// and 12 more characters; the closure components dX, dY, dZ stand in columns 9-18 of the second,
// third and fourth lines below it. A label line whose labels are all the same session is a
// synchronous loop, otherwise an asynchronous one:
//   stations,length,count,label,dX,dY,dZ     (synchronous, `lines`)
//   stations,length,count,l1、l2、…,dX,dY,dZ  (asynchronous, `asyncLines`)
// Refused: a label line with fewer labels than its loop has stations.
struct TopconLoopsResult : ToolResult {
    std::vector<std::string> asyncLines;
};
TopconLoopsResult TopconLoops(const LineList& report, const std::string& file);

// Topcon repeated baselines. A baseline line has its first "-" at position 11: the name "FROM-TO"
// in columns 7-15, the session label in 17-21 and the values at 39, 52, 65 and 78 (12 characters
// each). Every two baselines d < e (in report order) that join the same two stations, in either
// direction, are written: name of d, label of d, values of d, label of e, values of e.
ToolResult TopconRepeated(const LineList& report, const std::string& file);

// The two end stations of a baseline, for the search of repeated baselines.
struct BaselineEnds {
    std::string from, to;
};
// The pairs (d, e), d < e, of baselines that join the same two stations, in the order of the loop
// "for each d, for each e > d": each baseline's end points are hashed, so that the search takes
// time in proportion to the baselines and the pairs found rather than to the square of the
// baselines.
std::vector<std::pair<std::size_t, std::size_t>> RepeatedBaselinePairs(const std::vector<BaselineEnds>& baselines);

// Hi-Target loops: a header line holds "同步环(" or "异步环(" after its first character, the
// number n of baselines in columns 6-7 and the loop's figures at 29, 40, 51 (7 characters) and 58
// (13 characters). Its baselines are the n lines above it, leaving out the line directly above
// (the nearest first), with the stations in columns 3-6 and 8-11. Written per loop: the stations
// in loop order joined by "-", the figure at 58, n, the figures at 29, 40, 51.
// Refused: n not a whole number from 1 to 99, a loop whose baselines would reach above the first line.
enum class HiTargetLoopKind { Synchronous, Asynchronous };
ToolResult HiTargetLoops(const LineList& report, HiTargetLoopKind kind, const std::string& file);

// Hi-Target repeated baselines: a header holding "重复边(" and its n baselines read as for loops,
// each with the name in columns 3-16 and the values at 36 (16 characters), 52, 65 and 78 (13
// characters). Baselines are written in pairs (1, 2), (3, 4), …; an odd last one is paired with the
// one before it. Refused as for loops, and a group of fewer than two baselines.
ToolResult HiTargetRepeated(const LineList& report, const std::string& file);

// Hi-Target free-network corrections: a baseline line holds "→" after its first character, the
// name in columns 2-15 and the length value at 54 (12 characters); the line below it holds the
// three corrections at 17 (13 characters), 30 and 42 (12 characters). The k-th baseline is written
// with the last 10 characters of the k-th line without "→" counted from the third line on.
ToolResult HiTargetFreeNetwork(const LineList& report, const std::string& file);

}  // namespace zelkano
