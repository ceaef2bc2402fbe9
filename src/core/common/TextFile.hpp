#pragma once
// Reading input files whole: raw bytes (for rewrites that must keep every unchanged byte) or
// decoded text split into lines.
#include <filesystem>
#include <string>
#include <string_view>

#include "core/common/Encoding.hpp"
#include "core/common/InputBytes.hpp"
#include "core/common/LineList.hpp"

namespace zelkano {

// The file's bytes. Throws InputError when it cannot be read (missing, a folder, no permission) or
// is larger than kMaxInputBytes.
std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes = kMaxInputBytes);
// Standard input's bytes, with the same limit.
std::string ReadStandardInput();

// The bytes as UTF-8 text: the checks and decoding of DecodeInputText, but text that needs no
// decoding (ASCII) keeps its bytes as they are, mapped or not.
InputBytes DecodeInputBytes(InputBytes bytes, TextEncoding encoding, const std::string& file);

// The file decoded to UTF-8 (bytes that are not valid text are refused) and split into lines.
LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding = TextEncoding::Cp936);

// The reason of a failed system call (errno) in the words a message gives it: "权限不足",
// "磁盘空间不足" …, the system's own text for the rare others.
std::string SystemReason(int error);

// The name of a file as messages show it.
std::string DisplayName(const std::filesystem::path& path);

}  // namespace zelkano
