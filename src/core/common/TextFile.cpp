#include "core/common/TextFile.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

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

InputBytes::InputBytes(InputBytes&& other) noexcept
    : owned_(std::move(other.owned_)), mapped_(other.mapped_), size_(other.size_), mappedSize_(other.mappedSize_) {
    other.mapped_ = nullptr;
    other.size_ = other.mappedSize_ = 0;
    other.owned_.clear();
}

InputBytes& InputBytes::operator=(InputBytes&& other) noexcept {
    if (this != &other) {
        Release();
        owned_ = std::move(other.owned_);
        mapped_ = other.mapped_;
        size_ = other.size_;
        mappedSize_ = other.mappedSize_;
        other.mapped_ = nullptr;
        other.size_ = other.mappedSize_ = 0;
        other.owned_.clear();
    }
    return *this;
}

InputBytes::~InputBytes() { Release(); }

void InputBytes::Release() noexcept {
    if (mapped_ != nullptr) ::munmap(const_cast<char*>(mapped_), mappedSize_);
    mapped_ = nullptr;
    size_ = mappedSize_ = 0;
}

InputBytes InputBytes::OfFile(const std::filesystem::path& path, std::size_t maxBytes) {
    if (!path.empty()) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 &&
            static_cast<std::size_t>(status.st_size) <= maxBytes) {
            const auto size = static_cast<std::size_t>(status.st_size);
            const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
            // The mapping ends at a page boundary; the rest of the last page reads as zeros, which
            // gives the NUL after the bytes. A file that fills its last page exactly has no such
            // byte and is read into a string.
            if (size % page != 0) {
                void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
                ::close(fd);
                if (map != MAP_FAILED) {
                    InputBytes bytes;
                    bytes.mapped_ = static_cast<const char*>(map);
                    bytes.size_ = size;
                    bytes.mappedSize_ = size;
                    return bytes;
                }
                return InputBytes(ReadFileBytes(path, maxBytes));
            }
        }
        if (fd >= 0) ::close(fd);
    }
    return InputBytes(ReadFileBytes(path, maxBytes));
}

InputBytes DecodeInputBytes(InputBytes bytes, TextEncoding encoding, const std::string& file) {
    const std::string_view view = bytes.View();
    if (std::memchr(view.data(), '\0', view.size()) == nullptr && IsAscii(view)) return bytes;
    return InputBytes(DecodeInputText(std::string(view), encoding, file));
}

LineList ReadTextLines(const std::filesystem::path& path, TextEncoding encoding) {
    return LineList(DecodeInputBytes(InputBytes::OfFile(path), encoding, DisplayName(path)));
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
