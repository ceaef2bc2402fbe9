#pragma once
// The block processing run (街坊点线文件处理): lab file + line file + block boundary file → xy file
// and lin file, with six checks on the block's data, each writing its findings to a report file of
// its own, and a search for isolated boundary points (界址孤点): vertices that belong to only one
// parcel and do not lie on the block's outer boundary, the sign of two neighbouring parcels whose
// boundaries do not share their points.
//
// Line file: each line is a count line (no comma: the vertex count of the parcel whose
// information line comes next), an information line (starts with a comma:
// ",<any>,<parcel number>,<owner>,<land class>", longer than 21 characters) or a vertex line
// ("Y,X"). Vertices are dealt to the parcels by their counts, in file order.
//
// Every comparison of coordinates is exact. The findings come out in the order of plain nested
// loops (points against points, vertices against points, vertices against vertices and
// boundary points), which hashing reproduces here in linear time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/cadastre/CadastralRecords.hpp"
#include "core/common/LineList.hpp"

namespace zelkano {

struct BlockInputs {
    const LineList& lab;
    const LineList& line;
    const LineList& boundary;
    // Names for messages.
    std::string labName, lineName, boundaryName;
};

struct BlockOptions {
    double stateLimit = 100;       // edge-length limit for state-owned land (国有土地), metres
    double collectiveLimit = 150;  // for collective land (集体土地, land class "100"), metres
};

// Capacities of the block tables.
inline constexpr std::size_t kBlockLineCapacity = 100000;  // lines read from each input
inline constexpr std::size_t kBlockParcelCapacity = 5000;
inline constexpr std::size_t kBlockVertexCapacity = 100000;
inline constexpr std::size_t kLabDuplicateCapacity = 1000;
inline constexpr std::size_t kBlockFindingCapacity = 5000;

// reports: only the checks that found something, in the run's order; message: the summary, its
// lines joined by CR LF.
struct BlockResult : ToolResult {
    std::vector<std::string> xyLines;
    std::vector<std::string> linLines;
    // The message box of more than 30 wrong land classes, when shown.
    std::optional<std::string> landClassNotice;
    // Lines printed on the message window form1 (1 to 30 wrong land classes).
    std::vector<std::string> messageWindowLines;
    // The message for each information line too short to parse (" line文件宗地信息行出错!所在行号:N"),
    // shown while the run goes on; such a line is left out.
    std::vector<std::string> shortInformationLines;
};

// The xy and lin files proposed for a block: the lab and line files' names with their extensions
// replaced ("blk.lab" → "blk.xy", "nx/lin1" → "nx/lin1.lin"). Replacing the stem's extension, not a
// count of characters, keeps a name without extension in its folder, and the two proposals never
// name one file.
struct BlockOutputNames {
    std::string xy, lin;
};
BlockOutputNames ProposedBlockOutputs(const std::string& lab, const std::string& line);

// Throws InputError for what the run refuses: an empty lab file, more than 5000 parcels, a vertex
// count outside 0…32767 or more vertices dealt than the table holds, a sequence number outside
// the 16-bit range, more findings of one kind than its table holds.
BlockResult BlockProcess(const BlockInputs& inputs, const BlockOptions& options);

}  // namespace zelkano
