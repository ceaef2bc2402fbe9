#pragma once
// A text held as one buffer plus the offsets of its lines, so that files of tens of millions of
// lines cost one allocation and no per-line strings. Lines end at CR LF, LF or a lone CR; the line
// end is not part of the line. A final line without a line end is a line; an empty buffer has no
// lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/InputBytes.hpp"

namespace zelkano {

class LineList {
public:
    LineList() = default;
    explicit LineList(std::string buffer);
    // The lines of a file's bytes as they lie (mapped or not), without a copy.
    explicit LineList(InputBytes bytes);

    std::size_t size() const { return starts_.size(); }
    bool empty() const { return starts_.empty(); }

    // Line i (0-based) without its line end.
    std::string_view operator[](std::size_t i) const {
        return std::string_view(bytes_.View().data() + starts_[i], lengths_[i]);
    }
    // Line i, or an empty line for positions past the end (rules that look a fixed distance ahead).
    std::string_view At(std::size_t i) const { return i < size() ? (*this)[i] : std::string_view(); }

    std::string_view Buffer() const { return bytes_.View(); }

private:
    void Split();

    InputBytes bytes_;
    std::vector<std::uint64_t> starts_;
    std::vector<std::uint32_t> lengths_;
};

}  // namespace zelkano
