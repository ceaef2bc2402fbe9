#include "core/convert/NotToDat.hpp"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "core/common/CharPos.hpp"
#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/ToolResult.hpp"
#include "core/convert/FieldText.hpp"

namespace zelkano {
namespace {

constexpr std::size_t kAttributeChars = 80;  // characters of an annotation before its key
constexpr std::size_t kKeyChars = 32;

// Byte offset of the character after the one starting at `pos` (UTF-8).
std::size_t NextChar(std::string_view text, std::size_t pos) {
    ++pos;
    while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
    return pos;
}

struct Annotation {
    std::size_t number;    // 1-based among the "!" of the line
    std::size_t charPos;   // 1-based character position of its "!"
    std::string_view key;  // always kKeyChars characters
};

// Appends the key of the annotation whose "!" starts at byte `at`: characters 81–112 counted from
// the "!". The last annotation of a line whose trailing blanks were trimmed by an editor is
// shorter than 112 characters; its missing characters are those blanks, so the key is padded with
// blanks rather than taken from further left, where it would shift every number field.
void AppendKey(std::string_view line, std::size_t at, std::string& keys) {
    std::size_t pos = at;
    for (std::size_t i = 0; i < kAttributeChars && pos < line.size(); ++i) pos = NextChar(line, pos);
    std::size_t end = pos, chars = 0;
    for (; chars < kKeyChars && end < line.size(); ++chars) end = NextChar(line, end);
    keys.append(line.substr(pos, end - pos));
    keys.append(kKeyChars - chars, ' ');
}

double ReadField(const Annotation& a, std::size_t first, std::size_t count, const char* what,
                 const std::string& fileName) {
    const auto text = CharMid(a.key, first, count);
    if (const auto value = WholeNumber(text)) return *value;
    throw InputError("第 " + CountText(a.number) + " 个高程注记（第 " + CountText(a.charPos) + " 个字符处的“!”起）的" +
                         what + "“" + std::string(text) + "”不是数值（应在注记第 " +
                         CountText(kAttributeChars + first) + "–" + CountText(kAttributeChars + first + count - 1) +
                         " 个字符）",
                     fileName, 1);
}

}  // namespace

NotResult NotToDat(const LineList& lines, const std::string& fileName) {
    NotResult result;
    const std::string_view line = lines.At(0);

    std::vector<std::size_t> marks;  // byte offsets of the "!"
    for (std::size_t p = line.find('!'); p != std::string_view::npos; p = line.find('!', p + 1)) marks.push_back(p);
    if (marks.size() > kNotAnnotationCapacity)
        throw InputError("高程注记（“!”）有 " + CountText(marks.size()) + " 个，超过本工具的容量 " +
                             CountText(kNotAnnotationCapacity) + " 个",
                         fileName, 1);
    result.annotations = marks.size();
    std::size_t later = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        for (char ch : lines[i]) later += ch == '!';
    if (marks.empty() && !IsBlankText(lines)) {
        if (later > 0)
            throw InputError("第 1 行没有高程注记（“!”），第 2 行起有 " + CountText(later) +
                                 " 个；NOT文件的注记都在第 1 行，本工具只转换第 1 行",
                             fileName);
        throw InputError("没有高程注记：NOT文件的注记都在第 1 行，每个以“!”开头", fileName);
    }

    // All keys in one buffer, then views of them.
    std::string keyText;
    keyText.reserve(marks.size() * kKeyChars);
    std::vector<std::size_t> keyEnds(marks.size());
    std::vector<std::size_t> charPos(marks.size());
    std::size_t chars = 1, scanned = 0;
    for (std::size_t k = 0; k < marks.size(); ++k) {
        chars += CharCount(line.substr(scanned, marks[k] - scanned));
        scanned = marks[k];
        charPos[k] = chars;
        AppendKey(line, marks[k], keyText);
        keyEnds[k] = keyText.size();
    }

    // A later copy of a key is dropped, the first copy keeps its place. (Hashing the keys gives
    // the same points in the same order as comparing every pair.)
    std::vector<Annotation> kept;
    std::unordered_set<std::string_view> seen;
    seen.reserve(marks.size());
    for (std::size_t k = 0, start = 0; k < marks.size(); start = keyEnds[k++]) {
        const std::string_view key(keyText.data() + start, keyEnds[k] - start);
        if (seen.insert(key).second) kept.push_back({k + 1, charPos[k], key});
    }
    result.points = kept.size();

    result.lines.reserve(kept.size());
    for (std::size_t c = 0; c < kept.size(); ++c) {
        DatRecord record;
        record.name = CountText(c + 1);
        record.x = ReadField(kept[c], 1, 11, "北坐标X", fileName);
        record.y = ReadField(kept[c], 15, 10, "东坐标Y", fileName);
        record.z = ReadField(kept[c], 26, 6, "高程Z", fileName);
        // The height keeps the two decimals of the annotation.
        result.lines.push_back(FormatDatLine(record, NumberForm::Fixed3, NumberForm::Fixed2));
    }

    result.message = "转换完毕！原文件高程点总数 " + CountText(result.annotations) + " 个，发现并剔除重复高程点 " +
                     CountText(result.annotations - result.points) + " 个，实际有效高程点 " + CountText(result.points) +
                     " 个。";

    if (later > 0)
        result.warnings.push_back(DescribeInputError(
            "只转换第 1 行的高程注记；第 2 行起另有 " + CountText(later) + " 个“!”注记，未转换", fileName, 0));
    return result;
}

}  // namespace zelkano
