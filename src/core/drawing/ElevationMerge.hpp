#pragma once
// Elevation merge (高程赋值匹配): a sheet digitised from paper gives two point files, one with the
// positions of the spot-height symbols (块) and one with the positions and values of the height
// labels written beside them (文字). Each symbol takes the height of the labels near it: searched
// with a growing radius, 1 m, 1.5 m … 10 m, so that close pairs are merged before distant ones.
// Within a pass each symbol in file order takes every label still free within the radius, in file
// order; a symbol or label once merged takes no further part. What stays unmerged is listed in two
// remainder files for the surveyor to finish by hand.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

constexpr std::size_t kMergeMaxRecords = 100000;  // records read from each file; the rest is left unread

inline constexpr const char* kRemainingBlocksName = "剩余块坐标值.txt";
inline constexpr const char* kRemainingTextsName = "剩余文字坐标值.txt";

struct MergePoint {
    double east = 0, north = 0;
    std::string elevation;  // the fifth field as read (blanks around it dropped)
};

// Reads the records "name,code,east,north,elevation" of a merge input; blank lines are passed
// over. Refuses a line without five fields and an east or north that is not a number (file and
// line). Records beyond maxRecords are left unread with the warning in `result`.
std::vector<MergePoint> ReadMergePoints(const LineList& lines, const std::string& fileName, ToolResult& result,
                                        std::size_t maxRecords = kMergeMaxRecords);

// One merged record: the symbol and the label it took, in the order made.
struct MergePair {
    std::size_t block, text;
};

// The pairs made by the passes r = 1, 1.5 … 10, through a grid of 10 m cells (each symbol meets the
// labels near it only). Refuses (Capacity) when the symbol-label pairs within 10 m exceed
// maxCandidates.
std::vector<MergePair> MergeElevations(const std::vector<MergePoint>& blocks, const std::vector<MergePoint>& texts,
                                       std::size_t maxCandidates = 50000000);

// The distance that the passes compare (the same arithmetic for the grid and the tests' oracle).
double MergeDistance(const MergePoint& a, const MergePoint& b);
// The radius of pass k (0 … 18): 1 + k/2 metres.
constexpr int kMergePasses = 19;
inline double MergeRadius(int pass) { return 1 + 0.5 * pass; }

// The main output: "n,,east,north,elevation" per pair (the symbol's position with three decimals,
// the label's elevation as read), n from 1; the reports: the symbols and the labels left over, each
// "k,,east,north,elevation". message: "处理完毕！".
ToolResult ElevationMerge(const LineList& blocks, const LineList& texts, const std::string& blocksName,
                          const std::string& textsName, std::size_t maxRecords = kMergeMaxRecords);

}  // namespace zelkano
