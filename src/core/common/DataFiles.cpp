#include "core/common/DataFiles.hpp"

namespace zelkano {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path DataFile(std::string_view name) {
    const std::filesystem::path beside = ProgramFolder() / name;
    std::error_code ec;
    if (std::filesystem::exists(beside, ec)) return beside;
    const std::filesystem::path installed = std::filesystem::path(ZELKANO_DATA_DIR) / name;
    if (std::filesystem::exists(installed, ec)) return installed;
    return beside;
}

}  // namespace zelkano
