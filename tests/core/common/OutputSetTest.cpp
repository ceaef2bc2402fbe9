// The one commit of a run's outputs: every file or none, never over an input; and the reading
// check that refuses bytes that are not text in the chosen encoding.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/InputError.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/OutputSet.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(OutputSet, WritesEveryFileOnCommitAndNothingBefore) {
    TempFolder dir;
    Put(dir.Path() / "a.txt", "old");
    {
        OutputSet set(TextEncoding::Cp936, {});
        set.AddLines(dir.Path() / "a.txt", {"新"});
        set.AddReports(dir.Path(), {{"报告.txt", {"1", "2"}}});
        EXPECT_EQ(ReadFileBytes(dir.Path() / "a.txt"), "old");
        EXPECT_FALSE(fs::exists(dir.Path() / "报告.txt"));
        set.Commit();
    }
    EXPECT_EQ(ReadFileBytes(dir.Path() / "a.txt"), "\xD0\xC2\r\n");
    EXPECT_EQ(ReadFileBytes(dir.Path() / "报告.txt"), "1\r\n2\r\n");
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);  // no temporary or backup file left
}

TEST(OutputSet, PutsBackTheFilesAlreadyReplacedWhenALaterOneFails) {
    TempFolder dir;
    Put(dir.Path() / "first.txt", "first old");
    {
        OutputSet set(TextEncoding::Cp936, {});
        set.AddLines(dir.Path() / "first.txt", {"first new"});
        set.AddLines(dir.Path() / "second.txt", {"second new"});
        // After staging, the second target turns into a folder with content: its rename must fail.
        fs::create_directory(dir.Path() / "second.txt");
        Put(dir.Path() / "second.txt" / "inside", "x");
        EXPECT_THROW(set.Commit(), InputError);
    }
    EXPECT_EQ(ReadFileBytes(dir.Path() / "first.txt"), "first old");
    EXPECT_TRUE(fs::is_directory(dir.Path() / "second.txt"));
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
}

TEST(OutputSet, RefusesAnOutputThatIsAnInputByAnyPath) {
    TempFolder dir;
    const fs::path input = dir.Path() / "field.gsi";
    Put(input, "raw field data");
    fs::create_directory(dir.Path() / "sub");
    fs::create_symlink(input, dir.Path() / "link.gsi");
    fs::create_hard_link(input, dir.Path() / "hard.gsi");
    const fs::path spellings[] = {input, dir.Path() / "sub" / ".." / "field.gsi", dir.Path() / "link.gsi",
                                  dir.Path() / "hard.gsi"};
    for (const auto& target : spellings) {
        OutputSet set(TextEncoding::Cp936, {input});
        try {
            set.AddLines(target, {"converted"});
            ADD_FAILURE() << target << " accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Kind(), ErrorKind::Usage) << target;
        }
    }
    EXPECT_EQ(ReadFileBytes(input), "raw field data");
}

TEST(OutputSet, RefusesOneFileNamedAsTwoOutputs) {
    TempFolder dir;
    OutputSet set(TextEncoding::Cp936, {});
    set.AddLines(dir.Path() / "x.xy", {"1"});
    EXPECT_THROW(set.AddLines(dir.Path() / "." / "x.xy", {"2"}), InputError);
}

TEST(DecodeInputText, RefusesBytesThatAreNotTextAtTheirLine) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        TextEncoding encoding;
        std::size_t line;  // 0: accepted
    };
    const Case cases[] = {
        {"a\r\n\xD6\xD0\r\n"sv, TextEncoding::Cp936, 0},           // 中 in code page 936
        {"a\r\nb\r\n\xE4\xB8\xAD\r\n"sv, TextEncoding::Cp936, 3},  // UTF-8 中: its last byte leads nothing
        {"a\r\nb\r\n\xFF\xFE\r\n"sv, TextEncoding::Cp936, 3},      // 0xFF starts nothing in 936
        {"a\rb\r\x80\x80\x81\r"sv, TextEncoding::Cp936, 3},        // a lead byte without its trail, lone CR ends
        {"a\n\xE4\xB8\xAD\n"sv, TextEncoding::Utf8, 0},
        {"a\n\xD6\xD0\n"sv, TextEncoding::Utf8, 2},                 // 936 bytes read as UTF-8
        {"1,,2,3,4\r\n5,,12\0,7,8\r\n"sv, TextEncoding::Cp936, 2},  // a NUL would cut "12" short
    };
    for (const auto& c : cases) {
        try {
            DecodeInputText(std::string(c.bytes), c.encoding, "in.txt");
            EXPECT_EQ(c.line, 0u) << c.bytes;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), c.line) << c.bytes;
            EXPECT_EQ(e.File(), "in.txt");
        }
    }
}

TEST(OutputFile, WritesThroughALinkAndKeepsTheLink) {
    TempFolder dir;
    Put(dir.Path() / "real.dat", "old");
    fs::create_symlink("real.dat", dir.Path() / "link.dat");
    OutputFile file(dir.Path() / "link.dat");
    file.Write("new");
    file.Commit();
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link.dat"));
    EXPECT_EQ(ReadFileBytes(dir.Path() / "real.dat"), "new");
}

TEST(OutputFile, RefusesAReadOnlyFileEvenForTheSuperuser) {
    TempFolder dir;
    Put(dir.Path() / "done.dat", "checked");
    fs::permissions(dir.Path() / "done.dat", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_THROW(OutputFile(dir.Path() / "done.dat"), InputError);
    EXPECT_EQ(ReadFileBytes(dir.Path() / "done.dat"), "checked");
}

TEST(OutputFile, WritesDevicesDirectlyAndNamesTheReasonOfAFailure) {
    {
        OutputFile null("/dev/null");
        null.Write("discarded");
        null.Commit();
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    try {
        OutputFile full("/dev/full");  // every write fails as on a full disk
        full.Write("x");
        full.Commit();
        ADD_FAILURE() << "a write to /dev/full succeeded";
    } catch (const InputError& e) {
        EXPECT_NE(e.Message().find("磁盘空间不足"), std::string::npos) << e.what();
    }
}

TEST(OutputFile, RemovesTemporaryFilesLeftByKilledRuns) {
    TempFolder dir;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string stale = ".a.dat.zelkano-" + std::to_string(gone) + "-Ab12Cd";
    const std::string running = ".b.dat.zelkano-1-Ab12Cd";  // process 1 never ends
    Put(dir.Path() / stale, "half");
    Put(dir.Path() / running, "half");
    OutputFile file(dir.Path() / "c.dat");
    file.Commit();
    EXPECT_FALSE(fs::exists(dir.Path() / stale));
    EXPECT_TRUE(fs::exists(dir.Path() / running));
}

TEST(OutputFile, RemovesItsTemporaryFileWhenTheRunIsInterrupted) {
    TempFolder dir;
    const pid_t child = fork();
    if (child == 0) {
        InstallInterruptCleanup();
        OutputFile file(dir.Path() / "out.dat");
        file.Write("part");
        ::raise(SIGTERM);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
    EXPECT_EQ(EntriesIn(dir.Path()), 0u);
}

TEST(ReadFileBytes, StopsAnInputThatNeverEnds) {
    try {
        ReadFileBytes("/dev/zero", std::size_t{1} << 20);
        ADD_FAILURE() << "/dev/zero read to its end";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Kind(), ErrorKind::Capacity);
        EXPECT_EQ(e.File(), "/dev/zero");
    }
}

}  // namespace
}  // namespace zelkano
