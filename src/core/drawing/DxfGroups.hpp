#pragma once
// DXF read as what it is, pairs of lines: a group code line (an integer that says what the value
// means: 0 starts an entity, 100 names a subclass, 10 and 20 are X and Y, 42 a bulge, 1000 a text
// of extended data …) and the value line after it. An entity runs from its group 0 to the next.
//
// The order of the groups inside an entity, and which optional ones are present, depends on the
// program and version that saved the drawing: a lightweight polyline carries groups 38, 39 and 43
// only when its elevation, thickness or constant width are set, and each vertex may carry a start
// and end width (40, 41), a bulge (42, an arc to the next vertex) and an id (91). So values are
// taken by their group code, never by their distance from a line found.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/DxfLineList.hpp"

namespace zelkano {

// The group code on a code line: its digits, with blanks before or after them (AutoCAD writes the
// codes below 1000 right-aligned in three characters, "  0", " 10", "100"; other programs do not
// pad them). Nothing for any other text. One pass, as every second line of a drawing goes
// through here; group codes run from 0 to 1071, so more than four digits are no code.
inline std::optional<int> DxfGroupCode(std::string_view line) {
    std::size_t i = 0;
    const std::size_t size = line.size();
    while (i < size && line[i] == ' ') ++i;
    const std::size_t first = i;
    int code = 0;
    for (; i < size && line[i] >= '0' && line[i] <= '9'; ++i)
        if (i - first < 4) code = code * 10 + (line[i] - '0');  // a longer run is no code: no overflow
    if (i == first || i - first > 4) return std::nullopt;
    while (i < size && line[i] == ' ') ++i;
    if (i != size) return std::nullopt;
    return code;
}

// True when line n is the value of a group with the given code (line n - 1 holds that code).
bool IsDxfGroupValue(const DxfLineList& lines, std::size_t n, int code);

// The groups of one entity, from a code line on, pair after pair, up to the next group 0 (the
// next entity) or the end of the lines read (a code line without its value line ends it too). A
// line where a group code belongs that holds no group code breaks the pairing; it is refused
// (InputError naming fileName and the line).
class DxfEntityGroups {
public:
    DxfEntityGroups(const DxfLineList& lines, std::size_t firstCodeLine, const std::string& fileName)
        : lines_(lines), next_(firstCodeLine), fileName_(fileName) {}

    // Moves to the next group of the entity; false at its end.
    bool Next() {
        if (RanOut()) return false;
        const std::optional<int> code = DxfGroupCode(lines_.At(next_));
        if (!code) ThrowNoCode();
        if (*code == 0) return false;
        code_ = *code;
        next_ += 2;
        return true;
    }
    int Code() const { return code_; }
    // Line number of the current group's value.
    std::size_t ValueLine() const { return next_ - 1; }
    std::string_view Value() const { return lines_.At(next_ - 1); }
    // After the walk: true when it ended at the end of the lines read rather than at a group 0.
    bool RanOut() const { return next_ + 1 > lines_.size(); }

private:
    [[noreturn]] void ThrowNoCode() const;

    const DxfLineList& lines_;
    std::size_t next_;
    const std::string& fileName_;
    int code_ = 0;
};

}  // namespace zelkano
