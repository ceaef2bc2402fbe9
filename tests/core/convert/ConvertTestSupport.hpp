#pragma once
// Fixture files of the converters and the bytes a converter's lines become on disk.
#include <filesystem>
#include <string>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano::testing_support {

inline std::filesystem::path ConvertData(const std::string& name) {
    return std::filesystem::path(ZELKANO_TEST_DATA) / "convert" / name;
}

// A fixture decoded to UTF-8.
inline std::string FixtureText(const std::string& name) { return DecodeText(ReadFileBytes(ConvertData(name))); }
inline LineList FixtureLines(const std::string& name) { return LineList(FixtureText(name)); }
inline std::string FixtureBytes(const std::string& name) { return ReadFileBytes(ConvertData(name)); }

// Output lines as the writer puts them on disk: code page 936, each line ended by CR LF.
inline std::string FileBytes(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    return EncodeText(text);
}

inline LineList Lines(const std::string& text) { return LineList(text); }

}  // namespace zelkano::testing_support
