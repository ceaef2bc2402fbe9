#include "core/common/LineList.hpp"

#include <cstring>

namespace zelkano {

LineList::LineList(std::string buffer) : bytes_(std::move(buffer)) { Split(); }

LineList::LineList(InputBytes bytes) : bytes_(std::move(bytes)) { Split(); }

void LineList::Split() {
    const char* data = bytes_.View().data();
    const std::size_t n = bytes_.View().size();
    // Sized once from the LF count (exact for CR LF and LF files), not grown line by line.
    std::size_t lineFeeds = 0;
    for (const char* p = data;
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(data + n - p)))) != nullptr; ++p)
        ++lineFeeds;
    starts_.reserve(lineFeeds + 1);
    lengths_.reserve(lineFeeds + 1);
    std::size_t start = 0;
    std::size_t i = 0;
    // The next LF is remembered until the scan passes it: searching for it again from every line
    // start would make a file with lone-CR line ends (and so no LF) quadratic.
    const char* lf = static_cast<const char*>(std::memchr(data, '\n', n));
    while (i < n) {
        if (lf != nullptr && lf < data + i) lf = static_cast<const char*>(std::memchr(data + i, '\n', n - i));
        const void* cr = std::memchr(data + i, '\r', (lf ? lf : data + n) - (data + i));
        const char* end = cr ? static_cast<const char*>(cr) : lf;
        if (end == nullptr) break;
        const std::size_t at = static_cast<std::size_t>(end - data);
        starts_.push_back(start);
        lengths_.push_back(static_cast<std::uint32_t>(at - start));
        i = at + 1;
        if (*end == '\r' && i < n && data[i] == '\n') ++i;
        start = i;
    }
    if (start < n) {
        starts_.push_back(start);
        lengths_.push_back(static_cast<std::uint32_t>(n - start));
    }
}

}  // namespace zelkano
