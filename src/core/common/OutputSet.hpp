#pragma once
// The files that one run of a tool writes, committed together. Each file is staged in a temporary
// file beside its target; Commit renames them all, and when a rename fails it puts back the files
// it had already replaced, so after a run either every output is new or every one is as it was.
//
// An output may never be one of the tool's inputs: writing the DAT file over the raw GSI download
// it came from would destroy the field data. The set is told the inputs and refuses such a target,
// also when it is reached through another path or a link, before anything is written.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/common/Encoding.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/ToolResult.hpp"

namespace zelkano {

class OutputSet {
public:
    OutputSet(TextEncoding encoding, std::vector<std::filesystem::path> inputs);
    ~OutputSet();
    OutputSet(const OutputSet&) = delete;
    OutputSet& operator=(const OutputSet&) = delete;

    // A text file to fill line by line (UTF-8 in, the set's encoding out, CR LF line ends).
    TextFileWriter& Add(const std::filesystem::path& target, WriteMode mode = WriteMode::Replace);
    // A whole text file at once.
    void AddLines(const std::filesystem::path& target, const std::vector<std::string>& lines,
                  WriteMode mode = WriteMode::Replace);
    // The fixed-name files of a result, into a folder.
    void AddReports(const std::filesystem::path& folder, const std::vector<NamedOutput>& reports);

    // Writes every file or none. Throws InputError (kind Io) when a file cannot be written.
    void Commit();

private:
    void RefuseClash(const std::filesystem::path& target) const;

    TextEncoding encoding_;
    std::vector<std::filesystem::path> inputs_;
    std::vector<std::unique_ptr<TextFileWriter>> files_;
};

}  // namespace zelkano
