#pragma once
// A drawing a command rewrites: a file of the run's outputs (committed with them), or standard
// output ("-"), written only once every file is committed, so that a refused run prints nothing.
#include <iostream>
#include <string>
#include <string_view>

#include "cli/CliSupport.hpp"
#include "core/common/DxfLineList.hpp"

namespace zelkano::cli {

class DrawingOutput {
public:
    DrawingOutput(const std::string& path, RunOutputs& outputs) {
        if (path != "-") file_ = &outputs.Files().Add(path).Raw();
        sink_ = [this](std::string_view bytes) {
            if (file_)
                file_->Write(bytes);
            else
                pending_.append(bytes);
        };
    }
    DrawingOutput(const DrawingOutput&) = delete;
    DrawingOutput& operator=(const DrawingOutput&) = delete;

    const ByteSink& Sink() const { return sink_; }
    bool ToStandardOutput() const { return file_ == nullptr; }
    void WriteStandardOutput() {
        if (file_) return;
        std::cout.write(pending_.data(), static_cast<std::streamsize>(pending_.size()));
        std::cout.flush();
    }

private:
    OutputFile* file_ = nullptr;
    std::string pending_;
    ByteSink sink_;
};

}  // namespace zelkano::cli
