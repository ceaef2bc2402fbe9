#include "core/common/TextFile.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "core/common/InputError.hpp"

namespace zelkano {

std::string DisplayName(const std::filesystem::path& path) { return path.string(); }

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.empty()) throw InputError("没有选择文件");
    if (std::filesystem::is_directory(path, ec)) throw InputError("这是一个文件夹，不是文件", DisplayName(path));
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) throw InputError("文件不存在", DisplayName(path));
        throw InputError("文件无法打开", DisplayName(path));
    }
    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    std::size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) bytes.append(chunk, got);
    if (std::ferror(file.get())) throw InputError("读取文件时出错", DisplayName(path));
    return bytes;
}

LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding) {
    return LineList(DecodeOwnedText(ReadFileBytes(path), encoding));
}

}  // namespace zelkano
