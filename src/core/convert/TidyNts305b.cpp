#include "core/convert/TidyNts305b.hpp"

#include <algorithm>

#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

constexpr char kStx = '\x02';

// One character of the joined stream: where its bytes lie and the line it came from.
struct StreamChar {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint32_t line = 0;
};

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

class Stream {
public:
    // Joins the lines without separators, keeping each character's line.
    Stream(const LineList& lines, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view line = lines[i];
            const auto offset = static_cast<std::uint32_t>(bytes_.size());
            bytes_.append(line);
            for (std::size_t b = 0; b < line.size(); ++b) {
                if (b > 0 && IsContinuationByte(line[b])) {
                    ++chars_.back().length;
                } else {
                    chars_.push_back({offset + static_cast<std::uint32_t>(b), 1, static_cast<std::uint32_t>(i + 1)});
                }
            }
        }
    }

    const std::vector<StreamChar>& Chars() const { return chars_; }
    bool Is(const StreamChar& c, char ascii) const { return c.length == 1 && bytes_[c.start] == ascii; }
    void Append(std::string& out, const StreamChar& c) const { out.append(bytes_, c.start, c.length); }

private:
    std::string bytes_;
    std::vector<StreamChar> chars_;
};

// Removes the framing runs: scanning positions 10 … N (1-based, N the length before removal), an
// STX at position p takes itself and the six characters before it out of the stream. The scan
// goes on at p + 1 of the shortened stream, so the seven characters that moved into p − 6 … p are
// not looked at again: a second STX less than eight characters after a removed one stays.
std::vector<StreamChar> RemoveFraming(const Stream& stream) {
    const auto& in = stream.Chars();
    const std::size_t n = in.size();
    std::vector<StreamChar> out(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(9, n)));
    out.reserve(n);
    std::size_t i = out.size();  // the next character of `in`: position p of the current stream
    for (std::size_t p = 10; p <= n && i < n; ++p) {
        if (stream.Is(in[i], kStx)) {
            out.resize(out.size() - 6);
            ++i;
            const std::size_t moved = std::min<std::size_t>(7, n - i);
            out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(i),
                       in.begin() + static_cast<std::ptrdiff_t>(i + moved));
            i += moved;
        } else {
            out.push_back(in[i++]);
        }
    }
    return out;
}

// Refuses, before any character table is built, a stream that is sure to hold more commas or
// underscores than the tool takes: a framing run removes at most six of them, so the marks found
// in the bytes, less six for every STX, stay in the stream. A 100 MB line of marks is refused at
// once instead of after gigabytes of character tables.
void RefuseTooManyMarks(const LineList& lines, std::size_t count, const std::string& file) {
    std::size_t commas = 0, underscores = 0, framing = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string_view line = lines[i];
        commas += static_cast<std::size_t>(std::count(line.begin(), line.end(), ','));
        underscores += static_cast<std::size_t>(std::count(line.begin(), line.end(), '_'));
        framing += static_cast<std::size_t>(std::count(line.begin(), line.end(), kStx));
    }
    const std::size_t removable = 6 * framing;
    if ((commas > removable && commas - removable > kNts305bMarkCapacity) ||
        (underscores > removable && underscores - removable > kNts305bMarkCapacity))
        throw InputError("数据中的逗号或下划线超过 " + CountText(kNts305bMarkCapacity) + " 个，请把文件分开整理", file,
                         0, ErrorKind::Capacity);
}

}  // namespace

ConvertResult TidyNts305b(const LineList& lines, const std::string& file) {
    const std::size_t count = std::min(lines.size(), kNts305bLineCapacity);
    RefuseTooManyMarks(lines, count, file);
    const Stream stream(lines, count);
    const std::vector<StreamChar> s = RemoveFraming(stream);
    const std::size_t length = s.size();

    // 0-based positions of the commas and the underscores.
    std::vector<std::size_t> commas, underscores;
    for (std::size_t p = 0; p < length; ++p) {
        if (stream.Is(s[p], ',')) commas.push_back(p);
        if (stream.Is(s[p], '_')) underscores.push_back(p);
    }
    if (commas.empty() && !IsBlankText(lines))
        throw InputError(
            "没有找到点记录：南方NTS305B原始数据的每个点记录含一个逗号，"
            "下一个记录从其后第一个下划线“_”之后两个字符处开始",
            file);
    if (commas.size() > kNts305bMarkCapacity || underscores.size() > kNts305bMarkCapacity)
        throw InputError("数据中的逗号或下划线超过 " + CountText(kNts305bMarkCapacity) + " 个，请把文件分开整理", file);

    // Record l runs from start l − 1 up to start l; the start after comma l is two characters past
    // the first underscore after it. A stream that ends right there (the underscore among its last
    // two characters) ends with a whole record, which is kept.
    std::vector<std::size_t> starts{0};
    std::size_t u = 0;
    for (const std::size_t comma : commas) {
        while (u < underscores.size() && underscores[u] <= comma) ++u;
        if (u == underscores.size()) {
            throw InputError("这个逗号之后没有下划线“_”，最后一个点的记录没有结尾；文件可能不完整", file,
                             s[comma].line);
        }
        starts.push_back(std::min(underscores[u] + 2, length));
    }

    ConvertResult result;
    result.lines.reserve(commas.size());
    for (std::size_t l = 1; l < starts.size(); ++l) {
        std::string record;
        for (std::size_t p = starts[l - 1]; p < starts[l]; ++p) stream.Append(record, s[p]);
        result.lines.push_back(std::move(record));
    }
    result.message = "转换完毕！";
    result.NoteUnread(file, kNts305bLineCapacity, lines.size() - count);
    return result;
}

}  // namespace zelkano
