#include "core/common/InputError.hpp"

namespace zelkano {

void RefuseLineBreak(std::string_view typed, const std::string& field) {
    if (typed.find_first_of("\r\n") != std::string_view::npos)
        throw InputError("“" + field + "”含有换行，不能写进文件", {}, 0, ErrorKind::Usage);
}

InputError OutOfMemoryError(const std::vector<std::string>& inputs) {
    // Several inputs read as 文件“a.lab”、“b.lin”：…
    std::string names;
    for (const std::string& input : inputs) names += (names.empty() ? "" : "”、“") + input;
    return InputError("内存不足，处理不了这么大的输入", names, 0, ErrorKind::Capacity);
}

std::string DescribeInputError(const std::string& message, const std::string& file, std::size_t line) {
    if (file.empty()) return line == 0 ? message : "第 " + std::to_string(line) + " 行：" + message;
    std::string text = "文件“" + file + "”";
    if (line != 0) text += "第 " + std::to_string(line) + " 行";
    return text + "：" + message;
}

InputError::InputError(std::string message, std::string file, std::size_t line, ErrorKind kind)
    : std::runtime_error(DescribeInputError(message, file, line)),
      message_(std::move(message)),
      file_(std::move(file)),
      line_(line),
      kind_(kind) {}

}  // namespace zelkano
