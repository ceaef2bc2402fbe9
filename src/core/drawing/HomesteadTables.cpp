#include "core/drawing/HomesteadTables.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

double NumberOnLine(const DxfLineList& drawing, std::size_t n, const char* what, const std::string& fileName) {
    if (const std::optional<double> value = WholeNumber(drawing.At(n))) return *value;
    throw InputError(std::string(what) + "“" + DecodeText(drawing.At(n)) + "”不是数字", fileName, n);
}

void NoteUnreadDrawing(ToolResult& result, const DxfLineList& drawing, const std::string& fileName) {
    if (drawing.UnreadLines() > 0) result.NoteUnread(fileName, drawing.size(), drawing.UnreadLines());
}

// A value rounded to two decimals the way the number writers round, then in its shortest form.
double RoundTo2(double value) { return *WholeNumber(FixedText(value, "0.00")); }

std::string FieldText(const DxfLineList& drawing, std::size_t n, TextEncoding encoding, const std::string& fileName,
                      const char* what) {
    std::string text = DecodeInputText(std::string(drawing.At(n)), encoding, fileName);
    if (text.find(',') != std::string::npos)
        throw InputError(std::string(what) + "“" + text + "”含有逗号，写入表格会错开各列", fileName, n);
    return text;
}

struct Label {
    double x = 0, y = 0;
    double area = 0;   // area labels
    std::string text;  // owner labels
};

}  // namespace

int HouseholdPeople(std::size_t characters) {
    if (characters <= 4) return 1;
    if (characters <= 7) return 2;
    if (characters <= 11) return 3;
    return 4;
}

ToolResult HomesteadTable(const DxfLineList& drawing, const HomesteadOptions& options, TextEncoding encoding,
                          const std::string& fileName, std::size_t maxRows) {
    if (!(options.radius > 0) || !std::isfinite(options.radius))
        throw InputError("识别半径应大于 0", {}, 0, ErrorKind::Usage);
    const std::string layer = EncodeText(options.ownerLayer, encoding);
    std::vector<Label> areas, owners;
    const std::size_t n = drawing.size();
    for (std::size_t c = 1; c <= n; ++c) {
        TickProgress(c, n, "读取");
        const std::string_view line = drawing.At(c);
        const bool areaLayer = line == "MJZJ", ownerLayer = line == layer;
        if (!areaLayer && !ownerLayer) continue;
        for (std::size_t d = 4; d <= 10; d += 2) {
            const std::size_t m = c + d;
            if (!drawing.Is(m + 1, " 10")) continue;
            const bool text = drawing.Is(m, "AcDbText"), mtext = drawing.Is(m, "AcDbMText");
            if (areaLayer && text)
                areas.push_back({NumberOnLine(drawing, m + 2, "X 坐标", fileName),
                                 NumberOnLine(drawing, m + 4, "Y 坐标", fileName),
                                 LeadingNumber(drawing.At(m + 10)),
                                 {}});
            if (ownerLayer && (text || mtext))
                owners.push_back({NumberOnLine(drawing, m + 2, "X 坐标", fileName),
                                  NumberOnLine(drawing, m + 4, "Y 坐标", fileName), 0,
                                  FieldText(drawing, m + (text ? 10 : 16), encoding, fileName, "权利人")});
        }
    }
    if (areas.empty() && owners.empty())
        throw InputError("图中没有面积注记（MJZJ 层）和权利人注记（" + options.ownerLayer + " 层）", fileName);

    // The area labels by X, so that each owner meets those within the radius in X only.
    std::vector<std::size_t> byX(areas.size());
    for (std::size_t j = 0; j < byX.size(); ++j) byX[j] = j;
    std::stable_sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return areas[a].x < areas[b].x; });

    ToolResult result;
    std::vector<std::string> lone;
    const auto addRow = [&](std::vector<std::string>& rows, std::string row) {
        if (result.lines.size() + lone.size() >= maxRows)
            throw InputError("宅基地表超过 " + CountText(maxRows) + " 行", fileName, 0, ErrorKind::Capacity);
        rows.push_back(std::move(row));
    };
    for (std::size_t i = 0; i < owners.size(); ++i) {
        TickProgress(i, owners.size());
        const Label& owner = owners[i];
        auto first = std::lower_bound(byX.begin(), byX.end(), owner.x - options.radius,
                                      [&](std::size_t j, double x) { return areas[j].x < x; });
        std::vector<std::size_t> near;
        for (; first != byX.end() && areas[*first].x <= owner.x + options.radius; ++first) {
            const double dx = areas[*first].x - owner.x, dy = areas[*first].y - owner.y;
            if (std::sqrt(dx * dx + dy * dy) < options.radius) near.push_back(*first);
        }
        if (near.empty()) {
            addRow(lone, owner.text);
            continue;
        }
        std::sort(near.begin(), near.end());
        const int people = HouseholdPeople(FileCharCount(owner.text, TextEncoding::Utf8));
        for (const std::size_t j : near) {
            const double area = RoundTo2(areas[j].area);
            const double share = RoundTo2(area / people);
            const bool even = FixedText(share * people, "0.00") == FixedText(area, "0.00");
            addRow(result.lines,
                   owner.text + "," + GeneralText(area) + "," + GeneralText(share) + "," + (even ? "" : "否"));
        }
    }
    const std::size_t matched = result.lines.size();
    result.lines.insert(result.lines.end(), lone.begin(), lone.end());
    result.message = "处理完毕！共提取有效面积 " + CountText(areas.size()) + " 个，有效权利人 " +
                     CountText(owners.size()) + " 个，有效输出 " + CountText(matched) + " 个，请检查提取的CSV文件！";
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

