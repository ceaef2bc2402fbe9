#include "core/geodesy/ForwardIntersection.hpp"

#include <cmath>

#include "core/common/Angle.hpp"
#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr std::size_t kLineCapacity = 999;

// Below this |sin| an angle counts as 0° or 180°: the sights are parallel to A–B or to each other.
constexpr double kDegenerateSine = 1e-12;

bool Finite(const PlanePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Halves to even at the fourth decimal, on the value's 15 significant digits.
double RoundFourDecimalsHalfEven(double v) {
    const double scaled = RoundTo15Digits(v * 10000);
    return std::nearbyint(scaled) / 10000;
}

struct SplitLine {
    std::string name;
    std::string first, second;  // the texts of the two numbers
};

// The name before the first comma, the first number before the next comma, the second after it
// (anything after a third comma is ignored, as the number reading stops there).
bool Split(std::string_view line, SplitLine& out) {
    const auto c1 = line.find(',');
    if (c1 == std::string_view::npos) return false;
    const auto c2 = line.find(',', c1 + 1);
    if (c2 == std::string_view::npos) return false;
    out.name = std::string(line.substr(0, c1));
    out.first = std::string(line.substr(c1 + 1, c2 - c1 - 1));
    out.second = std::string(line.substr(c2 + 1));
    return true;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

LeftRightPoints IntersectLeftRight(double xa, double ya, double xb, double yb, double a1Radians, double b1Radians) {
    if (std::fabs(std::sin(a1Radians)) < kDegenerateSine || std::fabs(std::sin(b1Radians)) < kDegenerateSine ||
        std::fabs(std::sin(a1Radians + b1Radians)) < kDegenerateSine)
        throw InputError("交会角为0°或180°，或两角之和为180°：视线不相交，无法交会！");
    const double ca = 1 / std::tan(a1Radians), cb = 1 / std::tan(b1Radians);
    const double s = ca + cb;
    LeftRightPoints p;
    p.left = {(yb - ya + xa * cb + xb * ca) / s, (xa - xb + ya * cb + yb * ca) / s};
    p.right = {(xa * cb + xb * ca - (yb - ya)) / s, (ya * cb + yb * ca - (xa - xb)) / s};
    if (!Finite(p.left) || !Finite(p.right)) throw InputError("数值过大，无法计算！");
    return p;
}

IntersectTexts IntersectLeftRightTexts(double xa, double ya, double xb, double yb, double a1Dms, double b1Dms) {
    if (a1Dms == 180 || b1Dms == 180) throw InputError("角度输入错误！该角度值不能采用前方交会法进行计算！");
    if (a1Dms > 180 || b1Dms > 180) throw InputError("交会角度大于180度，程序不予计算，请检查输入角度值！");
    const LeftRightPoints p = IntersectLeftRight(xa, ya, xb, yb, DmsToRadian(a1Dms), DmsToRadian(b1Dms));
    auto text = [](double v) { return FixedText(RoundFourDecimalsHalfEven(v), "0.000"); };
    return {text(p.left.x), text(p.left.y), text(p.right.x), text(p.right.y)};
}

IntersectFileResult IntersectFile(const LineList& input, IntersectFormat format, const std::string& fileName) {
    IntersectFileResult result;
    if (input.size() < 2) throw InputError("文件应以两个已知点A、B开始（点名,Y坐标,X坐标）", fileName);
    const std::size_t count = std::min(input.size(), kLineCapacity);
    result.NoteUnread(fileName, kLineCapacity, input.size() - count);

    double known[2][2] = {};  // Y and X of A and B
    std::size_t blank = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = i + 1;
        const std::string_view line = input[i];
        if (j > 2 && IsBlank(line)) {
            ++blank;
            continue;
        }
        SplitLine s;
        if (!Split(line, s))
            throw InputError(
                j <= 2 ? "已知点行格式应为“点名,Y坐标,X坐标”" : "观测行格式应为“点号,A点观测角度,B点观测角度”",
                fileName, j);
        const double first = LeadingNumber(s.first), second = LeadingNumber(s.second);
        const std::string number = std::to_string(j);
        if (j <= 2) {
            known[i][0] = first;
            known[i][1] = second;
            if (format == IntersectFormat::Csv)
                result.lines.push_back(number + "," + Quoted(s.name) + "," + GeneralText(first) + "," +
                                       GeneralText(second) + "," + Quoted("0.000"));
            else
                result.lines.push_back(number + "," + std::string(line) + ",0.000");
            continue;
        }
        LeftRightPoints p;
        try {
            p = IntersectLeftRight(known[0][1], known[0][0], known[1][1], known[1][0], DmsToRadian(first),
                                   DmsToRadian(second));
        } catch (const InputError& e) {
            throw InputError(e.Message(), fileName, j);
        }
        if (format == IntersectFormat::Csv)
            result.lines.push_back(number + "," + Quoted(s.name) + "," + GeneralText(p.left.y) + "," +
                                   GeneralText(p.left.x) + ",0");
        else
            result.lines.push_back(number + "," + s.name + "," + FixedText(p.left.y, "0.000") + "," +
                                   FixedText(p.left.x, "0.000") + ",0.000");
    }
    if (blank > 0) result.warnings.push_back("跳过空行 " + std::to_string(blank) + " 行");
    result.records = result.lines.size();
    result.message = "计算完成！请检查数据！";
    return result;
}

}  // namespace zelkano
