#include "core/engineering/Sections.hpp"

#include <cmath>
#include <vector>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

// The records of one input read by item reading. A record cut short at the end of the file, or one
// that begins on one line and ends inside another, shifts every item after it into the wrong
// field: such a file is refused rather than converted into nonsense.
ItemRecords ReadRecords(std::string_view text, std::size_t items, std::size_t capacity, const char* layout,
                        const std::string& file) {
    ItemRecords read = ReadItemRecords(text, items, capacity);
    RefuseItemWithLineBreak(read.brokenItemLine, file);
    if (read.limitReached)
        throw InputError("超过 " + CountText(capacity) + " 条记录，无法处理", file, 0, ErrorKind::Capacity);
    if (read.straddleLine != 0)
        throw InputError(std::string("这一行起的记录到第 ") + CountText(read.straddleEndLine) +
                             " 行中间才凑齐；每条记录应为“" + layout + "”，有一行少了或多了项",
                         file, read.straddleLine);
    if (read.leftoverItems != 0)
        throw InputError(std::string("这一行起的项凑不成一条记录；每条记录应为“") + layout + "”", file,
                         read.leftoverLine);
    if (read.lines.empty()) throw InputError("文件中没有数据", file);
    return read;
}

double Number(const std::string& item, const char* what, const std::string& file, std::size_t line) {
    const auto value = WholeNumber(item);
    if (!value) throw InputError(std::string(what) + "“" + item + "”不是数字", file, line);
    return *value;
}

// A value rounded as the written text rounds it, read back as a number.
double Rounded(double value, const char* pattern) { return *WholeNumber(FixedText(value, pattern)); }

struct SectionPoint {
    double offset = 0, height = 0;
};

struct ProfilePoint {
    std::string name;
    double x = 0, y = 0, h = 0;
    std::size_t line = 0;
};

std::vector<ProfilePoint> ReadProfilePoints(std::string_view text, std::size_t capacity, const std::string& file) {
    const ItemRecords read = ReadRecords(text, 4, capacity, "桩号,北坐标X,东坐标Y,高程H", file);
    std::vector<ProfilePoint> points(read.lines.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string* item = &read.items[i * 4];
        const std::size_t line = read.lines[i];
        points[i] = {item[0], Number(item[1], "北坐标X", file, line), Number(item[2], "东坐标Y", file, line),
                     Number(item[3], "高程H", file, line), line};
    }
    return points;
}

// The plane distance between two points, their coordinates first rounded to centimetres.
double Distance(const ProfilePoint& a, const ProfilePoint& b) {
    return std::hypot(Rounded(b.x, "0.00") - Rounded(a.x, "0.00"), Rounded(b.y, "0.00") - Rounded(a.y, "0.00"));
}

// "A、B、C" for the first twenty names, then "等".
std::string NameList(const std::vector<std::string>& names) {
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < 20; ++i) text += (i ? "、" : "") + names[i];
    if (names.size() > 20) text += "等";
    return text;
}

}  // namespace

ToolResult CrossSections(std::string_view sectionText, const std::string& sectionFile, std::string_view centreText,
                         const std::string& centreFile) {
    const ItemRecords sectionRecords =
        ReadRecords(sectionText, 2, kCrossSectionRecordCapacity, "偏距,高程", sectionFile);
    const ItemRecords centreRecords = ReadRecords(centreText, 2, kCentreLineRecordCapacity, "里程,高程", centreFile);

    const std::size_t n = sectionRecords.lines.size();
    std::vector<SectionPoint> points(n);
    std::vector<std::size_t> centres;  // indexes of the offset-0 records
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t line = sectionRecords.lines[i];
        points[i] = {Number(sectionRecords.items[2 * i], "偏距", sectionFile, line),
                     Number(sectionRecords.items[2 * i + 1], "高程", sectionFile, line)};
        if (points[i].offset == 0) centres.push_back(i);
    }
    if (centres.empty() || centres.front() != 0)
        throw InputError("第一个中桩点（偏距为 0 的点）之前的边桩点不属于任何横断面", sectionFile,
                         sectionRecords.lines.front());
    const std::size_t k = centres.size();
    if (centreRecords.lines.size() != k) throw InputError(kSectionCountMismatch);

    ToolResult result;
    result.lines.reserve(3 * k);
    for (std::size_t s = 0; s < k; ++s) {
        TickProgress(s, k);
        const std::size_t first = centres[s] + 1, end = s + 1 < k ? centres[s + 1] : n;  // side points [first, end)
        const std::size_t line = centreRecords.lines[s];
        const double chainage = Number(centreRecords.items[2 * s], "里程", centreFile, line);
        const std::string centre = "0 " + GeneralText(Number(centreRecords.items[2 * s + 1], "高程", centreFile, line));
        // The first side ends where the offsets fall back (after the last point, the next centre
        // point's 0 follows); a section whose offsets never fall back is all first side.
        std::size_t split = end;
        for (std::size_t t = first; t < end; ++t) {
            const double next = t + 1 < end ? points[t + 1].offset : 0;
            if (points[t].offset > next) {
                split = t + 1;
                break;
            }
        }
        std::string firstSide = centre, secondSide = centre;
        for (std::size_t t = first; t < end; ++t)
            (t < split ? firstSide : secondSide)
                .append(" ")
                .append(GeneralText(points[t].offset))
                .append(" ")
                .append(GeneralText(points[t].height));
        result.lines.push_back(GeneralText(chainage));
        result.lines.push_back(std::move(firstSide));
        result.lines.push_back(std::move(secondSide));
    }
    result.message =
        "转换完毕！共转换横断面点 " + CountText(n - k) + " 个，中线断面点 " + CountText(k) + " 个，请检查！";
    return result;
}

