#include "core/drawing/MapSpotMarks.hpp"

#include <cmath>
#include <optional>
#include <vector>

#include "core/common/CharPos.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"
#include "core/common/Progress.hpp"
#include "core/drawing/Linework.hpp"

namespace zelkano {
namespace {

std::string PointRecord(std::string_view x, std::string_view y) {
    return "((\"X\"" + std::string(x) + ")(\"Y\"" + std::string(y) + "))";
}

// True when the text starts (after blanks) with a number: a sign, then a digit or a point and a
// digit. The leading-number reading gives 0 for anything else, which is no position.
bool StartsWithNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i < text.size() && text[i] == '.') ++i;
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// 1-based character position of the first occurrence of what in text, or 0.
std::size_t CharPosition(std::string_view text, std::string_view what) {
    const std::size_t at = text.find(what);
    return at == std::string_view::npos ? 0 : CharCount(text.substr(0, at)) + 1;
}

// The point of one finding, as the texts of X and Y; nothing when the line cannot be taken apart.
struct PointTexts {
    std::string_view x, y;
};

std::optional<PointTexts> GapEnd(std::string_view line) {
    // The right half of the line, half a character rounded to even (a line of 8 characters has
    // a right half of 4, one of 10 of 6).
    const std::size_t n = CharCount(line);
    const auto half = static_cast<std::size_t>(std::nearbyint((static_cast<double>(n) + 1) / 2));
    const std::string_view tail = CharRight(line, half);
    const std::size_t p = CharPosition(tail, "终点"), q = CharPosition(tail, ",");
    if (p == 0 || q == 0 || q < p + 4) return std::nullopt;
    return PointTexts{CharMid(tail, p + 4, q - p - 4), CharMid(tail, q + 1)};
}

std::optional<PointTexts> Crossing(std::string_view line) {
    const std::size_t q = CharPosition(line, ",");
    if (q < 7) return std::nullopt;  // no comma, or none after the label
    return PointTexts{CharMid(line, 7, q - 7), CharMid(line, q + 1)};
}

[[noreturn]] void ThrowTooManyPoints(std::size_t maxPoints, const std::string& fileName, std::size_t line) {
    throw InputError("坐标超过 " + CountText(maxPoints) + " 个，超出本工具的容量，未写出任何文件", fileName, line,
                     ErrorKind::Capacity);
}

DrawingPoint Midpoint(const DrawingPoint& a, const DrawingPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

struct CircleNames {
    const char* command;
    const char* layer;
    const char* input;  // as written in the script: AutoLISP doubles the backslash in a string
    const char* file;
};

CircleNames NamesOf(CircleKind kind) {
    if (kind == CircleKind::Errors) return {"cwhy", "图斑交叉空隙", R"(C:\\图斑错误.txt)", "图斑错误画圆.LSP"};
    return {"dlhy", "地类标记圆", R"(C:\\地类画圆.txt)", "地类标记画圆.LSP"};
}

}  // namespace

ToolResult ConvertMapSpotLog(const LineList& log, const std::string& fileName, std::size_t maxPoints) {
    ToolResult result;
    std::vector<std::size_t> skipped;
    bool anyText = false;
    for (std::size_t i = 0; i < log.size(); ++i) {
        TickProgress(i, log.size());
        const std::string_view line = log[i];
        if (line.find_first_not_of(" \t") != std::string_view::npos) anyText = true;
        const double v = LeadingNumber(CharRight(line, 4));
        std::optional<PointTexts> point;
        if (v > 0 && v < 1)
            point = GapEnd(line);
        else if (v > 1)
            point = Crossing(line);
        else
            continue;
        std::optional<double> x, y;
        if (point && StartsWithNumber(point->x) && StartsWithNumber(point->y)) {
            try {
                x = LeadingNumber(point->x);
                y = LeadingNumber(point->y);
            } catch (const InputError&) {
                x.reset();  // beyond the range of a double: no position
            }
        }
        if (!x || !y) {
            skipped.push_back(i + 1);
            continue;
        }
        if (result.lines.size() >= maxPoints) ThrowTooManyPoints(maxPoints, fileName, i + 1);
        result.lines.push_back(PointRecord(GeneralText(*x), GeneralText(*y)));
    }
    if (result.lines.empty() && anyText)
        throw InputError(skipped.empty() ? "日志中没有交叉或空隙错误记录，没有可转换的坐标"
                                         : "日志中的错误记录都无法转换（" + LineNumberList(skipped) + "）",
                         fileName);
    if (!skipped.empty())
        result.warnings.push_back(DescribeInputError("跳过 " + CountText(skipped.size()) +
                                                         " 行无法转换的错误记录（没有“终点”、逗号或坐标）：" +
                                                         LineNumberList(skipped),
                                                     fileName, 0));
    result.message = "文件已成功转换完毕！";
    return result;
}

ToolResult ConvertLandClassDrawing(const DxfLineList& drawing, const std::string& fileName, std::size_t maxPoints) {
    ToolResult result;
    const Linework work = ReadLinework(drawing, fileName);
    std::vector<std::size_t> short_;
    for (const LineworkEntity& e : work.entities) {
        const bool boundary = e.IsPolyline() ? e.layer == "FSX" : e.layer == "DLJ";
        if (!boundary) continue;
        if (e.count < 2) {
            short_.push_back(e.line);
            continue;
        }
        if (result.lines.size() >= maxPoints) ThrowTooManyPoints(maxPoints, fileName, e.line);
        const DrawingPoint* v = work.VerticesOf(e);
        const DrawingPoint m = Midpoint(v[0], v[1]);
        result.lines.push_back(PointRecord(FixedText(m.x, "0.000000"), FixedText(m.y, "0.000000")));
    }
    if (result.lines.empty()) throw InputError("图形中没有 FSX 层的多段线或 DLJ 层的直线，没有可转换的坐标", fileName);
    if (!short_.empty())
        result.warnings.push_back(DescribeInputError(
            "跳过 " + CountText(short_.size()) + " 条不足两个顶点的 FSX 层多段线：" + LineNumberList(short_), fileName,
            0));
    result.NoteUnread(fileName, drawing.size(), drawing.UnreadLines());
    result.message = "文件已成功转换完毕！共转换坐标 " + CountText(result.lines.size()) + "个，请检查转换后的数据！";
    return result;
}

std::string CircleScriptFileName(CircleKind kind) { return NamesOf(kind).file; }

std::size_t CircleCount(double typed, std::size_t maxCircles) {
    if (!(typed >= 1) || typed != std::floor(typed))
        throw InputError("最大画圆数应为不小于 1 的整数", {}, 0, ErrorKind::Usage);
    if (typed > static_cast<double>(maxCircles))
        throw InputError("最大画圆数超过 " + CountText(maxCircles) + "，超出本工具的容量", {}, 0, ErrorKind::Capacity);
    return static_cast<std::size_t>(typed);
}

double CircleRadius(double typed) {
    const double radius = std::nearbyint(typed);
    if (!(radius > 0)) throw InputError("半径取整后不大于 0，画不出圆", {}, 0, ErrorKind::Usage);
    return radius;
}

void WriteCircleScript(CircleKind kind, std::size_t count, double radius,
                       const std::function<void(std::string_view line)>& line) {
    const CircleNames names = NamesOf(kind);
    line("(defun c:" + std::string(names.command) + "(/)");
    line(R"(  (setvar"cmdecho"0))");
    line(R"(  (command"layer""M"")" + std::string(names.layer) + R"(""C"1"""L""""""LW"""""))");
    line(R"(  (setq f1(open")" + std::string(names.input) + R"(""r")))");
    const std::string r = GeneralText(radius);
    std::string k;
    for (std::size_t i = 1; i <= count; ++i) {
        TickProgress(i, count, "写出");
        k = CountText(i);
        line("  (setq list" + k + "(read(read-line f1)))");
        line("  (setq x" + k + R"((cadr(assoc"X"list)" + k + ")))");
        line("  (setq y" + k + R"((cadr(assoc"Y"list)" + k + ")))");
        line("  (setq p" + k + "(list x" + k + " y" + k + "))");
        line(R"(  (command"circle"p)" + k + " " + r + ")");
    }
    line("  (princ)");
    line(")");
    line("(princ)");
    line("     ");
}

std::string CircleScriptMessage(std::string_view folderShown) {
    return "LISP文件已成功生成到“" + std::string(folderShown) + "”，请检查！";
}

}  // namespace zelkano
