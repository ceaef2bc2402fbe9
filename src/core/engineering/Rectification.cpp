/*
 * Reads CASS point lines into PointLine values or five-item point records and applies one of two
 * plane transformations. TwoPointCorrection takes the first four non-blank lines as A, A′, B, B′
 * and builds report text on height and length agreement. It then maps each later point by its
 * distance and azimuth from A, scaled and turned onto A′. MirrorCorrection takes points 1 and 2 to
 * fix a mirror line and reflects every further point across it. Both keep name and code and write
 * coordinates with three decimals.
 */
#include "core/engineering/Rectification.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "core/common/DatFile.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"

namespace zelkano {
namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kThreeHalvesPi = 4.712388980384685;

// One point line split at its commas: the prefix "name,code," is written back unchanged.
struct PointLine {
    std::size_t line = 0;  // 1-based, for messages
    std::string prefix;
    double y = 0, x = 0;
    // Empty when the height field is blank.
    std::optional<double> z;
};

// Only spaces and tabs count as blank; an empty line is blank too.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Gives the number that WholeNumber reads, else an InputError naming the field, the text, the file
// and the line.
double CoordinateOf(const std::string& text, const char* field, const std::string& fileName, std::size_t line) {
    if (const auto value = WholeNumber(text)) return *value;
    throw InputError(std::string(field) + "“" + text + "”不是数字", fileName, line);
}

std::optional<double> HeightOf(const std::string& text, const std::string& fileName, std::size_t line) {
    if (IsBlank(text)) return std::nullopt;
    return CoordinateOf(text, "高程Z", fileName, line);
}

PointLine SplitPointLine(std::string_view text, std::size_t line, const std::string& fileName) {
    const std::optional<DatFields> fields = SplitDatLine(text);
    if (!fields) throw InputError("少于四个逗号；每行应为 点号,编码,Y(东坐标),X(北坐标),Z(高程)", fileName, line);
    PointLine p;
    p.line = line;
    p.prefix = (*fields)[0] + "," + (*fields)[1] + ",";
    p.y = CoordinateOf((*fields)[2], "Y(东坐标)", fileName, line);
    p.x = CoordinateOf((*fields)[3], "X(北坐标)", fileName, line);
    p.z = HeightOf((*fields)[4], fileName, line);
    return p;
}

// Azimuth of a direction (ΔX north, ΔY east), clockwise from north: the axis directions first,
// then the quadrants. A zero direction gets π; a point on A has distance 0, so it lands on A′.
double Azimuth(double dx, double dy) {
    double azimuth = 0;
    // The axis tests come first; the dy == 0 test runs after the dx == 0 one, so a zero direction
    // ends at π.
    if (dx == 0) azimuth = dy > 0 ? kHalfPi : kThreeHalvesPi;
    if (dy == 0) azimuth = dx > 0 ? 0 : kPi;
    if (dy > 0 && dx > 0) azimuth = std::atan(dy / dx);
    if (dy > 0 && dx < 0) azimuth = kPi - std::atan(std::fabs(dy / dx));
    if (dy < 0 && dx < 0) azimuth = kPi + std::atan(dy / dx);
    if (dy < 0 && dx > 0) azimuth = kTwoPi - std::atan(std::fabs(dy / dx));
    return azimuth;
}

// The base line P→Q has no azimuth when its points coincide (no turn and no scale exist): refused
// with the message of the line concerned.
double BaseLineAzimuth(const PointLine& p, const PointLine& q, const char* coincident, const std::string& fileName) {
    if (q.x == p.x && q.y == p.y) throw InputError(coincident, fileName, q.line);
    return Azimuth(q.x - p.x, q.y - p.y);
}

// A missing height gives an empty last field, so the line still ends with its comma.
std::string HeightText(const std::optional<double>& z, std::string (*form)(double)) {
    return z ? form(*z) : std::string();
}

std::string Shortest(double v) { return GeneralText(v); }
std::string Fixed3(double v) { return FixedText(v, "0.000"); }

// A control line as read, numbers rewritten in the shortest form (6000.000 becomes 6000).
std::string ControlLine(const PointLine& p) {
    return p.prefix + GeneralText(p.y) + "," + GeneralText(p.x) + "," + HeightText(p.z, Shortest);
}

}  // namespace

