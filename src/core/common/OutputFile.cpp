#include "core/common/OutputFile.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kBufferSize = 1 << 20;

mode_t DefaultFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// ---- temporary files removed when the run is interrupted

// The temporary files this process has open, in fixed slots that a signal handler can read
// without allocating.
constexpr std::size_t kTemporarySlots = 64;
constexpr std::size_t kTemporaryPathMax = 4096;
char temporaries[kTemporarySlots][kTemporaryPathMax];
std::atomic<bool> slotUsed[kTemporarySlots];

int RegisterTemporary(const std::string& path) {
    if (path.size() >= kTemporaryPathMax) return -1;
    for (std::size_t i = 0; i < kTemporarySlots; ++i) {
        bool expected = false;
        if (slotUsed[i].compare_exchange_strong(expected, true)) {
            std::memcpy(temporaries[i], path.c_str(), path.size() + 1);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void UnregisterTemporary(int slot) {
    if (slot >= 0) slotUsed[slot] = false;
}

extern "C" void RemoveTemporariesAndStop(int signal) {
    for (std::size_t i = 0; i < kTemporarySlots; ++i)
        if (slotUsed[i]) ::unlink(temporaries[i]);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// "<.name>.zelkano-<pid>-": the prefix of this process's temporary files, so that a later run can
// tell a file left by a process that no longer exists (killed outright) from one still being
// written.
std::string TemporaryPrefix(const fs::path& target) {
    std::string name = ".";
    name.append(target.filename().string()).append(".zelkano-").append(std::to_string(::getpid())).append("-");
    return name;
}

// The process id in a temporary file's name, or 0 when the name is not one of ours.
pid_t OwnerOfTemporary(const std::string& name) {
    if (name.empty() || name[0] != '.') return 0;
    const std::size_t at = name.rfind(".zelkano-");
    if (at == std::string::npos) return 0;
    std::size_t i = at + 9;
    pid_t pid = 0;
    for (; i < name.size() && name[i] >= '0' && name[i] <= '9'; ++i) pid = pid * 10 + (name[i] - '0');
    return i < name.size() && name[i] == '-' ? pid : 0;
}

// Temporary files of runs that were killed before they could clean up.
void RemoveStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const pid_t owner = OwnerOfTemporary(it->path().filename().string());
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// A link given as the output is written through: the file it points to is replaced (atomically,
// beside itself), and the link stays a link.
fs::path ThroughLinks(fs::path target) {
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(target, ec); ++hops) {
        const fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

}  // namespace

void InstallInterruptCleanup() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, RemoveTemporariesAndStop);
}

std::string TemporaryFilePattern(const fs::path& target) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    return (folder / (TemporaryPrefix(target) + "XXXXXX")).string();
}

OutputFile::OutputFile(fs::path target, WriteMode mode) : target_(std::move(target)) {
    if (target_.empty()) throw InputError("没有指定输出文件", {}, 0, ErrorKind::Usage);
    std::error_code ec;
    if (fs::is_directory(target_, ec))
        throw InputError("输出位置是一个文件夹，不是文件", DisplayName(target_), 0, ErrorKind::Usage);
    const fs::path file = ThroughLinks(target_);
    struct stat info {};
    const bool exists = ::stat(file.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        // A device or a pipe (/dev/null, a FIFO that another program reads) is written to
        // directly: it cannot be replaced by a renamed file.
        fd_ = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd_ < 0) throw InputError("无法写入：" + SystemReason(errno), DisplayName(target_), 0, ErrorKind::Io);
        direct_ = true;
        buffer_.reserve(kBufferSize);
        return;
    }
    if (exists && (info.st_mode & 0222) == 0)
        throw InputError("输出文件是只读的，未改动；请另选文件或先取消只读", DisplayName(target_), 0, ErrorKind::Io);
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    RemoveStaleTemporaries(folder);
    std::string pattern = TemporaryFilePattern(file);
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0)
        throw InputError("无法在输出文件夹中写文件：" + SystemReason(errno), DisplayName(target_), 0, ErrorKind::Io);
    temp_ = pattern;
    slot_ = RegisterTemporary(temp_.string());
    publishAs_ = file;
    // A replaced file keeps its permissions; a new one gets the usual ones.
    ::fchmod(fd_, exists ? (info.st_mode & 07777) : DefaultFileMode());
    buffer_.reserve(kBufferSize);
    if (mode == WriteMode::Append && exists) {
        try {
            Write(ReadFileBytes(file));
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
    UnregisterTemporary(slot_);
    slot_ = -1;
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
            throw InputError("写文件失败：" + SystemReason(errno), DisplayName(target_), 0, ErrorKind::Io);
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
        throw InputError("写文件失败：" + SystemReason(errno), DisplayName(target_), 0, ErrorKind::Io);
    }
    fd_ = -1;
}

void OutputFile::Publish() {
    if (fd_ >= 0) throw std::logic_error("OutputFile published before staging");
    if (direct_) return;
    if (std::rename(temp_.c_str(), publishAs_.c_str()) != 0)
        throw InputError("无法写入输出文件：" + SystemReason(errno), DisplayName(target_), 0, ErrorKind::Io);
    temp_.clear();
    UnregisterTemporary(slot_);
    slot_ = -1;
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

void WriteTextLines(const std::filesystem::path& target, const std::vector<std::string>& lines, TextEncoding encoding,
                    WriteMode mode) {
    TextFileWriter writer(target, encoding, mode);
    for (const auto& line : lines) writer.WriteLine(line);
    writer.Commit();
}

}  // namespace zelkano
