#pragma once
// Cross-section and profile data of a road survey, turned into the layouts that route-design
// programs read.
//
// Cross sections: the surveyor measures, at each centre stake, the points across the road as
// (offset from the centre line, height). The cross-section file holds them one record a point,
// "offset,height": a record with offset 0 is the centre point and opens a section; the side points
// follow, first one side outward with growing offsets, then the other side outward. The centre-line
// file holds one record per section, "chainage,centre height", in the same order. The standard
// cross-section file has three lines per section: the chainage; "0", the centre height and the
// offset-height pairs of the first side; "0", the centre height and the pairs of the second side,
// separated by single blanks. The two sides are told apart where the offsets fall back.
//
// Profile: the profile points (name, north X, east Y, height H) are surveyed in route order, with
// the centre stakes among them under the names they have in the centre-stake file. The stakes'
// chainages run from the start chainage along the stake line; every profile point between two
// stakes gets the chainage of the stake before it plus its plane distance from that stake. The
// profile output has three lines per point: "00000", the chainage, the height.
//
// Both files are read by item reading (items separated by commas or line ends); every number is
// written in the shortest form.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/common/ToolResult.hpp"

namespace zelkano {

// Records held; a longer file is refused (kind Capacity).
inline constexpr std::size_t kCrossSectionRecordCapacity = 999'999;
inline constexpr std::size_t kCentreLineRecordCapacity = 99'999;
inline constexpr std::size_t kStakeRecordCapacity = 9'999;
inline constexpr std::size_t kProfileRecordCapacity = 9'999;

// The count check of each conversion, refused with these messages.
inline constexpr const char* kSectionCountMismatch = "横断面文件中横断面数与中线文件横断面数不匹配，请检查！";
inline constexpr const char* kStakeCountMismatch = "纵断面文件的中桩点数与中桩文件的点数不匹配，请检查！";

// Output: the standard cross-section lines. Refused (InputError): a file with no record, an item
// that is not a number, a record cut short or running into a later line, side points before the
// first centre point (they belong to no section), a number of centre points other than the number
// of centre-line records (kSectionCountMismatch), more records than held.
ToolResult CrossSections(std::string_view sectionText, const std::string& sectionFile, std::string_view centreText,
                         const std::string& centreFile);

// startChainage: "中桩起始里程:", the chainage of the first stake. Chainages and heights are
// rounded to one decimal at each step, coordinates to two decimals before each distance.
// Output: the profile lines. Profile points before the first or after the last stake keep
// chainage 0 and height 0 (a warning names them). Refused: empty files, coordinates or heights
// that are not numbers, a number of stake matches other than the number of stakes
// (kStakeCountMismatch), a stake that is matched twice while another is missing, stakes that stand
// in the profile in another order than in the stake file, more records than held.
ToolResult ProfileChainages(double startChainage, std::string_view stakeText, const std::string& stakeFile,
                            std::string_view profileText, const std::string& profileFile);

}  // namespace zelkano
