// Runs every command-line case under data/cli/ through the real zelkano binary.
//
// A case is a folder:
//   args        the arguments, one per line (UTF-8)
//   stdin       optional: fed to standard input
//   exit        optional: the expected exit code (default 0)
//   stdout      optional: the expected standard output, exactly
//   stdout-has  optional: lines that standard output must contain
//   stderr      optional: lines that standard error must contain
//   in/         optional: files copied into the working folder before the run
//   expected/   optional: files that must exist afterwards with exactly these bytes
//   absent      optional: names of files that must not exist afterwards (one a line)
//   folders     optional: names of folders that must exist afterwards (one a line)
// The command runs in a fresh temporary folder, so file arguments are relative names.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../core/TempFolder.hpp"
#include "ZelkanoArgv.hpp"

namespace fs = std::filesystem;

namespace zelkano {
namespace {

std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> LinesOfFile(const fs::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(Slurp(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> OptionalLines(const fs::path& path) {
    return fs::exists(path) ? LinesOfFile(path) : std::vector<std::string>{};
}

struct RunResult {
    int exitCode = -1;
    std::string out, err;
};

RunResult RunZelkano(const std::vector<std::string>& args, const fs::path& workDir, const fs::path& stdinFile) {
    const fs::path outFile = workDir / ".stdout", errFile = workDir / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinFile.empty() ? "/dev/null" : stdinFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ZelkanoArgv argv(args);
    // Records that a command keeps between runs (the last renaming) go into the case's own folder.
    ::setenv("XDG_STATE_HOME", (workDir / ".state").c_str(), 1);
    const fs::path previous = fs::current_path();
    fs::current_path(workDir);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv.Binary(), &actions, nullptr, argv.Argv(), environ);
    fs::current_path(previous);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = Slurp(outFile);
    result.err = Slurp(errFile);
    fs::remove(outFile);
    fs::remove(errFile);
    return result;
}

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    const fs::path root = fs::path(ZELKANO_TEST_DATA) / "cli";
    if (!fs::exists(root)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().filename() == "args")
            names.push_back(fs::relative(entry.path().parent_path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
}

class GoldenCase : public testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, MatchesItsExpectedOutputs) {
    const fs::path dir = fs::path(ZELKANO_TEST_DATA) / "cli" / GetParam();
    TempFolder work;
    if (fs::exists(dir / "in")) fs::copy(dir / "in", work.Path(), fs::copy_options::recursive);

    const RunResult run =
        RunZelkano(LinesOfFile(dir / "args"), work.Path(), fs::exists(dir / "stdin") ? dir / "stdin" : fs::path());

    const int expectedExit = fs::exists(dir / "exit") ? std::stoi(Slurp(dir / "exit")) : 0;
    EXPECT_EQ(run.exitCode, expectedExit) << "stderr: " << run.err;
    if (fs::exists(dir / "stdout")) {
        EXPECT_EQ(run.out, Slurp(dir / "stdout"));
    }
    for (const auto& line : OptionalLines(dir / "stdout-has")) {
        EXPECT_NE(run.out.find(line), std::string::npos) << "stdout lacks: " << line << "\nstdout: " << run.out;
    }
    for (const auto& line : OptionalLines(dir / "stderr")) {
        EXPECT_NE(run.err.find(line), std::string::npos) << "stderr lacks: " << line << "\nstderr: " << run.err;
    }
    if (fs::exists(dir / "expected")) {
        for (const auto& entry : fs::recursive_directory_iterator(dir / "expected")) {
            if (!entry.is_regular_file()) continue;
            const fs::path produced = work.Path() / fs::relative(entry.path(), dir / "expected");
            ASSERT_TRUE(fs::exists(produced)) << produced;
            EXPECT_EQ(Slurp(produced), Slurp(entry.path())) << produced;
        }
    }
    for (const auto& name : OptionalLines(dir / "folders")) {
        EXPECT_TRUE(name.empty() || fs::is_directory(work.Path() / name)) << name;
    }
    for (const auto& name : OptionalLines(dir / "absent")) {
        EXPECT_TRUE(name.empty() || !fs::exists(work.Path() / name)) << name;
    }
    // No temporary file of the all-or-nothing writer may be left behind.
    for (const auto& entry : fs::directory_iterator(work.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".zelkano-"), std::string::npos) << entry.path();
    }
}

std::string CaseTestName(const testing::TestParamInfo<std::string>& info) {
    std::string name;
    for (char c : info.param) name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cli, GoldenCase, testing::ValuesIn(CaseNames()), CaseTestName);

}  // namespace
}  // namespace zelkano
