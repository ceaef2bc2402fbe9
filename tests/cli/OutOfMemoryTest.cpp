// A run that runs out of memory is refused like any other input: exit 1 and a message that names
// the file, never an abort or a bare "std::bad_alloc". The command runs with its address space
// capped below the size of a sparse input, so reading it is what fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempFolder.hpp"
#include "ZelkanoArgv.hpp"

namespace zelkano {
namespace {

struct CappedRun {
    int exitCode = -1;
    std::string errors;
};

CappedRun RunWithAddressSpace(rlim_t bytes, const std::vector<std::string>& args,
                              const std::filesystem::path& workDir) {
    const std::filesystem::path errors = workDir / "stderr.txt";
    const pid_t pid = ::fork();
    if (pid < 0) return {};
    if (pid == 0) {
        const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::chdir(workDir.c_str()) != 0) _exit(127);
        const rlimit limit{bytes, bytes};
        if (::setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
        ZelkanoArgv argv(args);
        ::execv(argv.Binary(), argv.Argv());
        _exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    std::ostringstream text;
    text << std::ifstream(errors).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(OutOfMemory, IsARefusalNamingTheInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the cap allows";
#else
    TempFolder dir;
    // 900 MB of holes: under the 1 GB input cap, over the 256 MB the command may map.
    std::ofstream(dir.Path() / "huge.dat").close();
    std::filesystem::resize_file(dir.Path() / "huge.dat", 900u << 20);
    const CappedRun run = RunWithAddressSpace(256u << 20, {"dat-dedupe", "huge.dat", "-o", "out.dat"}, dir.Path());
    EXPECT_EQ(run.exitCode, 1) << run.errors;
    EXPECT_EQ(run.errors, "文件“huge.dat”：内存不足，处理不了这么大的输入\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.dat"));
#endif
}

}  // namespace
}  // namespace zelkano