TwoPointResult TwoPointCorrection(const LineList& lines, const std::string& fileName, const TwoPointOptions& options) {
    // The negated test also refuses a NaN denominator.
    if (!(options.lengthDenominator > 0)) throw InputError("限制长度差比例 1/N 的 N 必须大于 0");
    TwoPointResult result;
    const std::size_t read = std::min(lines.size(), kTwoPointLineCapacity);

    std::vector<PointLine> control;
    std::size_t next = 0;
    // Stops right after the fourth non-blank line, leaving next at the first point line, so
    // control lines are never transformed as points.
    for (; next < read && control.size() < 4; ++next)
        if (!IsBlank(lines[next])) control.push_back(SplitPointLine(lines[next], next + 1, fileName));
    if (control.size() < 4)
        throw InputError("控制点不足四行：前四行应为基点原坐标、基点新坐标、参考点原坐标、参考点新坐标", fileName);
    const PointLine &a = control[0], &a2 = control[1], &b = control[2], &b2 = control[3];

    const double c = options.heightLimitCm;
    // A control line without height reads 0 here.
    const double shiftA = a2.z.value_or(0) - a.z.value_or(0), shiftB = b2.z.value_or(0) - b.z.value_or(0);
    // e is in centimetres: shifts of 0.03 m and 0.01 m give 2.0 cm against the limit c.
    const double e = std::fabs(shiftA - shiftB) * 100;
    const std::string h1 =
        "当前旋转基线同一点高差均值：" + FixedText(e, "0.0") + "cm，限制高差较差：" + GeneralText(c) + "cm";
    const std::string h2 = e > c ? "   警告：旋转基线高差较差超限！" : "   提示：-----旋转基线高差较差未超限！-----";

    const double alpha = BaseLineAzimuth(a, b, "错误：基点与参考点原坐标一致！", fileName);
    const double beta = BaseLineAzimuth(a2, b2, "错误：基点与参考点新坐标一致！", fileName);
    const double length = std::hypot(b.x - a.x, b.y - a.y), newLength = std::hypot(b2.x - a2.x, b2.y - a2.y);
    result.scale = newLength / length;

    const double d = std::fabs(newLength - length);
    // The difference relative to the mean length: 1000 and 1000.5 give r = 1/1000.25, shown as
    // "1/1000.3", within a limit of 1/1000. With d = 0 the shown ratio is 1, avoiding a division
    // by zero.
    const double r = 2 * d / (length + newLength);
    const std::string l1 = "当前旋转基线长度差：" + FixedText(100 * d, "0.0") + "cm，当前长度差比例：1/" +
                           FixedText(d == 0 ? 1 : 1 / r, "0.0") + "，限制长度差比例：1/" +
                           GeneralText(options.lengthDenominator);
    const std::string l2 = r > 1 / options.lengthDenominator ? "   警告：旋转基线长度差超限，请确认旋转基线的正确性！"
                                                             : "   提示：-----旋转基线长度差未超限！-----";

    // Two control lines plus every remaining line; blank lines leave the reserve slightly above
    // the need.
    result.lines.reserve(read - next + 2);
    result.lines.push_back(ControlLine(a2));
    result.lines.push_back(ControlLine(b2));
    // The heights move by the mean of the two known shifts; a turn below zero still works since
    // only sin and cos of the azimuth are used.
    const double turn = beta - alpha, heightShift = (shiftA + shiftB) / 2;
    for (std::size_t i = next; i < read; ++i) {
        TickProgress(i, read);
        if (IsBlank(lines[i])) continue;
        const PointLine p = SplitPointLine(lines[i], i + 1, fileName);
        const double dx = p.x - a.x, dy = p.y - a.y;
        // The distance is measured from the old A and scaled; the point is then laid off from A′
        // at the turned azimuth.
        const double distance = result.scale * std::sqrt(dx * dx + dy * dy);
        const double azimuth = Azimuth(dx, dy) + turn;
        const double y = a2.y + distance * std::sin(azimuth), x = a2.x + distance * std::cos(azimuth);
        std::optional<double> z;
        // Only points that had a height get one; none is made up.
        if (p.z) z = *p.z + heightShift;
        result.lines.push_back(p.prefix + FixedText(y, "0.000") + "," + FixedText(x, "0.000") + "," +
                               HeightText(z, Fixed3));
    }
    result.message = l1 + "\r\n" + l2 + "\r\n" + h1 + "\r\n" + h2 + "\r\n新旧旋转基线长度伸缩比为：" +
                     FixedText(result.scale, "0.0000000000") + "\r\n………纠正完成！请检查数据是否正确！……";
    result.NoteUnread(fileName, kTwoPointLineCapacity, lines.size() - read);
    return result;
}

