#pragma once
// Batch land-class change (批量修改图斑地类代码): CASS keeps the land-class code of a land-use
// patch line (图斑线) in the line's extended data as the pair of entries "DLDM" and its value, so
// that in the DXF text the value stands two lines after "DLDM", with the group code "1000" between
// them. Every such value equal to the old code becomes the new code; the rest of the drawing is
// written back byte for byte.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// message: "修改完毕！共修改图斑 N 个，请检查！"; warnings: lines left unexamined beyond the capacity.
struct LandClassChangeResult : ToolResult {
    std::size_t changed = 0;
    std::string Message() const;
};

// Lines examined; a longer drawing has its remaining lines copied unchanged, with a warning.
constexpr std::size_t kLandClassMaxLines = 49999999;

// dxf: the drawing's bytes. oldCode, newCode: the codes as typed (UTF-8), compared with and
// written into the drawing in its encoding. The changed drawing goes to out in one pass, lines
// ended by CR LF.
LandClassChangeResult ChangeLandClass(std::string_view dxf, std::string_view oldCode, std::string_view newCode,
                                      TextEncoding encoding, const ByteSink& out,
                                      std::size_t maxLines = kLandClassMaxLines);

}  // namespace zelkano
