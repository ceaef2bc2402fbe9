#include "core/convert/GsiToDat.hpp"

#include <algorithm>
#include <cmath>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {
namespace {

// One block as the file holds it (a GSI-16 block wrapped across lines joined again), and the file
// line on which it begins.
struct Block {
    std::string text;
    std::size_t line = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A GSI-8 word: 6 characters of word information starting with the two-digit word index, a sign
// and 8 data characters (15 characters; words are separated by a blank).
bool IsGsi8Word(std::string_view word) {
    return word.size() == 15 && IsDigit(word[0]) && IsDigit(word[1]) && (word[6] == '+' || word[6] == '-');
}

bool StartsWithGsi8Word(std::string_view line) {
    return line.size() >= 15 && IsGsi8Word(line.substr(0, 15)) && (line.size() == 15 || line[15] == ' ');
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
            result.blocks.push_back({std::string(line), lineNumber});
            openGsi16 = false;
        } else if (openGsi16) {
            result.blocks.back().text.append(line);
        } else {
            throw InputError("不是 GSI 数据行：GSI-16 数据块应以“*”开头", file, lineNumber);
        }
    }
    return result;
}

// The characters of a block. GSI is ASCII, but a point id or code read through code page 936 may
// hold a Chinese character, which counts as one character of its word.
class Chars {
public:
    explicit Chars(std::string_view text) : text_(text) {
        if (std::none_of(text.begin(), text.end(), [](char c) { return (c & 0x80) != 0; })) return;
        for (std::size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts_.push_back(i);
        starts_.push_back(text.size());
    }
    std::size_t size() const { return starts_.empty() ? text_.size() : starts_.size() - 1; }
    // The first byte of character i (the character itself when it is ASCII).
    char First(std::size_t i) const { return text_[starts_.empty() ? i : starts_[i]]; }
    // n characters from character i (fewer at the end).
    std::string_view Sub(std::size_t i, std::size_t n) const {
        n = std::min(n, size() - std::min(i, size()));
        if (starts_.empty()) return text_.substr(i, n);
        return text_.substr(starts_[i], starts_[i + n] - starts_[i]);
    }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;  // empty for ASCII text
};

// A GSI word. The information holds the word index (characters 1–2), then details of the value;
// its 6th character is the unit of a measured value.
struct Word {
    std::string_view info;
    char sign = '+';
    std::string_view data;