ToolResult ProfileChainages(double startChainage, std::string_view stakeText, const std::string& stakeFile,
                            std::string_view profileText, const std::string& profileFile) {
    const std::vector<ProfilePoint> stakes = ReadProfilePoints(stakeText, kStakeRecordCapacity, stakeFile);
    const std::vector<ProfilePoint> profile = ReadProfilePoints(profileText, kProfileRecordCapacity, profileFile);
    const std::size_t m = stakes.size(), q = profile.size();

    std::vector<double> stakeChainage(m);
    stakeChainage[0] = Rounded(startChainage, "0.0");
    for (std::size_t i = 1; i < m; ++i)
        stakeChainage[i] = Rounded(stakeChainage[i - 1] + Distance(stakes[i - 1], stakes[i]), "0.0");

    // Each stake is found in the profile by its name; the matches must be the stakes, each once,
    // in the stake file's order, or the chainages between them would be measured from the wrong
    // stake.
    std::vector<double> chainage(q, 0), height(q, 0);
    std::vector<std::size_t> matches;  // profile indexes, in stake order
    std::vector<std::size_t> matchesOfStake(m, 0);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t a = 0; a < q; ++a)
            if (profile[a].name == stakes[i].name) {
                matches.push_back(a);
                ++matchesOfStake[i];
                chainage[a] = stakeChainage[i];
                height[a] = Rounded(stakes[i].h, "0.0");
            }
    if (matches.size() != m) throw InputError(kStakeCountMismatch);
    for (std::size_t i = 0; i < m; ++i)
        if (matchesOfStake[i] != 1)
            throw InputError("中桩“" + stakes[i].name + "”在纵断面文件中出现 " + CountText(matchesOfStake[i]) +
                                 " 次；每个中桩应恰好出现一次",
                             stakeFile, stakes[i].line);
    for (std::size_t u = 1; u < m; ++u)
        if (matches[u] <= matches[u - 1])
            throw InputError("中桩“" + stakes[u].name + "”在纵断面文件中排在前一中桩“" + stakes[u - 1].name +
                                 "”之前；中桩应按中桩文件的顺序插入纵断面",
                             profileFile, profile[matches[u]].line);

    for (std::size_t u = 0; u + 1 < m; ++u)
        for (std::size_t a = matches[u] + 1; a < matches[u + 1]; ++a) {
            chainage[a] = Rounded(chainage[matches[u]] + Distance(profile[matches[u]], profile[a]), "0.0");
            height[a] = Rounded(profile[a].h, "0.0");
        }
    std::vector<std::string> outside;
    for (std::size_t a = 0; a < q; ++a)
        if (a < matches.front() || a > matches.back()) outside.push_back(profile[a].name);

    ToolResult result;
    result.lines.reserve(3 * q);
    for (std::size_t a = 0; a < q; ++a) {
        result.lines.push_back("00000");
        result.lines.push_back(GeneralText(chainage[a]));
        result.lines.push_back(GeneralText(height[a]));
    }
    result.message =
        "转换完毕！共转换纵断面点 " + CountText(q) + " 个，其中包括中桩点 " + CountText(m) + " 个，请检查！";
    if (!outside.empty())
        result.warnings.push_back("纵断面点 " + NameList(outside) +
                                  " 在第一个中桩之前或最后一个中桩之后，里程和高程写为 0");
    return result;
}

}  // namespace zelkano
