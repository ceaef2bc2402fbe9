#include "core/convert/GsiToDat.hpp"

#include <algorithm>
#include <cmath>

#include "core/common/CharPos.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {
namespace {

// One GSI-16 block as the fixed positions expect it, and the file line on which it begins.
struct Block {
    std::string text;
    std::size_t line = 0;
};

enum class BlockKind { Measurement, Code, Neither };

// Code blocks are longer than 200 characters, measurement blocks shorter; a block of exactly 200
// is neither and takes no part in the coded conversion's code bookkeeping.
BlockKind KindOf(const Block& block) {
    const std::size_t length = CharCount(block.text);
    if (length > 200) return BlockKind::Code;
    if (length < 200) return BlockKind::Measurement;
    return BlockKind::Neither;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A GSI-8 word: 6 characters of word information starting with the two-digit word index, a sign
// and 8 data characters (15 characters; words are separated by one blank).
bool IsGsi8Word(std::string_view word) {
    return word.size() == 15 && IsDigit(word[0]) && IsDigit(word[1]) && (word[6] == '+' || word[6] == '-');
}

bool StartsWithGsi8Word(std::string_view line) {
    return line.size() >= 15 && IsGsi8Word(line.substr(0, 15)) && (line.size() == 15 || line[15] == ' ');
}

// A GSI-8 block rewritten as the GSI-16 block with the same words: "*", and each word's data
// widened to 16 characters with leading zeros, the way GSI-16 pads numbers and codes.
std::string WidenGsi8(std::string_view line, const std::string& file, std::size_t lineNumber) {
    std::string wide = "*";
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        if (pos >= line.size()) break;
        auto end = line.find(' ', pos);
        if (end == std::string_view::npos) end = line.size();
        const std::string_view word = line.substr(pos, end - pos);
        if (!IsGsi8Word(word))
            throw InputError("GSI-8 数据字“" + std::string(word) + "”格式不对，应为 6 位字信息、符号和 8 位数据",
                             file, lineNumber);
        wide.append(word.substr(0, 7));
        wide.append(8, '0');
        wide.append(word.substr(7));
        wide.push_back(' ');
        pos = end;
    }
    return wide;
}

// Gathers the blocks of the file: a line starting with "*" opens a GSI-16 block, a line of GSI-8
// words is one block of its own, and any other line continues the GSI-16 block before it (some
// download programs wrap long blocks). Blank lines carry nothing and are passed over.
struct Blocks {
    std::vector<Block> blocks;
    std::size_t linesLeft = 0;
};

Blocks GatherBlocks(const LineList& lines, const std::string& file) {
    Blocks result;
    const std::size_t count = std::min(lines.size(), kGsiLineCapacity);
    result.linesLeft = lines.size() - count;
    bool openGsi16 = false;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t lineNumber = i + 1;
        if (IsBlankLine(lines[i])) continue;
        const std::string_view line = StripFraming(lines[i]);
        if (line.front() == '*') {
            result.blocks.push_back({std::string(line), lineNumber});
            openGsi16 = true;
        } else if (StartsWithGsi8Word(line)) {
            result.blocks.push_back({WidenGsi8(line, file, lineNumber), lineNumber});
            openGsi16 = false;
        } else if (openGsi16) {
            result.blocks.back().text.append(line);
        } else {
            throw InputError("不是 GSI 数据行：GSI-16 数据块应以“*”开头", file, lineNumber);
        }
    }
    for (auto& block : result.blocks) block.text.resize(TrimTrailingBlanks(block.text).size());
    return result;
}

struct Measurement {
    std::string pointNumber;
    double east = 0, north = 0, height = 0;
};

// The word whose information starts at `infoPos` must carry `index` when the block reaches it.
void ExpectWord(std::string_view text, std::size_t infoPos, std::string_view index, std::string_view what,
                const std::string& file, std::size_t line) {
    const std::string_view found = CharMid(text, infoPos, 2);
    if (found.empty() || found == index) return;
    throw InputError("第 " + CountText((infoPos - 2) / 24 + 1) + " 个数据字应为" + std::string(what) + "（字 " +
                         std::string(index) + "），实为字 " + std::string(found) + "；本工具只读 MASK2 格式",
                     file, line);
}

// A coordinate: sign character, then the data characters read as millimetres.
double Coordinate(std::string_view text, std::size_t signPos, std::size_t dataPos, std::size_t dataLength) {
    const double millimetres = LeadingNumber(CharMid(text, dataPos, dataLength));
    const double metres = millimetres / 1000;
    return CharMid(text, signPos, 1) == "-" ? -metres : metres;
}

