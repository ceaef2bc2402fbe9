#pragma once
// Traditional ↔ simplified Chinese, character by character, driven by the table file "F2J.txt".
//
// The file is a raw byte array over the double-byte codes of code page 936: the two bytes at
// offset 2·(c − 0x8100) are the lead and trail byte of the simplified character that the
// traditional character with code c converts to, or two spaces when c is not converted. A complete
// table has 32512 cells (65024 bytes). tools/make_f2j generates it.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zelkano {

class CharTable {
public:
    CharTable() = default;  // the empty table converts nothing
    explicit CharTable(std::string_view bytes);

    // Each character with a table entry becomes its simplified form; every other character
    // (ASCII, characters outside code page 936, characters past the end of a short table) stays.
    std::string TraditionalToSimplified(std::string_view utf8) const;
    // Each character that some cell holds becomes the character of the first such cell, so where
    // several traditional characters share one simplified form the lowest code wins.
    std::string SimplifiedToTraditional(std::string_view utf8) const;

    std::size_t MappedCount() const { return toSimplified_.size(); }

private:
    std::unordered_map<char32_t, char32_t> toSimplified_;
    std::unordered_map<char32_t, char32_t> toTraditional_;
};

// A UTF-8 text with each character that `map` holds replaced by its entry; every other character,
// and bytes that are not UTF-8, stay as they are. Both character tables convert through it.
std::string MapCharacters(std::string_view utf8, const std::unordered_map<char32_t, char32_t>& map);

// Reads the table file. A missing, unreadable or empty file gives nothing, and the caller keeps the
// table it had.
std::optional<CharTable> LoadF2JTable(const std::filesystem::path& file);

// Free-function forms of the two conversions.
std::string TraditionalToSimplified(const CharTable& table, std::string_view utf8);
std::string SimplifiedToTraditional(const CharTable& table, std::string_view utf8);

}  // namespace zelkano
