#pragma once
// A DXF drawing read as text: the cadastral tools number the file's lines from 1 and find entities
// by comparing whole lines with fixed texts (a subclass marker such as "AcDbPolyline", a key of
// CASS extended data such as "DLDM"); from there they read the entity's groups by their codes
// (core/drawing/DxfGroups.hpp). A position past the last line reads as an empty line.
//
// The drawing stays in its file bytes (code page 936, or UTF-8 with --encoding utf-8): the markers,
// keys and numbers that the rules compare are ASCII, so nothing is decoded, and a tool that
// rewrites a drawing writes every line it does not change byte for byte as it was read, bytes that
// are not valid text included. Lines end at CR LF, LF or a lone CR; a rewritten drawing ends every
// line with CR LF.
//
// Drawings run to tens of millions of lines, so the list is the file's buffer plus one 32-bit
// offset per line (64-bit only for files beyond 4 GiB), not a string per line.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Encoding.hpp"

namespace zelkano {

// Walks the lines of a buffer in order without indexing them (for single-pass rewrites).
class DxfLineScanner {
public:
    explicit DxfLineScanner(std::string_view bytes) : bytes_(bytes) {}

    // Moves to the next line; false when there is none.
    bool Next();
    // The current line without its line end.
    std::string_view Line() const { return bytes_.substr(start_, length_); }
    // Byte offsets of the current line's start and of the start of the line after it.
    std::size_t Start() const { return start_; }
    std::size_t NextStart() const { return next_; }
    // True when the current line ends with CR LF (false for LF, a lone CR, or no line end).
    bool EndsWithCrLf() const { return next_ - start_ - length_ == 2; }

private:
    std::string_view bytes_;
    std::size_t start_ = 0;
    std::size_t length_ = 0;
    std::size_t next_ = 0;
    // The next LF at or after next_, remembered until the scan passes it: searching for it again
    // from every line would make a drawing with lone-CR line ends (no LF at all) quadratic.
    std::size_t nextLf_ = 0;
    bool lfKnown_ = false;
};

class DxfLineList {
public:
    DxfLineList() = default;
    // Indexes at most maxLines lines of the file's bytes; the lines after them are counted as
    // unread (a tool's capacity).
    DxfLineList(std::string bytes, std::size_t maxLines);

    // Number of lines read.
    std::size_t size() const { return count_; }
    // Lines after the capacity: counted but not read.
    std::size_t UnreadLines() const { return unread_; }

    // Line n (1-based), without its line end; 0 and positions past the last line read as empty.
    std::string_view At(std::size_t n) const {
        if (n == 0 || n > count_) return {};
        const std::size_t start = StartOf(n);
        return std::string_view(bytes_.data() + start, ContentEnd(n) - start);
    }
    // The exact whole-line comparison of every DXF rule: equal character for character, case
    // included, nothing before or after.
    bool Is(std::size_t n, std::string_view text) const { return At(n) == text; }

    const std::string& Bytes() const { return bytes_; }
    // Byte offset where line n starts; for n = size() + 1, where the unread lines (if any) start.
    std::size_t StartOf(std::size_t n) const { return wide_.empty() ? narrow_[n - 1] : wide_[n - 1]; }
    // True when line n ends with CR LF.
    bool EndsWithCrLf(std::size_t n) const { return StartOf(n + 1) - ContentEnd(n) == 2; }

private:
    std::size_t ContentEnd(std::size_t n) const;

    std::string bytes_;
    // Start of every line read plus one entry for the end of the last one.
    std::vector<std::uint32_t> narrow_;
    std::vector<std::uint64_t> wide_;
    std::size_t count_ = 0;
    std::size_t unread_ = 0;
};

// Receives the bytes of an output file in pieces (an OutputFile, a string in tests).
using ByteSink = std::function<void(std::string_view)>;

// Collects the bytes written by a rewrite that leaves long runs of lines unchanged, so that the
// sink gets pieces of a moderate size and never a copy of the whole drawing.
class DxfWriter {
public:
    explicit DxfWriter(const ByteSink& sink) : sink_(sink) {}
    ~DxfWriter() = default;
    DxfWriter(const DxfWriter&) = delete;
    DxfWriter& operator=(const DxfWriter&) = delete;

    // Bytes of the input that go out unchanged (whole lines with their CR LF ends).
    void Copy(std::string_view bytes);
    // One line with a CR LF end.
    void Line(std::string_view content);
    void Finish();

private:
    void Flush();

    const ByteSink& sink_;
    std::string pending_;
};

// One changed line of a rewrite: its 1-based number and its new text in the file's encoding.
struct DxfLineEdit {
    std::size_t line = 0;
    std::string text;
};

// Writes the drawing with some lines changed: every line, in order, followed by CR LF; unchanged
// lines byte for byte. Edits must be sorted by line and name each line at most once; edits of
// lines past the list are ignored. Lines left unread by a capacity are copied unchanged.
void WriteDxf(const DxfLineList& lines, const std::vector<DxfLineEdit>& edits, const ByteSink& sink);

// Character positions in a value as stored in the file. The rules count characters the way the
// surveyor sees them (a parcel number of 19 characters, its last 5), a Chinese character as one;
// working on the file's bytes keeps the parts of a value that a rule moves byte-exact. In code page
// 936 a lead byte 0x81-0xFE with a trail byte 0x40-0xFE (not 0x7F) is one character, every other
// byte is one character of its own.
std::size_t FileCharCount(std::string_view bytes, TextEncoding encoding);
// count characters from 1-based character position start (past the end: empty).
std::string_view FileCharMid(std::string_view bytes, std::size_t start, std::size_t count, TextEncoding encoding);
std::string_view FileCharLeft(std::string_view bytes, std::size_t count, TextEncoding encoding);
std::string_view FileCharRight(std::string_view bytes, std::size_t count, TextEncoding encoding);

}  // namespace zelkano
