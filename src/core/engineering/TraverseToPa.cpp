#include "core/engineering/TraverseToPa.hpp"

#include <algorithm>
#include <vector>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/LineList.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// A text addressed by characters (0-based), for the position rules of the raw format.
class CharText {
public:
    explicit CharText(std::string text) : bytes_(std::move(text)) {
        for (std::size_t i = 0; i < bytes_.size(); ++i)
            if ((static_cast<unsigned char>(bytes_[i]) & 0xC0) != 0x80 || i == 0) starts_.push_back(i);
        starts_.push_back(bytes_.size());
    }
    std::size_t size() const { return starts_.size() - 1; }
    // The n characters from i (fewer at the end).
    std::string_view Sub(std::size_t i, std::size_t n) const {
        i = std::min(i, size());
        const std::size_t end = std::min(size(), i + std::min(n, size() - i));
        return std::string_view(bytes_).substr(starts_[i], starts_[end] - starts_[i]);
    }
    // The character at i when it is the one byte c.
    bool Is(std::size_t i, char c) const {
        return i < size() && starts_[i + 1] - starts_[i] == 1 && bytes_[starts_[i]] == c;
    }

private:
    std::string bytes_;
    std::vector<std::size_t> starts_;
};

struct Marks {
    std::vector<std::size_t> nameStart, nameEnd, heightField;                         // "'", "(", ")"
    std::vector<std::size_t> targetStart, distanceField, angleField, obsHeightField;  // "_+", "d", "m", ","
};

void CheckMarks(std::size_t count, const char* mark, const std::string& file) {
    if (count > kTraverseMarkerCapacity)
        throw InputError(std::string("标记“") + mark + "”超过 " + CountText(kTraverseMarkerCapacity) + " 个，无法处理",
                         file, 0, ErrorKind::Capacity);
}

void RefuseUnequal(std::initializer_list<std::pair<const char*, std::size_t>> counts, const char* what,
                   const std::string& file) {
    const std::size_t first = counts.begin()->second;
    for (const auto& [mark, count] : counts)
        if (count != first) {
            std::string list;
            for (const auto& [m, c] : counts)
                list += (list.empty() ? "" : "，") + std::string("“") + m + "” " + CountText(c) + " 个";
            throw InputError(std::string(what) + "的标记个数不等（" + list + "），各字段无法一一对应", file);
        }
}

std::string Fixed(double value, const char* pattern) { return FixedText(value, pattern); }

// How the warning names a dropped block: by its station name (the text after the station mark up
// to "(", at most twenty characters).
std::string BlockLabel(const CharText& s, std::size_t mark, std::size_t length) {
    std::string name(s.Sub(mark + 1, std::min<std::size_t>(length, 20)));
    name = name.substr(0, name.find('('));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

}  // namespace