// ---- survey form data

namespace {

struct Column {
    const char* title;
    const char* key;  // nullptr: the computed area
};

constexpr std::array<Column, 18> kColumns = {{
    {"权利人", "QLR"},
    {",身份证号码", "SFZHM"},
    {",家庭成员", "JTCYXM"},
    {",人口数", "JTRKS"},
    {",修建日期", "XJRQ"},
    {",使用权面积", "SYQMJ"},
    {",宗地面积", nullptr},
    {",权属性质", "QSXZ"},
    {",使用权类型", "SYQLX"},
    {",批准土地用途", "PZTDYT"},
    {",通讯地址", "TXDZ"},
    {",宗地号", "300000"},
    {",图幅号", "TUFU"},
    {",土地坐落", "TDZL"},
    {",东至", "DONGZHI"},
    {",南至", "NANZHI"},
    {",西至", "XIZHI"},
    {",北至", "BEIZHI"},
}};

// An empty, "*" or "**" entry stands for one, two or three times the usual value.
std::string Repeated(const std::string& value, const std::string& usual) {
    if (value.empty()) return usual;
    if (value == "*") return usual + "*" + usual;
    if (value == "**") return usual + "*" + usual + "*" + usual;
    return value;
}

// A column's title without the comma that joins it to the header.
const char* Title(std::size_t column) {
    const char* title = kColumns[column].title;
    return *title == ',' ? title + 1 : title;
}

struct Parcel {
    std::size_t entity = 0;  // the entity that holds its "QLR"
    std::array<std::optional<std::string>, kColumns.size()> values;
    std::vector<std::pair<double, double>> vertices;
};

}  // namespace

std::string SurveyFormHeader() {
    std::string header;
    for (const Column& column : kColumns) header += column.title;
    return header;
}

