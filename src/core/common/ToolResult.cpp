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

}  // namespace zelkano