Measurement ReadMeasurement(const Block& block, const std::string& file) {
    const std::string_view text = block.text;
    ExpectWord(text, 2, "11", "点号", file, block.line);
    const std::string_view number = TrimBlanks(CharMid(text, 9, 16));
    const bool whole = !number.empty() && std::all_of(number.begin(), number.end(), IsDigit);
    if (!whole)
        throw InputError("点号“" + std::string(number) + "”不是整数：本工具只转换数字点号", file, block.line);
    Measurement m;
    const auto firstNonZero = number.find_first_not_of('0');
    m.pointNumber = firstNonZero == std::string_view::npos ? "0" : std::string(number.substr(firstNonZero));
    ExpectWord(text, 98, "81", "东坐标", file, block.line);
    ExpectWord(text, 122, "82", "北坐标", file, block.line);
    ExpectWord(text, 146, "83", "高程", file, block.line);
    m.east = Coordinate(text, 104, 106, 15);
    m.north = Coordinate(text, 128, 130, 15);
    m.height = Coordinate(text, 152, 160, 9);
    return m;
}

// The code of a code block: data characters 9–24 without their leading zeros.
std::string CodeOf(const Block& block) {
    const std::string_view data = CharMid(block.text, 9, 16);
    const auto first = data.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(data.substr(first));
}

// The code of every measurement, by the bookkeeping of the coded conversion: slots are filled as
// the blocks go by, and the k-th measurement takes slot k. Measurements before the first code
// block get "DXD"; after it, a measurement that follows a code block moves on to the slot that
// block filled, and one that follows a measurement repeats the code before it.
std::vector<std::string> MeasurementCodes(const std::vector<Block>& blocks, const std::vector<BlockKind>& kinds) {
    std::vector<std::string> slots(blocks.size() + 2);
    const auto first = std::find(kinds.begin(), kinds.end(), BlockKind::Code);
    if (first == kinds.end()) return slots;
    const auto f = static_cast<std::size_t>(first - kinds.begin());
    std::size_t a = 1;
    for (std::size_t j = 0; j < f; ++j) slots[a++] = kGsiDefaultCode;
    for (std::size_t j = f; j < blocks.size(); ++j) {
        if (kinds[j] == BlockKind::Code) {
            std::string code = CodeOf(blocks[j]);
            if (!code.empty()) slots[a] = std::move(code);
        } else if (kinds[j] == BlockKind::Measurement) {
            if (kinds[j - 1] == BlockKind::Code) {
                ++a;
            } else if (kinds[j - 1] == BlockKind::Measurement) {
                slots[a] = slots[a - 1];
                ++a;
            }
        }
    }
    return slots;
}

// Rounded to whole metres, halves to the even number.
bool IsZeroPoint(const Measurement& m) {
    return std::nearbyint(m.east) == 0 && std::nearbyint(m.north) == 0 && std::nearbyint(m.height) == 0;
}

}  // namespace

GsiResult GsiToDat(const LineList& lines, const GsiOptions& options, const std::string& file) {
    const Blocks gathered = GatherBlocks(lines, file);
    const std::vector<Block>& blocks = gathered.blocks;
    std::vector<BlockKind> kinds;
    kinds.reserve(blocks.size());
    for (const auto& block : blocks) kinds.push_back(KindOf(block));

    // The points and their codes (the uncoded conversion takes every block, the coded one the
    // measurement blocks).
    std::vector<const Block*> points;
    for (std::size_t j = 0; j < blocks.size(); ++j)
        if (!options.coded || kinds[j] == BlockKind::Measurement) points.push_back(&blocks[j]);
    if (points.size() > kGsiPointCapacity)
        throw InputError("共有 " + CountText(points.size()) + " 个点，超过了一次最多转换 " +
                             CountText(kGsiPointCapacity) + " 个点的容量，请把文件分开转换",
                         file);
    const std::vector<std::string> codes =
        options.coded ? MeasurementCodes(blocks, kinds) : std::vector<std::string>(points.size() + 2);

    const bool dropZero = options.dropZeroPoints.value_or(options.coded);
    GsiResult result;
    result.sourcePoints = points.size();
    bool anyZero = false;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Measurement m = ReadMeasurement(*points[k], file);
        if (IsZeroPoint(m)) {
            anyZero = true;
            if (dropZero) continue;
        }
        DatRecord record;
        record.name = CountText(++result.writtenPoints);
        record.code = m.pointNumber + (options.coded ? codes[k + 1] : std::string());
        record.y = m.east;
        record.x = m.north;
        record.z = m.height;
        result.lines.push_back(FormatDatLine(record, NumberForm::Hash3, NumberForm::Hash3));
    }

    // The note says whether zero points were found. The uncoded conversion, which keeps them unless
    // asked, has no note of its own.
    if (!points.empty() && (options.coded || dropZero))
        result.zeroNote = anyZero ? "***警告：存在三维坐标为零的点！***" : "---未发现三维坐标为零的点---";
    result.message = result.zeroNote + "\r\n格式转换完毕！共有原始点" + CountText(result.sourcePoints) +
                     "个，转换有效点" + CountText(result.writtenPoints) + "个，请检查转换后的DAT数据文件的正确性！";
    if (gathered.linesLeft > 0)
        result.warnings.push_back(UnreadLinesWarning(file, kGsiLineCapacity, gathered.linesLeft));
    return result;
}

}  // namespace zelkano
