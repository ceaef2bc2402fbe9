#include "core/geodesy/DistanceIntersection.hpp"

#include <array>
#include <cmath>

#include "core/common/InputError.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

constexpr std::size_t kLineCapacity = 1'000'000;

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The name and the three texts after it: split at the first three commas, the rest is the fourth.
bool Split(std::string_view line, std::array<std::string_view, 4>& fields) {
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const auto comma = line.find(',', start);
        if (comma == std::string_view::npos) return false;
        fields[static_cast<std::size_t>(i)] = line.substr(start, comma - start);
        start = comma + 1;
    }
    fields[3] = line.substr(start);
    return true;
}

}  // namespace

PlanePoint IntersectDistances(double xa, double ya, double xb, double yb, double sap, double sbp) {
    const double dx = xb - xa, dy = yb - ya;
    const double d2 = dx * dx + dy * dy;
    if (d2 == 0) throw InputError("已知点A、B重合，无法交会！");
    const double f = (sap * sap + d2 - sbp * sbp) / (2 * d2);
    double h2 = sap * sap / d2 - f * f;
    // Circles that just touch give a tiny negative value from rounding; that is the touching point.
    if (h2 < 0 && h2 > -1e-12 * (1 + sap * sap / d2)) h2 = 0;
    if (!(h2 >= 0)) throw InputError("边长与已知点间距不符（两圆不相交），无法交会！");
    const double h = std::sqrt(h2);
    const PlanePoint p{xa + f * dx + h * dy, ya + f * dy - h * dx};
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) throw InputError("数值过大，无法计算！");
    return p;
}

DistanceTexts IntersectDistancesTexts(double xa, double ya, double xb, double yb, double sap, double sbp) {
    const PlanePoint p = IntersectDistances(xa, ya, xb, yb, sap, sbp);
    return {FixedText(p.x, "#.000"), FixedText(p.y, "#.000")};
}

DistanceFileResult IntersectDistancesFile(const LineList& input, const std::string& fileName,
                                          const std::string& outputName) {
    DistanceFileResult result;
    if (input.size() < 2) throw InputError("文件应以两个已知点A、B开始（点号,Y,X,H）", fileName);
    const std::size_t count = std::min(input.size(), kLineCapacity);
    result.NoteUnread(fileName, kLineCapacity, input.size() - count);
    double known[2][2] = {};  // Y and X of A and B
    std::size_t blank = 0, k = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = input[i];
        if (i >= 2 && IsBlank(line)) {
            ++blank;
            continue;
        }
        std::array<std::string_view, 4> f;
        if (!Split(line, f))
            throw InputError(i < 2 ? "已知点行格式应为“点号,Y,X,H”" : "待求点行格式应为“点号,SAP,SBP,Hp”", fileName,
                             i + 1);
        if (i < 2) {
            known[i][0] = LeadingNumber(f[1]);
            known[i][1] = LeadingNumber(f[2]);
            continue;
        }
        PlanePoint p;
        try {
            p = IntersectDistances(known[0][1], known[0][0], known[1][1], known[1][0], LeadingNumber(f[1]),
                                   LeadingNumber(f[2]));
        } catch (const InputError& e) {
            throw InputError(e.Message(), fileName, i + 1);
        }
        result.lines.push_back(std::to_string(++k) + "," + std::string(f[0]) + "," + FixedText(p.y, "#.000") + "," +
                               FixedText(p.x, "#.000") + "," + GeneralText(LeadingNumber(f[3])));
    }
    if (blank > 0) result.warnings.push_back("跳过空行 " + std::to_string(blank) + " 行");
    result.message = "计算完毕！结果已保存至“" + outputName + "”中，请检查！";
    return result;
}

}  // namespace zelkano
