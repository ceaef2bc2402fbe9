#pragma once
// Line-oriented batch work on plain text files (survey exports, point files, name lists): picking
// lines by position, replacing a character or whole lines, traditional ↔ simplified conversion by
// a pair table, checking village and group names against the county's standard list, and pulling
// the map-sheet field out of every survey form of a folder.
//
// Every operation takes the whole input, already decoded, and returns the lines to write; no input
// is ever changed in place. Line numbers are 1-based.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

// The most lines that the extraction and replacement operations read; the rest is left unread
// with a warning. A range may span at most this many lines.
inline constexpr std::size_t kTextBatchLineCapacity = 1000000;
// The conversion reads at most this many lines.
inline constexpr std::size_t kConversionLineCapacity = 10000;
// The pair table holds at most this many pairs.
inline constexpr std::size_t kPairTableCapacity = 3145;
// The village-name check: names to check, standard names, names reported.
inline constexpr std::size_t kVillageNameCapacity = 10000000;
inline constexpr std::size_t kStandardNameCapacity = 1000000;
inline constexpr std::size_t kReportedNameCapacity = 1000000;
// The sheet-field extraction handles at most this many files of a folder.
inline constexpr std::size_t kSheetFieldFileCapacity = 1000000;

// The first lines of a file, decoded strictly like every input, and the number of lines after them,
// which are counted but neither kept nor decoded: the operations that stop at a capacity need not
// hold a file many times larger than what they read.
struct FirstLines {
    LineList lines;
    std::size_t linesLeft = 0;
};
// Throws InputError for a file that cannot be read and for bytes that are not text in the
// encoding (within the lines kept).
FirstLines ReadFirstLines(const std::filesystem::path& path, TextEncoding encoding, std::size_t maxLines);

// Which lines to extract.
struct LineSelection {
    enum class Kind {
        Odd,       // "提取奇数行": 1, 3, 5 …
        Even,      // "提取偶数行": 2, 4, 6 …
        Interval,  // "从第 start 行起每隔 gap 行": start, start + gap + 1, …
        Range,     // "将第 from 行至第 to 行": from … to; lines past the end are empty lines
    };
    Kind kind = Kind::Odd;
    std::int64_t start = 1, gap = 1;  // Interval
    std::int64_t from = 1, to = 1;    // Range
};

// A typed line number or gap as the operations use it: the nearest whole number. Refuses
// (InputError naming the box) a value that is not finite or beyond any file's size.
std::int64_t WholeLineNumber(double value, const std::string& field);

// The selected lines and the window's message ("奇数行成功提取完毕！", "偶数行成功提取完毕！",
// "自定义提取完毕!"). Refuses a start or first line below 1, a negative gap, and a range of more
// than kTextBatchLineCapacity lines (InputError). Reads at most kTextBatchLineCapacity
// lines; a range that reaches past them gives empty lines there, as past the end of the file.
// linesLeft: lines of the file past `lines` that the caller did not read (ReadFirstLines).
ToolResult ExtractLines(const LineList& lines, const LineSelection& selection, const std::string& file,
                        std::size_t linesLeft = 0);

// Every occurrence of the one character `from` replaced by `with` (an empty `with` deletes it).
// Refuses a `from` that is not exactly one character, and line breaks in either text.
// Message "提取完毕！请检查！".
ToolResult ReplaceCharacter(const LineList& lines, std::string_view from, std::string_view with,
                            const std::string& file, std::size_t linesLeft = 0);

// Every line equal to `line` as a whole (case-sensitive, blanks count) replaced by `with`.
// Message "替换完毕！共替换 N 行，请检查！".
ToolResult ReplaceWholeLines(const LineList& lines, std::string_view line, std::string_view with,
                             const std::string& file, std::size_t linesLeft = 0);

// The traditional ↔ simplified pair table "FJZH.txt": records of two items, the simplified
// character first, then the traditional one it stands for. Items are separated by commas or line
// ends; blanks around an item and double quotes enclosing it are removed (a quoted item may hold a
// comma). `make_f2j --pairs` (tools/make_f2j.cpp) generates the table that ships with the program.
class PairTable {
public:
    // Refuses (InputError naming the file and the line) a table without pairs, an item that is not
    // exactly one character, a record without its second item, an unclosed quote and more than
    // kPairTableCapacity pairs.
    static PairTable Parse(std::string_view text, const std::string& file);

    std::size_t size() const { return pairs_; }
    // Each character that is the traditional item of a pair becomes that pair's simplified item;
    // where a character is listed twice the later pair wins.
    std::string ToSimplified(std::string_view utf8) const;
    // Each character that is the simplified item of a pair becomes that pair's traditional item;
    // where several pairs share the simplified item the first one wins.
    std::string ToTraditional(std::string_view utf8) const;

private:
    std::size_t pairs_ = 0;
    std::unordered_map<char32_t, char32_t> toSimplified_, toTraditional_;
};

// Converts each line through the table ("繁转简" / "简转繁"); reads at most kConversionLineCapacity
// lines. Message "转换完毕！".
ToolResult ConvertLines(const LineList& lines, const PairTable& table, bool toSimplified, const std::string& file,
                        std::size_t linesLeft = 0);

// "面积表村组名查错": every line of `names` that is not exactly a line of `standard`, in the order of
// `names`, as often as it occurs. Message "处理完毕！共查出错误权属单位名 N 个，请检查提取文件！".
ToolResult CheckVillageNames(const LineList& names, const LineList& standard, const std::string& namesFile,
                             const std::string& standardFile);

// One survey form of the folder: its file name and its whole text (line ends kept).
struct NamedText {
    std::string name;
    std::string text;
};

// The fixed name of the sheet-field list.
inline constexpr const char* kSheetFieldFile = "tuhao.TXT";

// The ".txt" files of a folder (extension in any case; hidden files and folders left out) in the
// code-point order of their names. Refuses a folder that cannot be read (InputError, kind Io).
std::vector<std::filesystem::path> SheetFieldFiles(const std::filesystem::path& folder);

// "批量提取": for each form, the first 19 characters of its name followed by the text between the
// label "图    号" (图, four blanks, 号) and the label "调查表号", less the two characters before the
// latter. A form without both labels in that order gives its name alone and a warning naming it.
// The list goes into the report kSheetFieldFile. Message "共处理文件 N 个，请检查处理后的结果。".
// formsLeftOut: the forms of the folder past kSheetFieldFileCapacity that the caller did not read
// (a warning, and the flag of input left unread).
ToolResult ExtractSheetFields(const std::vector<NamedText>& forms, std::size_t formsLeftOut = 0);

}  // namespace zelkano
