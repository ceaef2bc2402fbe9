#include "core/common/ToolResult.hpp"

#include "core/common/NumberText.hpp"

namespace zelkano {

void ToolResult::NoteUnread(const std::string& file, std::size_t capacity, std::size_t left, std::string_view unit) {
    if (left == 0) return;
    warnings.push_back(UnreadLinesWarning(file, capacity, left, unit));
    inputLeftUnread = true;
}

std::string UnreadLinesWarning(const std::string& file, std::size_t capacity, std::size_t linesLeft,
                               std::string_view unit) {
    return "文件“" + file + "”只读入前 " + CountText(capacity) + " " + std::string(unit) + "，其后 " +
           CountText(linesLeft) + " 行未读入";
}

std::string CountText(std::size_t n) { return GeneralText(static_cast<double>(n)); }

std::string LineNumberList(const std::vector<std::size_t>& numbers) {
    constexpr std::size_t kShown = 20;
    std::string text = "第 ";
    for (std::size_t i = 0; i < numbers.size() && i < kShown; ++i) {
        if (i > 0) text += "、";
        text += CountText(numbers[i]);
    }
    return text + (numbers.size() > kShown ? " 等行" : " 行");
}

}  // namespace zelkano
