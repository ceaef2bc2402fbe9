// Splitting a buffer into lines: the decoded text's LineList and the drawing's DxfLineList and
// DxfLineScanner must cut the same lines (CR LF, LF or a lone CR), and a rewrite without edits
// gives every line back with CR LF, the lines left unread by a capacity included.
#include "FuzzSupport.hpp"

#include "core/common/DxfLineList.hpp"

using namespace zelkano;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto maxLines = data.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::string input = fuzz::FileBytes(data);

    const LineList lines(input);
    const DxfLineList all(input, static_cast<std::size_t>(-1));
    fuzz::Require(all.size() == lines.size() && all.UnreadLines() == 0, "both lists count the same lines");
    DxfLineScanner scanner(input);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        fuzz::Require(lines[i] == all.At(i + 1), "both lists cut the same lines");
        fuzz::Require(scanner.Next() && scanner.Line() == lines[i], "the scanner cuts the same lines");
        fuzz::Require(lines[i].find_first_of("\r\n") == std::string_view::npos, "no line holds a line end");
    }
    fuzz::Require(!scanner.Next(), "the scanner ends with the lists");

    // A capacity below the line count leaves the rest unread; the rewrite copies it all the same.
    const DxfLineList capped(input, maxLines == 64 ? static_cast<std::size_t>(-1) : maxLines);
    fuzz::Require(capped.size() + capped.UnreadLines() == lines.size(), "read and unread lines add up");
    std::string expected;
    for (std::size_t i = 0; i < lines.size(); ++i) expected.append(lines[i]).append("\r\n");
    std::string written;
    WriteDxf(capped, {}, [&](std::string_view piece) { written.append(piece); });
    fuzz::Require(written == expected, "a rewrite without edits keeps every line");
    return 0;
}
