#include "core/common/OutputSet.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace fs = std::filesystem;
namespace {

bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    // A target that does not exist yet can still be named twice in one run.
    return fs::weakly_canonical(fs::absolute(a, ec), ec) == fs::weakly_canonical(fs::absolute(b, ec), ec);
}

// The old content of a target that is about to be replaced, kept under a hidden name beside it
// until every output has been renamed into place.
class Backup {
public:
    explicit Backup(const fs::path& target) : target_(target) {
        std::error_code ec;
        const fs::file_status status = fs::status(target_, ec);
        // A device or a pipe is written directly and has nothing to put back.
        replaceable_ = !fs::exists(status) || fs::is_regular_file(status);
        if (!fs::exists(status) || !replaceable_) return;
        std::string pattern = TemporaryFilePattern(target_);
        pattern.insert(pattern.size() - 6, "old-");
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0)
            throw InputError(std::string("无法备份原文件：") + std::strerror(errno), DisplayName(target_), 0,
                             ErrorKind::Io);
        ::close(fd);
        ::unlink(pattern.c_str());
        // A hard link keeps the old file whole without copying it; where links are not allowed a
        // copy does the same.
        if (::link(target_.c_str(), pattern.c_str()) != 0 &&
            !fs::copy_file(target_, pattern, fs::copy_options::overwrite_existing, ec))
            throw InputError("无法备份原文件", DisplayName(target_), 0, ErrorKind::Io);
        saved_ = pattern;
    }

    // Puts the old file back (or removes the new one when there was none).
    void Restore() noexcept {
        std::error_code ec;
        if (!replaceable_) return;
        if (saved_.empty()) {
            fs::remove(target_, ec);
        } else {
            fs::rename(saved_, target_, ec);
            saved_.clear();
        }
    }

    void Drop() noexcept {
        std::error_code ec;
        if (!saved_.empty()) fs::remove(saved_, ec);
        saved_.clear();
    }

private:
    fs::path target_;
    fs::path saved_;
    bool replaceable_ = true;
};

// Refuses (InputError, kind Usage) a target that is one of the inputs, compared as files on disk:
// the same path, another spelling of it, or a link to it.
void RefuseOutputOverInput(const fs::path& target, const std::vector<fs::path>& inputs) {
    for (const auto& input : inputs)
        if (!input.empty() && SameFile(target, input))
            throw InputError("输出文件就是输入文件，写出会覆盖原始数据；请另选输出文件", DisplayName(target), 0,
                             ErrorKind::Usage);
}

}  // namespace

OutputSet::OutputSet(TextEncoding encoding, std::vector<fs::path> inputs)
    : encoding_(encoding), inputs_(std::move(inputs)) {}

OutputSet::~OutputSet() = default;

void OutputSet::RefuseClash(const fs::path& target) const {
    RefuseOutputOverInput(target, inputs_);
    for (const auto& file : files_)
        if (SameFile(target, file->Target()))
            throw InputError("同一个文件被指定为两个输出", DisplayName(target), 0, ErrorKind::Usage);
}

TextFileWriter& OutputSet::Add(const fs::path& target, WriteMode mode) {
    RefuseClash(target);
    files_.push_back(std::make_unique<TextFileWriter>(target, encoding_, mode));
    return *files_.back();
}

void OutputSet::AddLines(const fs::path& target, const std::vector<std::string>& lines, WriteMode mode) {
    TextFileWriter& writer = Add(target, mode);
    for (const auto& line : lines) writer.WriteLine(line);
}

void OutputSet::AddReports(const fs::path& folder, const std::vector<NamedOutput>& reports) {
    for (const auto& report : reports) AddLines(folder / report.name, report.lines);
}

void OutputSet::Commit() {
    for (auto& file : files_) file->Stage();
    std::vector<Backup> backups;
    backups.reserve(files_.size());
    std::size_t published = 0;
    try {
        for (auto& file : files_) {
            backups.emplace_back(file->PublishedFile());
            file->Publish();
            ++published;
        }
    } catch (...) {
        // The file whose rename failed still has its old content; restore the ones before it.
        for (std::size_t i = 0; i < published; ++i) backups[i].Restore();
        for (auto& backup : backups) backup.Drop();
        throw;
    }
    for (auto& backup : backups) backup.Drop();
}

}  // namespace zelkano
