#include "core/common/DxfLineList.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/common/CharPos.hpp"

namespace zelkano {
namespace {

// Pieces handed to the sink: large enough for few system calls, small enough to cost no memory.
constexpr std::size_t kPieceSize = 1 << 18;

}  // namespace

bool DxfLineScanner::Next() {
    start_ = next_;
    const std::size_t size = bytes_.size();
    if (start_ >= size) return false;
    const char* data = bytes_.data();
    if (!lfKnown_ || (nextLf_ != std::string_view::npos && nextLf_ < start_)) {
        const auto* found = static_cast<const char*>(std::memchr(data + start_, '\n', size - start_));
        nextLf_ = found ? static_cast<std::size_t>(found - data) : std::string_view::npos;
        lfKnown_ = true;
    }
    const char* lf = nextLf_ == std::string_view::npos ? nullptr : data + nextLf_;
    const char* limit = lf ? lf : data + size;
    const auto* cr =
        static_cast<const char*>(std::memchr(data + start_, '\r', static_cast<std::size_t>(limit - (data + start_))));
    const char* end = cr ? cr : lf;
    if (end == nullptr) {
        length_ = size - start_;
        next_ = size;
        return true;
    }
    length_ = static_cast<std::size_t>(end - data) - start_;
    next_ = static_cast<std::size_t>(end - data) + 1;
    if (*end == '\r' && next_ < size && data[next_] == '\n') ++next_;
    return true;
}

DxfLineList::DxfLineList(std::string bytes, std::size_t maxLines) : bytes_(std::move(bytes)) {
    const bool wide = bytes_.size() > std::numeric_limits<std::uint32_t>::max();
    // Reserving the offsets up front keeps the peak memory at the buffer plus one offset a line
    // (a growing vector would briefly hold two copies). Line feeds count the lines of CR LF and LF
    // files, carriage returns those of lone-CR files.
    std::size_t expected = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\n'));
    if (expected == 0) expected = static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\r'));
    expected = std::min(expected + 1, maxLines) + 1;
    if (wide)
        wide_.reserve(expected);
    else
        narrow_.reserve(expected);
    DxfLineScanner scanner(bytes_);
    auto add = [&](std::size_t offset) {
        if (wide)
            wide_.push_back(offset);
        else
            narrow_.push_back(static_cast<std::uint32_t>(offset));
    };
    while (count_ < maxLines && scanner.Next()) {
        add(scanner.Start());
        ++count_;
    }
    add(count_ == 0 ? 0 : scanner.NextStart());
    while (scanner.Next()) ++unread_;
}

// The line's end without its CR LF, LF or CR. A line's text never holds CR or LF, so the bytes
// before the next line's start tell which end it had.
std::size_t DxfLineList::ContentEnd(std::size_t n) const {
    const std::size_t start = StartOf(n);
    std::size_t end = StartOf(n + 1);
    if (end > start && bytes_[end - 1] == '\n') --end;
    if (end > start && bytes_[end - 1] == '\r') --end;
    return end;
}

void DxfWriter::Copy(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t room = kPieceSize - std::min(pending_.size(), kPieceSize);
        const std::size_t take = std::min(bytes.size(), std::max<std::size_t>(room, 1));
        pending_.append(bytes.substr(0, take));
        bytes.remove_prefix(take);
        if (pending_.size() >= kPieceSize) Flush();
    }
}

void DxfWriter::Line(std::string_view content) {
    pending_.append(content);
    pending_.append("\r\n");
    if (pending_.size() >= kPieceSize) Flush();
}

void DxfWriter::Flush() {
    if (!pending_.empty()) sink_(pending_);
    pending_.clear();
}

void DxfWriter::Finish() { Flush(); }

void WriteDxf(const DxfLineList& lines, const std::vector<DxfLineEdit>& edits, const ByteSink& sink) {
    DxfWriter out(sink);
    auto edit = edits.begin();
    // Runs of unchanged lines that already end with CR LF go out as one block of bytes.
    std::size_t runStart = 1;
    auto flushRun = [&](std::size_t upTo) {
        if (upTo > runStart)
            out.Copy(std::string_view(lines.Bytes())
                         .substr(lines.StartOf(runStart), lines.StartOf(upTo) - lines.StartOf(runStart)));
    };
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        while (edit != edits.end() && edit->line < n) ++edit;
        const bool changed = edit != edits.end() && edit->line == n;
        if (!changed && lines.EndsWithCrLf(n)) continue;
        flushRun(n);
        out.Line(changed ? std::string_view(edit->text) : lines.At(n));
        runStart = n + 1;
    }
    flushRun(lines.size() + 1);
    if (lines.UnreadLines() > 0) {
        DxfLineScanner rest(std::string_view(lines.Bytes()).substr(lines.StartOf(lines.size() + 1)));
        while (rest.Next()) {
            if (rest.EndsWithCrLf())
                out.Copy(std::string_view(lines.Bytes())
                             .substr(lines.StartOf(lines.size() + 1) + rest.Start(), rest.NextStart() - rest.Start()));
            else
                out.Line(rest.Line());
        }
    }
    out.Finish();
}

namespace {

// Byte length of the character at the start of bytes (bytes not empty).
std::size_t Cp936CharLength(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x81 || lead == 0xFF || bytes.size() < 2) return 1;
    const auto trail = static_cast<unsigned char>(bytes[1]);
    return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 1;
}

std::size_t Cp936Offset(std::string_view bytes, std::size_t chars) {
    std::size_t i = 0;
    while (i < bytes.size() && chars > 0) {
        i += Cp936CharLength(bytes.substr(i));
        --chars;
    }
    return i;
}

}  // namespace

std::size_t FileCharCount(std::string_view bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return CharCount(bytes);
    std::size_t count = 0;
    for (std::size_t i = 0; i < bytes.size(); i += Cp936CharLength(bytes.substr(i))) ++count;
    return count;
}

std::string_view FileCharMid(std::string_view bytes, std::size_t start, std::size_t count, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return CharMid(bytes, start, count);
    if (start == 0) start = 1;
    const std::string_view rest = bytes.substr(Cp936Offset(bytes, start - 1));
    return rest.substr(0, Cp936Offset(rest, count));
}

std::string_view FileCharLeft(std::string_view bytes, std::size_t count, TextEncoding encoding) {
    return FileCharMid(bytes, 1, count, encoding);
}

std::string_view FileCharRight(std::string_view bytes, std::size_t count, TextEncoding encoding) {
    const std::size_t total = FileCharCount(bytes, encoding);
    if (count >= total) return bytes;
    return FileCharMid(bytes, total - count + 1, count, encoding);
}

}  // namespace zelkano
