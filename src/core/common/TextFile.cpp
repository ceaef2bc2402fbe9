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
    // Read straight into the string (large downloads are tens of megabytes); a file that grows
    // while it is read is read to its end.
    std::string bytes;
    const auto size = std::filesystem::file_size(path, ec);
    std::size_t used = 0;
    bytes.resize(ec ? std::size_t{1} << 16 : static_cast<std::size_t>(size) + 1);
    while (true) {
        const std::size_t got = std::fread(bytes.data() + used, 1, bytes.size() - used, file.get());
        used += got;
        if (used < bytes.size()) break;
        bytes.resize(bytes.size() * 2);
    }
    if (std::ferror(file.get())) throw InputError("读取文件时出错", DisplayName(path));
    bytes.resize(used);
    return bytes;
}

LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding) {
    return LineList(DecodeOwnedText(ReadFileBytes(path), encoding));
}

}  // namespace zelkano