ToolResult SurveyFormData(const DxfLineList& drawing, const std::string& vertexMarker, TextEncoding encoding,
                          const std::string& fileName) {
    const std::string marker = EncodeText(vertexMarker, encoding);
    // Values of the keys met in the entity being read, until its parcel (if any) is known.
    struct Found {
        std::size_t column;
        std::size_t line;
    };
    std::vector<Parcel> parcels;
    std::vector<Found> pending;
    std::size_t entity = 0;
    const auto settle = [&] {
        // The keys of the entity just ended belong to the parcel whose "QLR" it holds.
        if (!parcels.empty() && parcels.back().entity == entity)
            for (const Found& found : pending) {
                auto& slot = parcels.back().values[found.column];
                if (!slot) slot = FieldText(drawing, found.line, encoding, fileName, Title(found.column));
            }
        pending.clear();
    };
    const std::size_t n = drawing.size();
    for (std::size_t o = 1; o + 3 <= n; ++o) {
        TickProgress(o, n, "读取");
        const std::string_view line = drawing.At(o);
        if (line == "  0") {
            settle();
            ++entity;
            continue;
        }
        if (drawing.Is(o + 1, "1000")) {
            for (std::size_t k = 0; k < kColumns.size(); ++k) {
                if (!kColumns[k].key || line != kColumns[k].key) continue;
                if (k == 0) {
                    if (parcels.size() == kSurveyFormMaxParcels)
                        throw InputError("宗地超过 " + CountText(kSurveyFormMaxParcels) + " 宗", fileName, o,
                                         ErrorKind::Capacity);
                    parcels.push_back({});
                    parcels.back().entity = entity;
                }
                pending.push_back({k, o + 2});
            }
        }
        if (line == marker && drawing.Is(o + 1, " 10") && !parcels.empty()) {
            auto& vertices = parcels.back().vertices;
            if (vertices.size() == kSurveyFormMaxVertices)
                throw InputError("宗地界址点超过 " + CountText(kSurveyFormMaxVertices) + " 个", fileName, o,
                                 ErrorKind::Capacity);
            vertices.emplace_back(NumberOnLine(drawing, o + 2, "X 坐标", fileName),
                                  NumberOnLine(drawing, o + 4, "Y 坐标", fileName));
        }
    }
    settle();
    if (parcels.empty()) throw InputError("图中没有宗地（权利人 QLR 扩展数据）", fileName);

    ToolResult result;
    result.lines.push_back(SurveyFormHeader());
    for (const Parcel& parcel : parcels) {
        const auto& v = parcel.vertices;
        const std::size_t t = v.size();
        double sum = 0;
        for (std::size_t u = 0; u < t; ++u) sum += v[u].second * (v[(u + 1) % t].first - v[(u + t - 1) % t].first);
        std::string row;
        for (std::size_t k = 0; k < kColumns.size(); ++k) {
            if (k > 0) row += ",";
            if (!kColumns[k].key) {
                row += GeneralText(RoundTo2(sum / 2));
                continue;
            }
            const std::string value = parcel.values[k].value_or("");
            if (std::string_view(kColumns[k].key) == "JTRKS")
                row += Repeated(value, "1");
            else if (std::string_view(kColumns[k].key) == "XJRQ")
                row += Repeated(value, "2009");
            else
                row += value;
        }
        result.lines.push_back(std::move(row));
    }
    result.message = "处理完毕！共处理含共有宗宗地 " + CountText(parcels.size()) + " 宗，请检查提取的TXT文件！";
    NoteUnreadDrawing(result, drawing, fileName);
    return result;
}

// ---- text style replacement

std::vector<DxfLineEdit> TextStyleEdits(const DxfLineList& drawing, const std::string& oldName,
                                        const std::string& newName) {
    std::vector<DxfLineEdit> edits;
    const std::size_t n = drawing.size();
    for (std::size_t j = 4; j <= n; ++j) {
        TickProgress(j, n);
        if (drawing.Is(j, oldName) && drawing.Is(j - 1, "  7") && drawing.Is(j - 3, " 41"))
            edits.push_back({j, newName});
    }
    return edits;
}

std::vector<std::filesystem::path> DrawingsOfFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw InputError("文件夹不存在", folder.string(), 0, ErrorKind::Io);
    std::vector<std::filesystem::path> drawings;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".dxf" && entry.is_regular_file(error)) drawings.push_back(entry.path());
    }
    std::sort(drawings.begin(), drawings.end());
    return drawings;
}

std::string TextStyleMessage(std::size_t files) {
    return "完毕！共处理DXF文件 " + CountText(files) + " 个，请检查处理后的文件！";
}

}  // namespace zelkano
