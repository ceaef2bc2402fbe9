#include "core/common/TextFile.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/common/InputError.hpp"

namespace zelkano {

std::string DisplayName(const std::filesystem::path& path) { return path.string(); }

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Reads a stream to its end, straight into the string (large downloads are tens of megabytes);
// `expected` sizes the first read. A stream that grows while it is read is read to its end, up to
// kMaxInputBytes.
std::string ReadStream(std::FILE* stream, std::size_t expected, const std::string& name,
                       std::size_t maxBytes = kMaxInputBytes) {
    std::string bytes;
    std::size_t used = 0;
    bytes.resize(std::min(expected + 1, maxBytes + 1));
    while (true) {
        const std::size_t got = std::fread(bytes.data() + used, 1, bytes.size() - used, stream);
        used += got;
        if (used > maxBytes)
            throw InputError("输入超过 " + std::to_string(maxBytes >> 20) + " MB，不是这个工具能处理的文件", name, 0,
                             ErrorKind::Capacity);
        if (used < bytes.size()) break;
        bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
    }
    if (std::ferror(stream)) throw InputError("读取时出错：" + SystemReason(errno), name, 0, ErrorKind::Io);
    bytes.resize(used);
    return bytes;
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& path, std::size_t maxBytes) {
    std::error_code ec;
    if (path.empty()) throw InputError("没有选择文件");
    if (std::filesystem::is_directory(path, ec))
        throw InputError("这是一个文件夹，不是文件", DisplayName(path), 0, ErrorKind::Io);
    File file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        if (errno == ENOENT) throw InputError("文件不存在", DisplayName(path), 0, ErrorKind::Io);
        throw InputError("文件无法打开：" + SystemReason(errno), DisplayName(path), 0, ErrorKind::Io);
    }
    const auto size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    return ReadStream(file.get(), ec ? std::size_t{1} << 16 : std::max<std::size_t>(size, std::size_t{1} << 16),
                      DisplayName(path), maxBytes);
}

std::string ReadStandardInput() { return ReadStream(stdin, std::size_t{1} << 16, "标准输入"); }

LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding) {
    return LineList(DecodeInputText(ReadFileBytes(path), encoding, DisplayName(path)));
}

std::string SystemReason(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "权限不足";
        case ENOSPC:
            return "磁盘空间不足";
        case EDQUOT:
            return "超出磁盘配额";
        case EROFS:
            return "文件系统只读";
        case ENOENT:
            return "文件或文件夹不存在";
        case ENAMETOOLONG:
            return "文件名太长";
        case EIO:
            return "读写设备出错";
        default:
            return std::strerror(error);
    }
}

}  // namespace zelkano
