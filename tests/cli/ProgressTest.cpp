// --progress draws its line on a terminal: the command runs under a pseudo-terminal here, on a
// million-line file, as a surveyor would run it.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "TempFolder.hpp"
#include "ZelkanoArgv.hpp"

namespace zelkano {
namespace {

struct TerminalRun {
    int exitCode = -1;
    std::string screen;  // what the terminal showed: standard output and standard error together
};

TerminalRun RunOnTerminal(const std::vector<std::string>& args, const std::filesystem::path& workDir) {
    TerminalRun run;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
    if (pid < 0) return run;
    if (pid == 0) {
        if (::chdir(workDir.c_str()) != 0) _exit(127);
        ::setenv("ZELKANO_PROGRESS_AFTER_MS", "0", 1);
        ZelkanoArgv argv(args);
        ::execv(argv.Binary(), argv.Argv());
        _exit(127);
    }
    char buffer[4096];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        run.screen.append(buffer, static_cast<std::size_t>(n));
    ::close(master);
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(Progress, ShowsAProgressLineOnATerminalForAMillionLines) {
    TempFolder dir;
    {
        std::ofstream in(dir.Path() / "points.txt", std::ios::binary);
        for (int i = 0; i < 1'000'000; ++i) in << 'P' << i << ",30.1,105.2\r\n";
    }
    const TerminalRun run = RunOnTerminal({"--progress", "gauss-file", "points.txt", "-o", "out.dat"}, dir.Path());
    EXPECT_EQ(run.exitCode, 0) << run.screen;
    EXPECT_NE(run.screen.find("计算 50%"), std::string::npos) << run.screen.substr(0, 400);
    EXPECT_NE(run.screen.find("共计算 1000000 个点"), std::string::npos);

    // Without --progress the terminal shows the closing message only.
    const TerminalRun quiet = RunOnTerminal({"gauss-file", "points.txt", "-o", "out2.dat"}, dir.Path());
    EXPECT_EQ(quiet.screen.find('%'), std::string::npos);
}

}  // namespace
}  // namespace zelkano
