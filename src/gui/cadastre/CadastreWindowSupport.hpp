#pragma once
// What the windows of the cadastral point and line file tools share: where an output goes when the
// save dialog is cancelled or given a bare name, and reading an input file for the core.
#include <QString>

#include <filesystem>
#include <string>

namespace zelkano::gui {

// The chosen save name, or the proposal when the dialog was cancelled. A name without a folder
// (the proposals are bare names such as "lab文件重复点") goes into the output folder.
inline std::filesystem::path OutputPath(const QString& chosen, const std::string& proposal, const QString& folder) {
    std::filesystem::path path =
        chosen.isEmpty() ? std::filesystem::path(proposal) : std::filesystem::path(chosen.toStdString());
    if (!path.has_parent_path()) path = std::filesystem::path(folder.toStdString()) / path;
    return path;
}

}  // namespace zelkano::gui
