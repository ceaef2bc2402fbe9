#pragma once
// Where the programs find their data files (the character table F2J.txt and the like): beside the
// running program, as in a build folder or an unpacked copy, else in the folder that installing
// the program put them into (/usr/share/zelkano for the Debian package).
#include <filesystem>
#include <string_view>

namespace zelkano {

// The folder of the running program.
std::filesystem::path ProgramFolder();

// The data file of that name beside the program if it is there, else the installed one if that
// is there, else the path beside the program (for the message that it is missing).
std::filesystem::path DataFile(std::string_view name);

}  // namespace zelkano