    std::string_view Index() const { return info.substr(0, 2); }
    char Unit() const { return info.size() == 6 ? info[5] : '?'; }
};

// The number of data characters of the block's words. A block without "*" is GSI-8. A block with
// "*" is GSI-16, unless its first word ends after 8 data characters: some programs mark GSI-8
// blocks with "*" as well.
std::size_t DataWidth(const Block& block, const Chars& chars) {
    if (block.text.front() != '*') return 8;
    const auto endsAt = [&](std::size_t i) {
        return chars.size() == i || (chars.size() > i && IsBlank(chars.First(i)));
    };
    if (endsAt(24)) return 16;
    if (endsAt(16)) return 8;
    return 16;
}

// The words of a block by their fixed width, separated by blanks; blanks after the last word are
// allowed. A word cut short or not followed by a blank is refused.
std::vector<Word> ParseWords(const Block& block, const std::string& file) {
    const Chars chars(block.text);
    const std::size_t width = DataWidth(block, chars);
    const std::size_t length = 7 + width;
    std::vector<Word> words;
    std::size_t p = block.text.front() == '*' ? 1 : 0;
    for (;;) {
        while (p < chars.size() && IsBlank(chars.First(p))) ++p;
        if (p >= chars.size()) break;
        const bool whole = p + length <= chars.size();
        const bool separated = whole && (p + length == chars.size() || IsBlank(chars.First(p + length)));
        Word word;
        if (whole) word = {chars.Sub(p, 6), chars.First(p + 6), chars.Sub(p + 7, width)};
        if (!separated || !IsDigit(word.info[0]) || !IsDigit(word.info[1]) || (word.sign != '+' && word.sign != '-'))
            throw InputError((width == 16 ? "GSI-16 数据字“" : "GSI-8 数据字“") + std::string(chars.Sub(p, length)) +
                                 "”格式不对，应为 6 位字信息、符号和 " + CountText(width) + " 位数据",
                             file, block.line);
        words.push_back(word);
        p += length;
    }
    return words;
}

const Word* FindWord(const std::vector<Word>& words, std::string_view index) {
    const auto found = std::find_if(words.begin(), words.end(), [&](const Word& w) { return w.Index() == index; });
    return found == words.end() ? nullptr : &*found;
}

std::string_view WithoutLeadingZeros(std::string_view text) {
    const auto first = text.find_first_not_of('0');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// Instruments fill the data of a value they did not measure with dashes ("00000000000-----");
// blanks alone hold no value either.
bool HoldsNoValue(const Word& word) {
    const std::string_view data = TrimBlanks(word.data);
    if (data.empty()) return true;
    const std::string_view rest = WithoutLeadingZeros(data);
    return !rest.empty() && rest.find_first_not_of('-') == std::string_view::npos;
}

// Point ids and codes: the data without blanks and leading zeros. A code of zeros or dashes is no
// code; a point id of zeros is 0.
std::string CodeText(const Word& word) {
    if (HoldsNoValue(word)) return {};
    return std::string(WithoutLeadingZeros(TrimBlanks(word.data)));
}

std::string PointId(const Word* word) {
    if (word == nullptr) return {};
    const std::string_view data = TrimBlanks(word->data);
    const std::string_view id = WithoutLeadingZeros(data);
    return id.empty() && !data.empty() ? "0" : std::string(id);
}

// A comma would split the DAT record and shift every field after it.
void RefuseComma(const std::string& text, std::string_view what, const std::string& file, std::size_t line) {
    if (text.find(',') != std::string::npos)
        throw InputError(std::string(what) + "“" + text + "”含有逗号，写入 DAT 文件会错开其后各项", file, line);
}

// A coordinate word in metres. GSI numbers have no decimal point; the unit character says what the
// last digit is worth. Feet are refused rather than converted: the word does not say whether they
// are international or US survey feet, and the DAT file is read in metres.
double Coordinate(const Word& word, std::string_view what, const std::string& file, std::size_t line) {
    double divisor = 0;
    switch (word.Unit()) {
        case '0':
        case '.':
        case ' ':
            divisor = 1000;
            break;  // millimetres (also where no unit is given)
        case '6':
            divisor = 10000;
            break;  // tenths of a millimetre
        case '8':
            divisor = 100000;
            break;  // hundredths of a millimetre
        case '1':
        case '7':
            throw InputError(std::string(what) + "（字 " + std::string(word.Index()) +
                                 "）以英尺为单位；DAT 文件的坐标以米为单位，请在仪器上把单位设为米后重新导出",
                             file, line);
        default:
            throw InputError(std::string(what) + "（字 " + std::string(word.Index()) + "）的单位“" +
                                 std::string(1, word.Unit()) + "”不是长度单位（应为 0、6 或 8）",
                             file, line);
    }
    const std::string_view data = TrimBlanks(word.data);
    if (!std::all_of(data.begin(), data.end(), IsDigit))
        throw InputError(
            std::string(what) + "（字 " + std::string(word.Index()) + "）的数据“" + std::string(data) + "”不是数字",
            file, line);
    const double metres = LeadingNumber(data) / divisor;
    return word.sign == '-' ? -metres : metres;
}

enum class BlockKind { Point, Code, Other };

struct Point {
    std::string id;
    std::string code;  // the block's own code (word 71), may be empty
    double east = 0, north = 0;
    std::optional<double> height;
    std::size_t line = 0;
};

// What one block is: a point (words 81 and 82 with values), a code block (first word 41), or a
// block that holds no point.
struct ReadBlock {
    BlockKind kind = BlockKind::Other;
    Point point;       // for a point
    std::string code;  // for a code block
};

ReadBlock Read(const Block& block, const std::string& file) {
    const std::vector<Word> words = ParseWords(block, file);
    ReadBlock result;
    const Word* east = FindWord(words, "81");
    const Word* north = FindWord(words, "82");
    if (east != nullptr && north != nullptr && !HoldsNoValue(*east) && !HoldsNoValue(*north)) {
        result.kind = BlockKind::Point;
        Point& p = result.point;
        p.line = block.line;
        p.id = PointId(FindWord(words, "11"));
        RefuseComma(p.id, "点号", file, block.line);
        const Word* code = FindWord(words, "71");
        if (code == nullptr) code = FindWord(words, "41");
        if (code != nullptr) p.code = CodeText(*code);
        RefuseComma(p.code, "编码", file, block.line);
        p.east = Coordinate(*east, "东坐标", file, block.line);
        p.north = Coordinate(*north, "北坐标", file, block.line);
        const Word* height = FindWord(words, "83");
        if (height != nullptr && !HoldsNoValue(*height)) p.height = Coordinate(*height, "高程", file, block.line);
    } else if (!words.empty() && words.front().Index() == "41") {
        result.kind = BlockKind::Code;
        result.code = CodeText(words.front());
        RefuseComma(result.code, "编码", file, block.line);
    }
    return result;
}

// The code of every point, by the bookkeeping of the coded conversion over the points and code
// blocks in file order: slots are filled as the blocks go by, and the k-th point takes slot k.
// Points before the first code block get "DXD"; after it, a point that follows a code block moves
// on to the slot that block filled, and one that follows a point repeats the code before it.
std::vector<std::string> PointCodes(const std::vector<ReadBlock>& blocks) {
    std::vector<std::string> slots(blocks.size() + 2);
    const auto first =
        std::find_if(blocks.begin(), blocks.end(), [](const ReadBlock& b) { return b.kind == BlockKind::Code; });
    if (first == blocks.end()) return slots;
    const auto f = static_cast<std::size_t>(first - blocks.begin());
    std::size_t a = 1;
    for (std::size_t j = 0; j < f; ++j) slots[a++] = kGsiDefaultCode;
    for (std::size_t j = f; j < blocks.size(); ++j) {
        if (blocks[j].kind == BlockKind::Code) {
            if (!blocks[j].code.empty()) slots[a] = blocks[j].code;
        } else if (blocks[j - 1].kind == BlockKind::Code) {
            ++a;
        } else {
            slots[a] = slots[a - 1];
            ++a;
        }
    }
    return slots;
}

// Rounded to whole metres, halves to the even number; a missing height counts as 0.
bool IsZeroPoint(const Point& p) {
    return std::nearbyint(p.east) == 0 && std::nearbyint(p.north) == 0 && std::nearbyint(p.height.value_or(0)) == 0;
}

}  // namespace

GsiResult GsiToDat(const LineList& lines, const GsiOptions& options, const std::string& file) {
    const Blocks gathered = GatherBlocks(lines, file);

    // The points and code blocks in file order; blocks of neither kind take no part.
    std::vector<ReadBlock> blocks;
    std::size_t points = 0, skipped = 0;
    for (const auto& block : gathered.blocks) {
        ReadBlock read = Read(block, file);
        if (read.kind == BlockKind::Other) {
            ++skipped;
        } else if (read.kind == BlockKind::Point || options.coded) {
            if (read.kind == BlockKind::Point) ++points;
            blocks.push_back(std::move(read));
        }
    }
    if (points == 0 && !gathered.blocks.empty())
        throw InputError(
            "没有找到坐标数据块（字 81/82/83）：全部 " + CountText(gathered.blocks.size()) +
                " 个数据块都没有坐标，如角度、距离观测或测站数据；请在仪器上按带坐标的格式（如 MASK2）导出",
            file);
    if (points > kGsiPointCapacity)
        throw InputError("共有 " + CountText(points) + " 个点，超过了一次最多转换 " + CountText(kGsiPointCapacity) +
                             " 个点的容量，请把文件分开转换",
                         file);
    const std::vector<std::string> slots = options.coded ? PointCodes(blocks) : std::vector<std::string>();

    const bool dropZero = options.dropZeroPoints.value_or(options.coded);
    GsiResult result;
    result.sourcePoints = points;
    result.skippedBlocks = skipped;
    bool anyZero = false;
    std::size_t k = 0;
    for (const auto& block : blocks) {
        if (block.kind != BlockKind::Point) continue;
        const Point& p = block.point;
        ++k;
        if (IsZeroPoint(p)) {
            anyZero = true;
            if (dropZero) continue;
        }
        DatRecord record;
        record.name = CountText(++result.writtenPoints);
        record.code = p.id;
        if (options.coded) record.code += p.code.empty() ? slots[k] : p.code;
        record.y = p.east;
        record.x = p.north;
        record.z = p.height;
        result.lines.push_back(FormatDatLine(record, NumberForm::Hash3, NumberForm::Hash3));
    }

    // The note says whether zero points were found. The uncoded conversion, which keeps them unless
    // asked, has no note of its own.
    if (points > 0 && (options.coded || dropZero))
        result.zeroNote = anyZero ? "***警告：存在三维坐标为零的点！***" : "---未发现三维坐标为零的点---";
    result.message = result.zeroNote + "\r\n格式转换完毕！共有原始点" + CountText(result.sourcePoints) +
                     "个，转换有效点" + CountText(result.writtenPoints) + "个，请检查转换后的DAT数据文件的正确性！";
    if (skipped > 0)
        result.warnings.push_back("文件“" + file + "”中有 " + CountText(skipped) +
                                  " 个数据块没有坐标（字 81、82），如角度、距离观测或测站数据，未转换");
    result.NoteUnread(file, kGsiLineCapacity, gathered.linesLeft);
    return result;
}

}  // namespace zelkano
