#pragma once
// The argument vector of a run of the zelkano binary under test: the binary, then the arguments.
#include <string>
#include <vector>

namespace zelkano {

struct ZelkanoArgv {
    explicit ZelkanoArgv(const std::vector<std::string>& args) : strings(args) {
        strings.insert(strings.begin(), ZELKANO_BINARY);
        for (auto& s : strings) pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
    const char* Binary() const { return strings.front().c_str(); }
    char* const* Argv() { return pointers.data(); }

    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

}  // namespace zelkano
