#include "core/cadastre/BlockProcess.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "core/cadastre/ExchangeSort.hpp"
#include "core/common/CharPos.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

// Exact coordinate pairs as hash keys; +0.0 folds -0.0 into 0.0, which compare equal.
struct CoordKey {
    std::uint64_t y, x;
    bool operator==(const CoordKey&) const = default;
};
CoordKey KeyOf(double y, double x) {
    return {std::bit_cast<std::uint64_t>(y + 0.0), std::bit_cast<std::uint64_t>(x + 0.0)};
}
struct CoordHash {
    std::size_t operator()(const CoordKey& k) const {
        std::uint64_t h = k.y * 0x9E3779B97F4A7C15ull ^ (k.x + 0x632BE59BD9B4E019ull + (k.y << 6) + (k.y >> 2));
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

struct Vertex {
    double y = 0, x = 0;
    std::size_t line = 0;  // line number in the line file
    std::string number;    // matched point number, empty when none matches
};

struct Parcel {
    std::int16_t count = 0;
    std::size_t countLine = 0;
    std::size_t infoLine = 0;
    std::string number, owner, landClass, prefix, pointList;
    std::int16_t sequence = 0;
    std::size_t first = 1, last = 0;  // 1-based vertex range
};

std::string Num(double v) { return GeneralText(v); }
std::string Num(std::size_t v) { return GeneralText(static_cast<double>(v)); }

// Parcel number, owner and land class of an information line (",<any>,J…,<owner>,<class>").
void ParseInformation(std::string_view line, Parcel& parcel) {
    std::size_t tail = line.find('J');
    if (tail == std::string_view::npos) {
        // Without a J, the parcel number is taken as the third field.
        const auto second = line.find(',', 1);
        tail = second == std::string_view::npos ? 1 : second + 1;
    }
    const std::string_view t = line.substr(tail);
    const auto comma = t.find(',');
    parcel.number = std::string(t.substr(0, comma));
    const std::size_t length = CharCount(line);
    if (comma != std::string_view::npos) {
        const std::size_t commaChar = CharCount(line.substr(0, tail + comma)) + 1;  // 1-based
        if (length >= 4 && length - 4 > commaChar)
            parcel.owner = std::string(CharMid(line, commaChar + 1, length - 4 - commaChar));
    }
    parcel.landClass = std::string(CharRight(line, 3));
}

}  // namespace

BlockResult BlockProcess(const BlockInputs& in, const BlockOptions& options) {
    BlockResult result;

    // 1. The lab file.
    const CappedLines labCap = CapLines(in.lab, kBlockLineCapacity);
    if (labCap.count == 0) throw InputError("lab文件为空，没有界址点", in.labName);
    result.NoteUnread(in.labName, kBlockLineCapacity, labCap.unread);
    std::vector<LabPoint> read(labCap.count);
    std::vector<double> keys(labCap.count);
    for (std::size_t i = 0; i < labCap.count; ++i) {
        read[i] = ParseLabLine(in.lab[i]);
        keys[i] = read[i].number;
    }

    // 2. Sorted by point number; positions below are positions in this table (1-based in texts).
    const std::vector<std::size_t> order = ExchangeSortOrder(keys);
    std::vector<LabPoint> points(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) points[k] = read[order[k]];
    const std::size_t pointCount = points.size();

    // 3. Coincident lab points: every pair of positions i < j at identical coordinates.
    std::unordered_map<CoordKey, std::vector<std::size_t>, CoordHash> atPoint;
    atPoint.reserve(pointCount);
    for (std::size_t k = 0; k < pointCount; ++k) atPoint[KeyOf(points[k].y, points[k].x)].push_back(k);
    ReportFile labDuplicates{"lab文件重复点.txt", {}};
    for (std::size_t i = 0; i < pointCount; ++i) {
        const auto& same = atPoint[KeyOf(points[i].y, points[i].x)];
        if (same.size() < 2) continue;
        for (auto it = std::upper_bound(same.begin(), same.end(), i); it != same.end(); ++it) {
            if (labDuplicates.lines.size() == kLabDuplicateCapacity)
                throw InputError("lab文件重复点超过" + Num(kLabDuplicateCapacity) + "处，请先改正lab文件", in.labName,
                                 order[*it] + 1);
            labDuplicates.lines.push_back(Num(points[i].number) + "---" + Num(points[*it].number) +
                                          "坐标重复,所在lab文件行：" + Num(i + 1) + "," + Num(*it + 1));
        }
    }

    // 4. The xy file: X before Y.
    result.xyLines.reserve(pointCount);
    for (const auto& p : points)
        result.xyLines.push_back(Num(p.number) + "," + FixedText(p.x, "#.000") + "," + FixedText(p.y, "#.000") + ",5");

    // 5. The line file.
    const CappedLines lineCap = CapLines(in.line, kBlockLineCapacity);
    if (lineCap.unread) result.NoteUnread(in.lineName, kBlockLineCapacity, lineCap.unread);
    std::vector<Parcel> parcels;
    std::vector<Vertex> vertices;
    std::int16_t pendingCount = 0;
    std::size_t pendingCountLine = 0;
    for (std::size_t i = 0; i < lineCap.count; ++i) {
        const std::string_view text = in.line[i];
        const std::size_t lineNo = i + 1;
        const auto comma = text.find(',');
        if (comma == std::string_view::npos) {
            const auto count = ToInt16(LeadingNumber(text));
            if (!count || *count < 0) throw InputError("宗地界址点个数应为0至32767的整数", in.lineName, lineNo);
            pendingCount = *count;
            pendingCountLine = lineNo;
        } else if (comma == 0) {
            if (CharCount(text) <= 21) {
                result.shortInformationLines.push_back(" line文件宗地信息行出错!所在行号:" + Num(lineNo));
                continue;
            }
            if (parcels.size() == kBlockParcelCapacity)
                throw InputError("宗地数超过" + Num(kBlockParcelCapacity) + "宗", in.lineName, lineNo);
            Parcel parcel;
            parcel.count = pendingCount;
            parcel.countLine = pendingCountLine;
            parcel.infoLine = lineNo;
            ParseInformation(text, parcel);
            parcels.push_back(std::move(parcel));
            pendingCount = 0;
            pendingCountLine = 0;
        } else {
            vertices.push_back(
                {LeadingNumber(text.substr(0, comma)), LeadingNumber(text.substr(comma + 1)), lineNo, {}});
        }
    }
    const std::size_t vertexCount = vertices.size();

    // 7. Each vertex takes the number of the last point in sorted order at its coordinates.
    std::unordered_map<CoordKey, std::size_t, CoordHash> lastAt;
    lastAt.reserve(pointCount);
    for (std::size_t k = 0; k < pointCount; ++k) lastAt[KeyOf(points[k].y, points[k].x)] = k;
    for (auto& v : vertices) {
        const auto it = lastAt.find(KeyOf(v.y, v.x));
        if (it != lastAt.end()) v.number = Num(points[it->second].number);
    }

    // 8. Deal the vertices by the counts. A count sum beyond the vertices read leaves blank vertices
    // (no number, at 0,0) in the last parcels, so that the lin file shows the surveyor where the
    // counts and the vertices part ways.
    std::size_t dealt = 0;
    for (auto& parcel : parcels) {
        dealt += static_cast<std::size_t>(parcel.count);
        if (dealt > kBlockVertexCapacity)
            throw InputError("宗地界址点总数超过" + Num(kBlockVertexCapacity) + "个", in.lineName,
                             parcel.countLine ? parcel.countLine : parcel.infoLine);
        parcel.last = dealt;
        parcel.first = dealt - static_cast<std::size_t>(parcel.count) + 1;
    }
    if (dealt > vertexCount) vertices.resize(dealt);
    auto vertexLine = [&](std::size_t v) { return vertices[v - 1].line ? vertices[v - 1].line : in.line.size(); };
    for (auto& parcel : parcels) {
        if (parcel.count == 0) continue;
        parcel.pointList = ",";
        for (std::size_t v = parcel.first; v <= parcel.last; ++v) parcel.pointList += vertices[v - 1].number + ",";
    }

    // 9. Edges at or above the limit; class "100" is collective land.
    ReportFile edges{"宗地超限边.txt", {}};
    for (const auto& parcel : parcels) {
        const bool collective = parcel.landClass == "100";
        const double limit = collective ? options.collectiveLimit : options.stateLimit;
        for (std::size_t o = parcel.first; o <= parcel.last; ++o) {
            const Vertex& a = vertices[o - 1];
            const Vertex& b = vertices[(o == parcel.last ? parcel.first : o + 1) - 1];
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double length = std::sqrt(dx * dx + dy * dy);
            if (!(length >= limit)) continue;
            if (edges.lines.size() == kBlockFindingCapacity)
                throw InputError("超限边超过" + Num(kBlockFindingCapacity) + "条，请检查边长限制值", in.lineName,
                                 vertexLine(o));
            edges.lines.push_back(std::string(collective ? "集体土地超限边宗地号：" : "国有土地超限边宗地号：") +
                                  parcel.number + "，边长：" + FixedText(length, "0.00") + "，起始位置：" +
                                  FixedText(a.y, "0.00") + "," + FixedText(a.x, "0.00"));
        }
    }

    // 10. The same point number twice within one parcel (two vertices without a number count too).
    ReportFile repeated{"line文件重复点.txt", {}};
    {
        std::unordered_map<std::string_view, std::size_t> later;  // members of a text not yet passed
        for (const auto& parcel : parcels) {
            later.clear();
            for (std::size_t v = parcel.first; v <= parcel.last; ++v) ++later[vertices[v - 1].number];
            for (std::size_t t = parcel.first; t <= parcel.last; ++t) {
                const Vertex& vt = vertices[t - 1];
                std::size_t& rest = later[vt.number];
                --rest;
                if (rest == 0) continue;
                if (repeated.lines.size() + rest > kBlockFindingCapacity)
                    throw InputError("宗地内重复点号超过" + Num(kBlockFindingCapacity) + "处", in.lineName,
                                     vertexLine(t));
                const std::string finding = "宗地" + parcel.number + "存在重复点号：" + vt.number +
                                            "，line文件位置坐标：" + Num(vt.y) + "," + Num(vt.x);
                repeated.lines.insert(repeated.lines.end(), rest, finding);
            }
        }
    }

    // 11. Prefix and sequence number of each parcel.
    std::vector<double> sequenceKeys;
    for (auto& parcel : parcels) {
        ParcelNumberParts parts = SplitParcelNumber(parcel.number);
        const auto sequence = ToInt16(LeadingNumber(parts.sequenceText));
        if (!sequence)
            throw InputError("宗地号“" + parcel.number + "”的顺序号超出-32768至32767", in.lineName, parcel.infoLine);
        parcel.prefix = std::move(parts.prefix);
        parcel.sequence = *sequence;
        sequenceKeys.push_back(*sequence);
    }

    // 12. Sorted by sequence number.
    const std::vector<std::size_t> parcelOrder = ExchangeSortOrder(sequenceKeys);

    // 13. Land classes below 100 are lost or malformed.
    std::vector<std::string> wrongClasses;
    for (std::size_t k : parcelOrder) {
        const Parcel& parcel = parcels[k];
        if (LeadingNumber(parcel.landClass) < 100)
            wrongClasses.push_back(parcel.prefix + Num(static_cast<double>(parcel.sequence)));
    }
    ReportFile wrongClassReport{"地类号错误.txt", {}};
    if (wrongClasses.size() > 30) {
        wrongClassReport.lines.push_back("请修改lin文件中以下宗地的地类号和权利人名称:");
        wrongClassReport.lines.insert(wrongClassReport.lines.end(), wrongClasses.begin(), wrongClasses.end());
        result.landClassNotice = "地类错误宗地超过30宗！信息已发送至文件‘地类号错误.txt’中，请检查！";
    } else if (!wrongClasses.empty()) {
        result.messageWindowLines.push_back("-*-*-*-*-*-警告-*-*-*-*-*-");
        result.messageWindowLines.push_back("  以下宗地地类号错误:");
        for (const auto& entry : wrongClasses) result.messageWindowLines.push_back("    " + entry);
        result.messageWindowLines.push_back("请参照原宗地图修改lin文件中错误地类号和权利人名称!");
    }

    // 14. The lin file; 15. counts against vertices.
    std::size_t countSum = 0;
    result.linLines.reserve(parcels.size());
    for (std::size_t k : parcelOrder) {
        const Parcel& parcel = parcels[k];
        result.linLines.push_back(parcel.prefix + Num(static_cast<double>(parcel.sequence)) + "," + parcel.landClass +
                                  "," + Num(static_cast<double>(parcel.count)) + parcel.pointList + parcel.owner);
        countSum += static_cast<std::size_t>(parcel.count);
    }
    const std::string countText =
        countSum == vertexCount
            ? "---line文件长度与界址点坐标总数相匹配---"
            : "警告： line文件匹配错误！若处理宗地个数等于街坊宗地个数，则至少有一宗地点数与坐标对个数不符合！";

    // 16. The block boundary; 17. vertices on one parcel only and not on the boundary.
    const CappedLines boundaryCap = CapLines(in.boundary, kBlockLineCapacity);
    if (boundaryCap.unread) result.NoteUnread(in.boundaryName, kBlockLineCapacity, boundaryCap.unread);
    std::unordered_map<CoordKey, std::size_t, CoordHash> uses;
    uses.reserve(vertexCount + boundaryCap.count);
    for (std::size_t t = 0; t < vertexCount; ++t) ++uses[KeyOf(vertices[t].y, vertices[t].x)];
    for (std::size_t b = 0; b < boundaryCap.count; ++b) {
        const LabPoint p = ParseLabLine(in.boundary[b]);
        ++uses[KeyOf(p.y, p.x)];
    }
    ReportFile isolated{"街坊界址孤点坐标.txt", {"请修改街坊内以下位置坐标的界址孤点:"}};
    for (std::size_t t = 0; t < vertexCount; ++t) {
        const Vertex& v = vertices[t];
        if (uses[KeyOf(v.y, v.x)] >= 2) continue;
        if (isolated.lines.size() - 1 == kBlockFindingCapacity)
            throw InputError("界址孤点超过" + Num(kBlockFindingCapacity) + "个，请检查街坊外围点文件", in.lineName,
                             v.line);
        isolated.lines.push_back(Num(v.y) + "," + Num(v.x));
    }
    const std::size_t isolatedCount = isolated.lines.size() - 1;

    // Reports in the order the run writes them.
    auto text = [](const ReportFile& report, const char* none, const char* found) {
        return report.lines.empty() ? std::string(none) : std::string(found);
    };
    const std::string labText =
        text(labDuplicates, "---未发现lab文件存在重复点---",
             "警告： 发现lab文件存在重复点！详细信息已发送至‘lab文件重复点.txt’，请参照原宗地图改正！");
    const std::string edgeText =
        text(edges, "---未发现存在超出限差的界址边---",
             "警告： 存在超出限差的界址边！详细信息已发送至‘宗地超限边.txt’，请参照坐标检查原宗地图！");
    const std::string repeatedText =
        text(repeated, "---未发现同一宗地内存在重复点---",
             "警告： 发现同一宗地内存在重复点！详细信息已发送至‘line文件重复点.txt’，请改正原宗地图重新提取文件！");
    const std::string isolatedText = isolatedCount == 0 ? std::string("---未发现街坊内存在界址孤点---")
                                                        : "警告： 共发现街坊内界址孤点" + Num(isolatedCount) +
                                                              "个，位置坐标已发送至'街坊界址孤点坐标.txt',请参照修改！";
    for (ReportFile* report : {&labDuplicates, &edges, &repeated, &wrongClassReport})
        if (!report->lines.empty()) result.reports.push_back(std::move(*report));
    if (isolatedCount) result.reports.push_back(std::move(isolated));

    // 19. The summary.
    const double lastSequence = parcelOrder.empty() ? 0.0 : static_cast<double>(parcels[parcelOrder.back()].sequence);
    const std::string lines[] = {"本街坊处理信息：",
                                 edgeText,
                                 repeatedText,
                                 labText,
                                 countText,
                                 isolatedText,
                                 "---共处理宗地" + Num(parcels.size()) + "宗,最大宗地号" + Num(lastSequence) +
                                     ",街坊界址点总数" + Num(pointCount),
                                 "---界址边总数" + Num(vertexCount) + "条,请检查xy文件和lin文件！"};
    for (const auto& line : lines) {
        if (!result.message.empty()) result.message += "\r\n";
        result.message += line;
    }
    return result;
}

BlockOutputNames ProposedBlockOutputs(const std::string& lab, const std::string& line) {
    return {std::filesystem::path(lab).replace_extension(".xy").string(),
            std::filesystem::path(line).replace_extension(".lin").string()};
}

}  // namespace zelkano
