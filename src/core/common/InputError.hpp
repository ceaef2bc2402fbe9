#pragma once
// The one error type for input that a tool refuses: a file that breaks its format, a capacity
// exceeded, a missing file, text where a number must be. The message is Chinese and meant for the
// surveyor; the window shows it in a message box, the command prints it and exits 1.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelkano {

// What kind of refusal it is, for callers that act on it (the command's exit code, tests).
enum class ErrorKind {
    BadInput,  // the file or typed value breaks its format
    Capacity,  // more than the tool holds (points, records, pairs)
    Io,        // a file that cannot be read or written (missing, no permission, disk full)
    Usage,     // the tool was asked something it cannot do (options that contradict each other)
};

class InputError : public std::runtime_error {
public:
    // message: what is wrong, in Chinese. file: the file it concerns (may be empty).
    // line: 1-based line number in that file, 0 when the error is not about one line.
    explicit InputError(std::string message, std::string file = {}, std::size_t line = 0,
                        ErrorKind kind = ErrorKind::BadInput);

    const std::string& Message() const { return message_; }
    const std::string& File() const { return file_; }
    std::size_t Line() const { return line_; }
    ErrorKind Kind() const { return kind_; }

private:
    std::string message_;
    std::string file_;
    std::size_t line_;
    ErrorKind kind_;
};

// A typed text that a tool writes into a file as a field or a line may not hold a line break: it
// would add lines (entities of a drawing, records of a point file) that nobody typed. Refuses
// (InputError, kind Usage) naming the field as the window calls it.
void RefuseLineBreak(std::string_view typed, const std::string& field);

// The refusal of a run that ran out of memory, naming the inputs it was working on (a tool's memory
// grows with its input, so the input is what the user can change); kind Capacity.
InputError OutOfMemoryError(const std::vector<std::string>& inputs);

// "文件“a.dat”第 12 行：message", "文件“a.dat”：message" or just the message.
std::string DescribeInputError(const std::string& message, const std::string& file, std::size_t line);

}  // namespace zelkano