ToolResult TraverseToPa(std::string_view knownText, const std::string& knownFile, std::string_view observationText,
                        const std::string& observationFile, const PaNetwork& network) {
    for (const auto& [text, field] : {std::pair{&network.name, "控制网名"},
                                      {&network.organ, "测量单位"},
                                      {&network.remark, "备注"},
                                      {&network.observer, "观测者"},
                                      {&network.recorder, "记录者"},
                                      {&network.computer, "计算者"},
                                      {&network.mo, "验前单位权中误差"},
                                      {&network.ms, "测距仪固定误差"},
                                      {&network.mr, "测距仪比例误差"},
                                      {&network.distanceError, "边长中误差"},
                                      {&network.limit, "角度闭合差限差倍数"}})
        RefuseLineBreak(*text, field);

    // Known points.
    const ItemRecords known = ReadPointRecords(knownText, kTraverseKnownPointCapacity, knownFile);
    if (known.limitReached)
        throw InputError("已知点超过 " + CountText(kTraverseKnownPointCapacity) + " 个，无法处理", knownFile, 0,
                         ErrorKind::Capacity);
    std::vector<std::string> stationLines;
    for (std::size_t i = 0; i < known.lines.size(); ++i) {
        const std::string* item = &known.items[i * 5];
        const std::size_t line = known.lines[i];
        const auto y = WholeNumber(item[2]), x = WholeNumber(item[3]);
        if (!y) throw InputError("Y(东坐标)“" + item[2] + "”不是数字", knownFile, line);
        if (!x) throw InputError("X(北坐标)“" + item[3] + "”不是数字", knownFile, line);
        const bool noHeight = item[4].find_first_not_of(" \t") == std::string::npos;
        const auto z = noHeight ? std::optional<double>(0) : WholeNumber(item[4]);
        if (!z) throw InputError("Z(高程)“" + item[4] + "”不是数字", knownFile, line);
        if (item[1].find(',') != std::string::npos)
            throw InputError("编码“" + item[1] + "”含逗号，会打乱测站行的字段", knownFile, line);
        stationLines.push_back(item[1] + "," + (*z == 0 ? "10" : "11") + "," + Fixed(*x, "0.000000") + "," +
                               Fixed(*y, "0.000000") + "," + Fixed(*z, "0.000000") + ",,,");
    }

    // Observations: the lines joined into one text.
    const LineList lines{std::string(observationText)};
    if (lines.size() > kTraverseObservationLineCapacity)
        throw InputError("超过 " + CountText(kTraverseObservationLineCapacity) + " 行，无法处理", observationFile, 0,
                         ErrorKind::Capacity);
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += lines[i];
    const CharText raw(std::move(joined));
    if (raw.size() > kTraverseJoinedTextCapacity)
        throw InputError("数据超过 " + CountText(kTraverseJoinedTextCapacity) + " 个字符，无法处理", observationFile, 0,
                         ErrorKind::Capacity);

    // Blocks: each from the character before a station mark to the character before the one
    // before the next mark; the last one ends before the text's last character.
    ToolResult result;
    std::vector<std::size_t> apostrophes;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (raw.Is(i, '\'')) apostrophes.push_back(i);
    std::string kept;
    for (std::size_t k = 0; k < apostrophes.size(); ++k) {
        const std::size_t start = apostrophes[k] == 0 ? 0 : apostrophes[k] - 1;
        const std::size_t end = k + 1 < apostrophes.size() ? apostrophes[k + 1] - 1 : raw.size() - 1;
        const std::size_t length = end > start ? end - start : 0;
        if (length >= 200)
            kept += raw.Sub(start, length);
        else
            result.warnings.push_back("观测数据中测站“" + BlockLabel(raw, apostrophes[k], length) +
                                      "”的数据块不足 200 个字符，没有观测，已舍去");
    }

    // Framing: the six characters up to each STX past the sixth position are removed.
    const CharText blocks(std::move(kept));
    std::vector<bool> removed(blocks.size(), false);
    for (std::size_t p = 6; p < blocks.size(); ++p)
        if (blocks.Is(p, '\x02'))
            for (std::size_t j = p - 5; j <= p; ++j) removed[j] = true;
    std::string framed;
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (!removed[i]) framed += blocks.Sub(i, 1);
    const CharText s(std::move(framed));

    Marks marks;
    for (std::size_t t = 0; t < s.size(); ++t) {
        if (s.Is(t, '\'')) marks.nameStart.push_back(t + 1);
        if (s.Is(t, '(')) marks.nameEnd.push_back(t);  // the name ends two characters before, exclusive end t - 1
        if (s.Is(t, ')')) marks.heightField.push_back(t + 1);
        if (s.Is(t, '_') && s.Is(t + 1, '+')) marks.targetStart.push_back(t + 2);
        if (s.Is(t, 'd')) marks.distanceField.push_back(t + 2);
        if (s.Is(t, 'm')) marks.angleField.push_back(t + 1);
        if (s.Is(t, ',')) marks.obsHeightField.push_back(t + 1);
    }
    CheckMarks(marks.nameStart.size(), "'", observationFile);
    CheckMarks(marks.nameEnd.size(), "(", observationFile);
    CheckMarks(marks.heightField.size(), ")", observationFile);
    CheckMarks(marks.targetStart.size(), "_+", observationFile);
    CheckMarks(marks.distanceField.size(), "d", observationFile);
    CheckMarks(marks.angleField.size(), "m", observationFile);
    CheckMarks(marks.obsHeightField.size(), ",", observationFile);
    if (marks.nameStart.empty())
        throw InputError("观测数据中没有测站（以“'”开头、不少于 200 个字符的数据块）", observationFile);
    RefuseUnequal({{"'", marks.nameStart.size()}, {"(", marks.nameEnd.size()}, {")", marks.heightField.size()}}, "测站",
                  observationFile);
    RefuseUnequal({{"_+", marks.targetStart.size()},
                   {"d", marks.distanceField.size()},
                   {"m", marks.angleField.size()},
                   {",", marks.obsHeightField.size()}},
                  "观测", observationFile);
    if (marks.nameStart.size() > kTraverseStationCapacity)
        throw InputError("测站超过 " + CountText(kTraverseStationCapacity) + " 个，无法处理", observationFile, 0,
                         ErrorKind::Capacity);
    if (marks.targetStart.size() > kTraverseObservationCapacity)
        throw InputError("观测超过 " + CountText(kTraverseObservationCapacity) + " 个，无法处理", observationFile, 0,
                         ErrorKind::Capacity);
    if (stationLines.size() + marks.nameStart.size() > kTraverseStationCapacity)
        throw InputError("已知点与测站共 " + CountText(stationLines.size() + marks.nameStart.size()) + " 个，超过 " +
                             CountText(kTraverseStationCapacity) + " 个，无法处理",
                         observationFile, 0, ErrorKind::Capacity);

    const auto checkedText = [&](std::size_t start, std::size_t end, const char* what, std::size_t n) {
        if (end < start)
            throw InputError("第 " + CountText(n + 1) + " 个" + what + "的长度为负，标记的位置不对", observationFile);
        std::string text(s.Sub(start, end - start));
        if (text.find(',') != std::string::npos)
            throw InputError("第 " + CountText(n + 1) + " 个" + what + "“" + text + "”含逗号，会打乱字段",
                             observationFile);
        return text;
    };
    for (std::size_t n = 0; n < marks.nameStart.size(); ++n) {
        // The name runs up to two characters before "(": [start, "(" − 1).
        const std::size_t end = marks.nameEnd[n] == 0 ? 0 : marks.nameEnd[n] - 1;
        if (marks.nameEnd[n] == 0 || end < marks.nameStart[n])
            throw InputError("第 " + CountText(n + 1) + " 个测站名的长度为负，标记的位置不对", observationFile);
        stationLines.push_back(checkedText(marks.nameStart[n], end, "测站名", n) + ",00,,,,,,");
    }
    std::vector<std::string> observationLines;
    for (std::size_t n = 0; n < marks.targetStart.size(); ++n) {
        // The target ends 30 characters before the distance field.
        const std::size_t distance = marks.distanceField[n];
        if (distance < 30 + marks.targetStart[n])
            throw InputError("第 " + CountText(n + 1) + " 个观测目标的长度为负，标记的位置不对", observationFile);
        const std::string target = checkedText(marks.targetStart[n], distance - 30, "观测目标", n);
        const std::size_t angle = marks.angleField[n];
        observationLines.push_back(target + "," + Fixed(LeadingNumber(s.Sub(distance, 8)) / 1000, "0.000") + "," +
                                   Fixed(LeadingNumber(s.Sub(angle, 7)) / 10000, "0.0000") + "," +
                                   Fixed(LeadingNumber(s.Sub(angle + 8, 7)) / 10000, "0.0000") + "," +
                                   Fixed(LeadingNumber(s.Sub(marks.obsHeightField[n], 5)), "0.000"));
    }

    const auto choice = [](const std::optional<int>& option) { return option ? CountText(*option) : std::string(); };
    result.lines = {"",
                    "[NET]",
                    "Name:" + network.name,
                    "Organ:" + network.organ,
                    "Obser:" + network.observer,
                    "Computer:" + network.computer,
                    "Recorder:" + network.recorder,
                    "Remark:" + network.remark,
                    "Software:南方平差易2004",
                    "",
                    "[PARA]",
                    "MO:" + network.mo,
                    "MS:" + network.ms,
                    "MR:" + network.mr,
                    "DistanceError:" + network.distanceError,
                    "DistanceMethod:" + CountText(network.distanceMethod),
                    "LevelMethod:" + CountText(network.levelMethod),
                    "Mothed:" + choice(network.adjustment),
                    "LevelTrigon:" + choice(network.heightMethod),
                    "TrigonObser:" + choice(network.trigObservation),
                    "Times:1",
                    "Level:" + CountText(network.planeGrade),
                    "Level1:" + CountText(network.levelGrade),
                    "Limit:" + network.limit,
                    "Format:1",
                    "",
                    "[STATION]"};
    result.lines.insert(result.lines.end(), stationLines.begin(), stationLines.end());
    result.lines.push_back("");
    result.lines.push_back("[OBSER]");
    result.lines.insert(result.lines.end(), observationLines.begin(), observationLines.end());
    result.message = "数据格式转换完成！";
    return result;
}

}  // namespace zelkano
