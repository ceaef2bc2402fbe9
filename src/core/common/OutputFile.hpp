#pragma once
// Every output file is written through OutputFile: the bytes go to a temporary file beside the
// target, and only Commit() renames it over the target. A link is written through to its file; a
// device or a pipe is written directly; a read-only file is refused. A tool commits after its whole operation
// has succeeded, so a failure (bad input found late, a full disk, an unmappable character) leaves
// neither a partial file nor a changed one. Appending tools copy the old content into the
// temporary file first.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Encoding.hpp"

namespace zelkano {

enum class WriteMode { Replace, Append };

class OutputFile {
public:
    explicit OutputFile(std::filesystem::path target, WriteMode mode = WriteMode::Replace);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view bytes);
    // Flushes, closes and renames the temporary file over the target. Throws InputError on failure.
    void Commit();
    // The two halves of Commit, for OutputSet, which stages every file before it renames any:
    // Stage writes the last bytes and closes the temporary file, Publish renames it.
    void Stage();
    void Publish();
    const std::filesystem::path& Target() const { return target_; }
    // The file that Publish replaces: the target, or the file a link given as target points to.
    const std::filesystem::path& PublishedFile() const { return direct_ ? target_ : publishAs_; }

private:
    void Flush();
    void Discard() noexcept;

    std::filesystem::path target_;
    std::filesystem::path publishAs_;
    std::filesystem::path temp_;
    int fd_ = -1;
    int slot_ = -1;        // registration for the removal on interruption
    bool direct_ = false;  // a device or pipe, written to directly
    std::string buffer_;
};

// Removes the temporary files of the runs in progress when the program is interrupted (Ctrl+C,
// SIGTERM, SIGHUP), then lets the signal end it. A run killed outright (SIGKILL) leaves its
// temporary file behind; the next output written into that folder removes it.
void InstallInterruptCleanup();

// "<folder>/.<name>.zelkano-<pid>-XXXXXX": the mkstemp pattern of a temporary file beside target.
std::string TemporaryFilePattern(const std::filesystem::path& target);

// Text lines for a file: UTF-8 in, code page 936 (or UTF-8) out, each line ended by CR LF.
class TextFileWriter {
public:
    TextFileWriter(std::filesystem::path target, TextEncoding encoding, WriteMode mode = WriteMode::Replace);

    void WriteLine(std::string_view utf8);
    // Text without a line end (for writers that control the line ends themselves).
    void WriteText(std::string_view utf8);
    void Commit();
    void Stage();
    void Publish() { file_.Publish(); }
    const std::filesystem::path& Target() const { return file_.Target(); }
    const std::filesystem::path& PublishedFile() const { return file_.PublishedFile(); }
    // The file itself, for bytes that are already encoded (a drawing rewritten byte for byte).
    OutputFile& Raw() {
        FlushPending();
        return file_;
    }

private:
    void FlushPending();

    OutputFile file_;
    TextEncoding encoding_;
    std::string pending_;  // UTF-8 not yet encoded; encoded in large chunks for speed
};

// Writes whole lines to a file in one go (replace or append).
void WriteTextLines(const std::filesystem::path& target, const std::vector<std::string>& lines, TextEncoding encoding,
                    WriteMode mode = WriteMode::Replace);

}  // namespace zelkano