ToolResult MirrorCorrection(const LineList& lines, const std::string& fileName) {
    ItemRecords read = ReadPointRecords(lines.Buffer(), kMirrorRecordCapacity, fileName);
    const std::size_t points = read.lines.size();
    if (points < 2) throw InputError("点数不足：第一个点为原始点，第二个点为其对称点，其后为待纠正的点", fileName);

    // Each record holds five items: name, code, Y, X, Z.
    const auto item = [&](std::size_t point, std::size_t field) -> const std::string& {
        return read.items[point * 5 + field];
    };
    // Returns (X, Y): item 3 is X and item 2 is Y, in the order the file stores them.
    const auto coordinates = [&](std::size_t point) {
        const std::size_t line = read.lines[point];
        return std::pair{CoordinateOf(item(point, 3), "X(北坐标)", fileName, line),
                         CoordinateOf(item(point, 2), "Y(东坐标)", fileName, line)};
    };
    const auto [x1, y1] = coordinates(0);
    const auto [x2, y2] = coordinates(1);
    if (x1 == x2 && y1 == y2) throw InputError("错误！原始点与对称点为同一点！", fileName, read.lines[1]);
    // Unit normal of the mirror line (the direction 1 → 2) and the mirror line's foot, the midpoint.
    const double length = std::hypot(x2 - x1, y2 - y1);
    // The unit vector from point 1 to point 2 is the normal of the mirror line, which passes
    // through their midpoint.
    const double nx = (x2 - x1) / length, ny = (y2 - y1) / length;
    const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;

    ToolResult result;
    result.lines.reserve(points - 2);
    for (std::size_t i = 2; i < points; ++i) {
        TickProgress(i, points);
        const std::size_t line = read.lines[i];
        const std::string &name = item(i, 0), &code = item(i, 1);
        // The output is comma-separated, so a comma in the name or code would shift every later
        // field.
        if (name.find(',') != std::string::npos || code.find(',') != std::string::npos)
            throw InputError("点号或编码含有逗号，无法写成以逗号分隔的DAT记录", fileName, line);
        const auto [x, y] = coordinates(i);
        const std::optional<double> z = HeightOf(item(i, 4), fileName, line);
        // Twice the signed distance to the mirror line. Example: points (0,0) and (10,0) give n =
        // (1,0) and midpoint (5,0); point (2,3) gives off = −6, mapped to (8,3), and point 1 gives
        // off = −10, mapped onto point 2.
        const double off = 2 * ((x - mx) * nx + (y - my) * ny);
        result.lines.push_back(name + "," + code + "," + FixedText(y - off * ny, "0.000") + "," +
                               FixedText(x - off * nx, "0.000") + "," + HeightText(z, Fixed3));
    }
    result.message = "镜像纠正完成！共纠正点" + CountText(points - 2) + "个，请检查数据是否正确！";
    // Unread points are noted only when the record limit stopped the reading.
    if (read.limitReached) result.NoteUnread(fileName, kMirrorRecordCapacity, read.linesLeft, "个点");
    return result;
}

}  // namespace zelkano
