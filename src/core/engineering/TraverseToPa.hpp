#pragma once
// The input of the adjustment program PA2004 (南方平差易) for a connecting traverse (附合导线):
// known points and the raw observations of a Topcon total station (GTS format) are appended to a
// PA2004 data file as a network header with the adjustment parameters, a station list and an
// observation list. Nothing is adjusted here.
//
// Known points: a CASS point file (点号,编码,Y,X,Z) read by item reading; the code is the station's
// name in PA2004. A point with height 0 (or none) is a plane control point (type "10"), one with a
// height a plane and height control point ("11").
//
// Observations: the Topcon raw file is one text of records framed by the instrument: a station
// record begins with "'" (station name up to two characters before "(", the instrument height in
// the 5 characters after ")"), an observation with "_+" (target), and carries "d" (slope
// distance in millimetres, 8 characters from the second after it), "m" (two angles in units of
// 0.0001 packed degrees-minutes-seconds, 7 characters each, from the character after it and 8
// further on) and "," (height, 5 characters). Blocks of fewer than 200 characters between station
// marks hold no observations and are dropped; the six characters before each STX (code 2) are
// the instrument's framing and are removed. The n-th mark of each kind belongs to the n-th station
// or observation.
//
// PA2004 learns from the observation list only the order of the observations, not at which
// station each was taken; the instrument heights are not written.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/ToolResult.hpp"

namespace zelkano {

inline constexpr std::size_t kTraverseObservationLineCapacity = 200;
inline constexpr std::size_t kTraverseJoinedTextCapacity = 100'000;
inline constexpr std::size_t kTraverseMarkerCapacity = 400;  // of each kind
inline constexpr std::size_t kTraverseStationCapacity = 99;  // parsed stations; also the whole station list
inline constexpr std::size_t kTraverseObservationCapacity = 400;
inline constexpr std::size_t kTraverseKnownPointCapacity = 99;

// The window's choices, written into the header as typed (texts) or as the selected entry's
// index counted from 0 (lists). The option pairs write "0" or "1", nothing when neither is chosen.
struct PaNetwork {
    std::string name;                    // "控制网名："
    std::string organ;                   // "测量单位："
    std::string remark;                  // "备注："
    std::string observer;                // "观测者："
    std::string recorder;                // "记录者："
    std::string computer;                // "计算者："
    std::string mo;                      // "验前单位权中误差(s)"
    std::string ms;                      // "测距仪固定误差(mm)"
    std::string mr;                      // "测距仪比例误差(ppm)"
    std::string distanceError;           // "边长中误差(mm)"
    std::string limit;                   // "角度闭合差限差倍数"
    int distanceMethod = 0;              // "边长定权方式": 测距仪, 等精度观测, 自定义
    int levelMethod = 0;                 // "水准定权方式": 按距离, 按测站
    int planeGrade = 0;                  // "平面网等级": 国家二等 … 图根, 自定义
    int levelGrade = 0;                  // "水准网等级": 国家二等, 国家三等, 国家四等, 等外水准
    std::optional<int> adjustment;       // "平差方法": 0 单次平差, 1 迭代平差
    std::optional<int> heightMethod;     // "高程平差": 0 一般水准, 1 三角高程
    std::optional<int> trigObservation;  // 0 单向观测, 1 对向观测
};

// Output: the lines to append to the PA2004 file, starting with an empty line. The message is
// "数据格式转换完成！"; a dropped short block is named in a warning.
// Refused (InputError), nothing written: a typed text with a line break; known points beyond 99, a
// record cut short, Y or X not a number, a name with a comma; observation files beyond 200 lines
// or 100,000 characters, yielding no station, with unequal counts of the station marks or of the
// observation marks (every later field would be paired wrongly), a name or target of negative
// length, or more marks, stations or observations than held; a station list beyond 99.
ToolResult TraverseToPa(std::string_view knownText, const std::string& knownFile, std::string_view observationText,
                        const std::string& observationFile, const PaNetwork& network);

}  // namespace zelkano
