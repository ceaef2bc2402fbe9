#pragma once
// Registration of contracted farmland (承包地):
//  - the plot numbers (地块号) written as text labels on a layer of the drawing: checked for
//    duplicates and for the wrong length, or given a common prefix, or cut by a number of leading
//    characters (the prefix of the township and village codes added or taken off again);
//  - the household table with up to 11 persons on a row turned into one row per person, and the
//    co-owner lines joined back onto their household head's line;
//  - the multi-line information table reduced to its distinct numbers.
#include <cstddef>
#include <string>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// ---- plot numbers

constexpr std::size_t kPlotNumberMaxLines = 9999999;     // drawing lines read; the rest is left unread (copied)
constexpr std::size_t kPlotNumberMaxLabels = 999999;     // plot number labels; more are refused
constexpr std::size_t kPlotNumberMaxDuplicates = 99999;  // duplicate records; more are refused

inline constexpr const char* kPlotNumberListName = "地块号清单.txt";
inline constexpr const char* kPlotNumberDuplicatesName = "地块号重复记录.txt";

enum class PlotNumberMode { Check, AddPrefix, RemovePrefix };

struct PlotNumberOptions {
    PlotNumberMode mode = PlotNumberMode::Check;  // 查重复 / 加前缀 / 删前缀
    std::string prefix = "51190211920001";        // 前缀字符
    double length = 4;                            // 地块号位数
    double removeChars = 14;                      // 删除位数
    std::string layer = "地块号";                 // 识别符: the layer of the labels
    double markerOffset = 6;                      // 下移1: layer line to the "AcDbText" line
    double numberOffset = 16;                     // 下移2: layer line to the plot number
};

// The line numbers of the plot numbers: every line equal to the layer whose line markerOffset
// further down is "AcDbText"; the number stands numberOffset lines below the layer line. The
// offsets are rounded to whole numbers; refuses offsets below 1, and more than maxLabels labels.
std::vector<std::size_t> PlotNumberLines(const DxfLineList& drawing, const PlotNumberOptions& options,
                                         TextEncoding encoding, const std::string& fileName,
                                         std::size_t maxLabels = kPlotNumberMaxLabels);

// Check mode. reports: "地块号清单.txt" (every number in file order) and, when there are duplicates,
// "地块号重复记录.txt" with "地块号 N 重复！" for every pair of equal numbers (three equal numbers
// give three records). warnings: "非法数据！地块编号 N 位数错误，请检查！" for each number whose
// length in characters differs from the typed length. folderShown: the folder the reports go into,
// as the message names it. Refuses more than maxDuplicates records and a drawing without labels.
ToolResult CheckPlotNumbers(const DxfLineList& drawing, const PlotNumberOptions& options, TextEncoding encoding,
                            const std::string& fileName, const std::string& folderShown,
                            std::size_t maxDuplicates = kPlotNumberMaxDuplicates);

// Prefix modes: the edits that add the prefix to every plot number, or take its first removeChars
// characters off (refused, with its line, for a number that would keep no character). message:
// "处理完毕！共处理地块号 N 个，已保存至【output】中，请检查！". Refuses a prefix holding a line
// break and a drawing without labels.
struct PlotNumberRewrite : ToolResult {
    std::vector<DxfLineEdit> edits;
};
PlotNumberRewrite RewritePlotNumbers(const DxfLineList& drawing, const PlotNumberOptions& options,
                                     TextEncoding encoding, const std::string& fileName,
                                     const std::string& outputShown);

// ---- household tables

constexpr std::size_t kHouseholdMaxRecords = 59999;  // household rows read; the rest is left unread
constexpr std::size_t kHouseholdItems = 56;          // contract number + 11 persons of 5 items
constexpr std::size_t kJoinMaxLines = 99999;         // lines read by the join; the rest is left unread

// One row per person: "contract,name,sex,relation,identity,remark" for persons 1 … 11 of every
// household row; an empty name is passed over, a name "&" ends the household. Every non-blank
// line must hold 56 comma-separated items (a double-quoted item loses its quotes); a line with
// another count, or a quoted item holding a comma, is refused with its line. message: "完毕！共
// 发现有效共有人 N 人，请检查转换后数据！".
ToolResult CoOwnerRows(const LineList& table, const std::string& fileName,
                       std::size_t maxRecords = kHouseholdMaxRecords);

// Each line that begins with a comma (a co-owner, without a contract number of its own) is
// appended to the line before it; every other line starts a new output line. message: "完毕！".
ToolResult JoinCoOwners(const LineList& table, const std::string& fileName, std::size_t maxLines = kJoinMaxLines);

// The first line is the table's header. Each later line's key is its text before the first run
// of four blanks (the whole line when there is none); runs of lines with equal keys give one
// output line each, the key. message: "完毕！共发现不同编号数 R 个，地块总数 L 个，最多地块数 M 个。"
// (L: the lines after the header; M: the longest run).
ToolResult MergeInfoTable(const LineList& table, const std::string& fileName);

}  // namespace zelkano
