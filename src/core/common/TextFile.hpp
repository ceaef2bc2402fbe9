#pragma once
// Reading input files whole: raw bytes (for rewrites that must keep every unchanged byte) or
// decoded text split into lines.
#include <filesystem>
#include <string>

#include "core/common/Encoding.hpp"
#include "core/common/LineList.hpp"

namespace zelkano {

// The file's bytes. Throws InputError when it cannot be read (missing, a folder, no permission).
std::string ReadFileBytes(const std::filesystem::path& path);

// The file decoded to UTF-8 and split into lines.
LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Cp936);

// The name of a file as messages show it.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace zelkano
