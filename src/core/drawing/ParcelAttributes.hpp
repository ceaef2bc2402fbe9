#pragma once
// Batch parcel attribute check (批量宗地属性查错) of a CASS drawing. CASS stores a parcel boundary's
// attributes as extended data of the line: the feature code "300000" is itself a key, followed by
// "1000" and the parcel number (宗地号), then "1000" and the owner (权利人), then "1000" and the
// land-class code (地类代码). The check walks the drawing once and
//   - records parcels without number or owner, numbers of the wrong length, and the parts of a
//     19-character national number (county 6, township 3, village 3, ownership code 2, group 2,
//     parcel 3) that differ from the typed codes;
//   - completes 5-character numbers (and, when asked, every number) to the national form:
//     the 14-character code prefix followed by the 5-character serial;
//   - normalises land-class codes: the two-digit public-service classes get their leading zero
//     ("81" → "081"), "122" stays, every other code becomes "072" (rural homestead);
//   - clears every map sheet number (key "TUFU"), which CASS fills in wrongly.
// Every test reads the drawing as it was read; the changes go to the rewritten drawing. An entry
// counts only as the value of a group 1000: a parcel whose extended data ends before its owner or
// land class has that attribute missing, and the lines after it are never taken for it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/DxfLineList.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// The window's fields; codes are used exactly as typed (UTF-8), the length is read as a number.
struct ParcelAttributeOptions {
    std::string county = "513229";  // 县级区划代码, 6 characters
    std::string township = "201";   // 乡镇, 3 characters
    std::string village = "201";    // 村, 3 characters
    std::string ownership = "JC";   // 权属识别码, 2 characters
    std::string group = "01";       // 组, 2 characters
    std::string length = "5";       // 宗地号长度: expected length of a parcel number
    bool checkGroup = false;        // 检查组代码
    bool changeGroup = false;       // 修改组代码
    bool prefixOnly = false;        // 仅添加县代码
};

// warnings: lines left unexamined beyond the capacity; message: set by the caller with Message
// once it knows where the error records go.
struct ParcelAttributeResult : ToolResult {
    std::size_t parcels = 0;
    std::vector<DxfLineEdit> edits;   // sorted by line, one per line
    std::vector<std::string> errors;  // the lines of "错误记录.txt"
    // The closing message; errorFile is where the error records went, as it should be shown
    // (empty when there were none).
    std::string Message(std::string_view errorFile = {}) const;
};

// Lines examined; a longer drawing has its remaining lines copied unchanged, with a warning.
constexpr std::size_t kParcelAttributeMaxLines = 99999999;
// Error records of one check; more are refused.
constexpr std::size_t kParcelAttributeMaxErrors = 99999;

// The name of the error file.
inline constexpr const char* kParcelErrorFileName = "错误记录.txt";

// lines: the drawing (read with kParcelAttributeMaxLines); encoding: the drawing's. The changed
// drawing is WriteDxf(lines, result.edits, …). Refuses (InputError) more than maxErrors errors.
ParcelAttributeResult CheckParcelAttributes(const DxfLineList& lines, const ParcelAttributeOptions& options,
                                            TextEncoding encoding, std::size_t maxErrors = kParcelAttributeMaxErrors);

}  // namespace zelkano
