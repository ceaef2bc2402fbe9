#include "core/common/OutputFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

constexpr std::size_t kBufferSize = 1 << 20;

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::filesystem::path target, WriteMode mode) : target_(std::move(target)) {
    if (target_.empty()) throw InputError("没有指定输出文件");
    std::error_code ec;
    if (std::filesystem::is_directory(target_, ec))
        throw InputError("输出位置是一个文件夹，不是文件", DisplayName(target_));
    auto folder = target_.parent_path();
    if (folder.empty()) folder = ".";
    std::string tempName = target_.filename().string();
    tempName.insert(tempName.begin(), '.');
    tempName += ".zelkano-XXXXXX";
    std::string pattern = (folder / tempName).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0)
        throw InputError(std::string("无法在输出文件夹中写文件：") + std::strerror(errno), DisplayName(target_), 0,
                         ErrorKind::Io);
    temp_ = pattern;
    ::fchmod(fd_, DefaultFileMode());
    buffer_.reserve(kBufferSize);
    if (mode == WriteMode::Append && std::filesystem::exists(target_, ec)) {
        try {
            Write(ReadFileBytes(target_));
        } catch (...) {
            Discard();
            throw;
        }
    }
}

OutputFile::~OutputFile() { Discard(); }

void OutputFile::Discard() noexcept {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temp_, ec);
        temp_.clear();
    }
}

void OutputFile::Write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize) Flush();
    if (bytes.size() > kBufferSize) {
        buffer_.append(bytes);
        Flush();
        return;
    }
    buffer_.append(bytes);
}

void OutputFile::Flush() {
    const char* data = buffer_.data();
    std::size_t left = buffer_.size();
    while (left > 0) {
        const ssize_t n = ::write(fd_, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw InputError(std::string("写文件失败：") + std::strerror(errno), DisplayName(target_), 0,
                             ErrorKind::Io);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void OutputFile::Commit() {
    Stage();
    Publish();
}

void OutputFile::Stage() {
    if (fd_ < 0) throw std::logic_error("OutputFile staged twice");
    Flush();
    if (::close(fd_) != 0) {
        fd_ = -1;
        throw InputError(std::string("写文件失败：") + std::strerror(errno), DisplayName(target_), 0, ErrorKind::Io);
    }
    fd_ = -1;
}

void OutputFile::Publish() {
    if (fd_ >= 0 || temp_.empty()) throw std::logic_error("OutputFile published before staging");
    if (std::rename(temp_.c_str(), target_.c_str()) != 0)
        throw InputError(std::string("无法写入输出文件：") + std::strerror(errno), DisplayName(target_), 0,
                         ErrorKind::Io);
    temp_.clear();
}

TextFileWriter::TextFileWriter(std::filesystem::path target, TextEncoding encoding, WriteMode mode)
    : file_(std::move(target), mode), encoding_(encoding) {}

void TextFileWriter::WriteLine(std::string_view utf8) {
    pending_.append(utf8);
    pending_.append("\r\n");
    if (pending_.size() >= kBufferSize) FlushPending();
}

void TextFileWriter::WriteText(std::string_view utf8) {
    pending_.append(utf8);
    if (pending_.size() >= kBufferSize) FlushPending();
}

// Pieces are appended whole, so a chunk never splits a character.
void TextFileWriter::FlushPending() {
    if (encoding_ == TextEncoding::Utf8 || IsAscii(pending_))
        file_.Write(pending_);  // the same bytes in either encoding: no copy
    else
        file_.Write(EncodeText(pending_, encoding_, DisplayName(file_.Target())));
    pending_.clear();
}

void TextFileWriter::Commit() {
    Stage();
    Publish();
}

void TextFileWriter::Stage() {
    FlushPending();
    file_.Stage();
}

void WriteTextLines(const std::filesystem::path& target, const std::vector<std::string>& lines,
                    TextEncoding encoding, WriteMode mode) {
    TextFileWriter writer(target, encoding, mode);
    for (const auto& line : lines) writer.WriteLine(line);
    writer.Commit();
}

}  // namespace zelkano
