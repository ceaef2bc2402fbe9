#include "core/cadastre/LinLandClass.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/ExchangeSort.hpp"
#include "core/common/CharPos.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

const std::unordered_map<std::string_view, std::string_view>& ClassTable() {
    static const std::unordered_map<std::string_view, std::string_view> table = [] {
        // Old class → new class; several old classes may share a new one.
        static constexpr std::pair<std::string_view, std::string_view> rows[] = {
            {"100", "100"}, {"11", "100"},  {"111", "011"}, {"112", "011"}, {"113", "012"}, {"115", "012"},
            {"114", "013"}, {"121", "021"}, {"123", "022"}, {"122", "023"}, {"124", "023"}, {"125", "023"},
            {"131", "031"}, {"132", "032"}, {"133", "033"}, {"134", "033"}, {"135", "033"}, {"136", "033"},
            {"141", "041"}, {"142", "042"}, {"143", "042"}, {"311", "043"}, {"211", "051"}, {"213", "052"},
            {"212", "053"}, {"221", "061"}, {"222", "062"}, {"223", "063"}, {"251", "071"}, {"252", "071"},
            {"253", "072"}, {"242", "083"}, {"243", "083"}, {"245", "084"}, {"246", "084"}, {"244", "085"},
            {"231", "086"}, {"235", "087"}, {"236", "087"}, {"281", "091"}, {"282", "092"}, {"284", "093"},
            {"283", "094"}, {"285", "095"}, {"261", "101"}, {"262", "102"}, {"266", "103"}, {"153", "104"},
            {"263", "105"}, {"264", "106"}, {"265", "107"}, {"321", "111"}, {"322", "112"}, {"271", "113"},
            {"154", "114"}, {"155", "114"}, {"156", "117"}, {"325", "119"}, {"254", "121"}, {"151", "122"},
            {"152", "122"}, {"158", "122"}, {"157", "123"}, {"312", "124"}, {"313", "125"}, {"314", "126"},
            {"315", "127"}, {"316", "127"},
        };
        std::unordered_map<std::string_view, std::string_view> map;
        for (const auto& [old, now] : rows) map.emplace(old, now);
        return map;
    }();
    return table;
}

std::size_t ReadCount(const LineList& lin, const std::string& fileName, ToolResult& result) {
    const CappedLines cap = CapLines(lin, kLinClassCapacity);
    result.NoteUnread(fileName, kLinClassCapacity, cap.unread);
    return cap.count;
}

}  // namespace

std::optional<std::string_view> NewLandClass(std::string_view oldClass) {
    const auto& table = ClassTable();
    const auto it = table.find(oldClass);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

LinClassResult LinReclass(const LineList& lin, const std::string& fileName) {
    LinClassResult result;
    const std::size_t count = ReadCount(lin, fileName, result);
    result.lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = lin[i];
        const auto first = line.find(',');
        std::string_view head, oldClass, tail = line;
        if (first != std::string_view::npos) {
            const auto second = line.find(',', first + 1);
            head = line.substr(0, first + 1);
            oldClass =
                line.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1);
            tail = second == std::string_view::npos ? std::string_view() : line.substr(second);
        }
        const auto now = NewLandClass(oldClass);
        std::string out(head);
        if (now)
            out += *now;
        else
            out.append("需手动修改的地类").append(oldClass);
        out += tail;
        result.lines.push_back(std::move(out));
    }
    result.message =
        "提示：地类号已按第二次全国土地分类标准转换完成！\r\n务必注意：---请手动修改转换后的文件中有撤并和分割的地类！-"
        "--";
    return result;
}

LinClassResult LinClasses(const LineList& lin, const std::string& fileName) {
    LinClassResult result;
    const std::size_t count = ReadCount(lin, fileName, result);
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = lin[i];
        const auto first = line.find(',');
        const double value =
            first == std::string_view::npos ? 0.0 : LeadingNumber(CharMid(line.substr(first + 1), 1, 3));
        values.push_back(std::nearbyint(value) + 0.0);
    }
    std::sort(values.begin(), values.end());  // equal values are printed once: their order is moot
    values.erase(std::unique(values.begin(), values.end()), values.end());
    result.lines.push_back("-----本街坊内包含地类及对应新地类如下（省略重复地类）-----");
    // The platform's number printing: a blank for the sign of a non-negative number, one after.
    for (double v : values) {
        std::string line(v < 0 ? 0 : 1, ' ');
        line += GeneralText(v);
        line += ' ';
        result.lines.push_back(std::move(line));
    }
    result.message = "分析结束！地类号已按从小到大排序！";
    return result;
}

}  // namespace zelkano
