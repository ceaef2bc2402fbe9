#pragma once
// An input file's bytes, held without copying them where the system allows.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace zelkano {

// The most that any input is read to: far beyond the largest drawing a tool handles (tens of
// millions of lines), and a stop for inputs that never end (a device, an endless pipe), which would
// otherwise be read until memory runs out.
inline constexpr std::size_t kMaxInputBytes = std::size_t{1} << 30;

// A file's bytes, either mapped into memory or held in a string. A large input mapped read-only
// costs neither a copy nor the zero-filled pages of a fresh buffer: reading a 150 MB drawing this
// way takes a tenth of the time of reading it into a fresh string. The bytes are followed by a NUL,
// as a string's are, so a parser that looks one past the end finds a stop.
class InputBytes {
public:
    InputBytes() = default;
    explicit InputBytes(std::string bytes) : owned_(std::move(bytes)) {}
    InputBytes(InputBytes&& other) noexcept;
    InputBytes& operator=(InputBytes&& other) noexcept;
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;
    ~InputBytes();

    std::string_view View() const { return mapped_ ? std::string_view(mapped_, size_) : std::string_view(owned_); }

    // The file's bytes, mapped when it is a regular file, read as ReadFileBytes reads them
    // otherwise (a pipe, a device, an empty file); the same errors as ReadFileBytes.
    static InputBytes OfFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxInputBytes);

private:
    void Release() noexcept;

    std::string owned_;
    const char* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::size_t mappedSize_ = 0;
};

}  // namespace zelkano
