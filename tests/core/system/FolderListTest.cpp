#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.hpp"
#include "core/common/InputError.hpp"
#include "core/system/FolderList.hpp"

namespace fs = std::filesystem;

namespace zelkano {
namespace {

LineList Lines(std::string text) { return LineList(std::move(text)); }

TEST(FolderList, NamesAreOneFolderDirectlyUnderTheParent) {
    for (const std::string& good :
         std::vector<std::string>{"a", "宗地 001", "J1..J2", ".隐藏", "...", "Ab", std::string(255, 'x')})
        EXPECT_FALSE(FolderNameFault(good)) << good;
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "a/b", "/", "/abs", "..\\x", "a\\b", std::string(256, 'x'),
                                  "tab\there", std::string("nul\0x", 5)})
        EXPECT_TRUE(FolderNameFault(bad)) << bad;
    // 85 Chinese characters are 255 bytes, one more is too long.
    std::string chinese;
    for (int i = 0; i < 85; ++i) chinese += "界";
    EXPECT_FALSE(FolderNameFault(chinese));
    EXPECT_TRUE(FolderNameFault(chinese + "界"));
}

TEST(FolderList, PlanTrimsSkipsEmptyLinesAndKeepsRepeatsOnce) {
    const FolderPlan plan = PlanFolders(Lines(" a \r\n\r\n\t\r\n　宗地一　\r\nb\r\na\r\nA\r\n"), "list.txt");
    EXPECT_EQ(plan.names, (std::vector<std::string>{"a", "宗地一", "b", "A"}));
    EXPECT_EQ(plan.repeatedLines, (std::vector<std::size_t>{6}));
    // Many repeats: the first ones are named, all are counted.
    std::string many;
    for (int i = 0; i < 100; ++i) many += "x\n";
    const FolderPlan repeated = PlanFolders(Lines(many), "list.txt");
    EXPECT_EQ(repeated.names.size(), 1u);
    EXPECT_EQ(repeated.repeats, 99u);
    EXPECT_EQ(repeated.repeatedLines.size(), 21u);
    EXPECT_EQ(repeated.repeatedLines.front(), 2u);
}

TEST(FolderList, ReadingStopsAtTheCapacity) {
    const FolderPlan plan = PlanFolders(Lines(std::string(kFolderListCapacity - 1, '\n') + "a\nb\n"), "list.txt");
    EXPECT_EQ(plan.names, (std::vector<std::string>{"a"}));
    EXPECT_EQ(plan.linesLeft, 1u);
}

TEST(FolderList, ARefusedLineRefusesTheListNamingTheLine) {
    for (const char* list : {"a\r\n..\r\n", "a\r\nx/../../etc\r\n", "a\r\n/tmp/x\r\n", "a\r\nb\\c\r\n"}) {
        try {
            PlanFolders(Lines(list), "list.txt");
            ADD_FAILURE() << list;
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), "list.txt");
            EXPECT_EQ(e.Line(), 2u) << list;
        }
    }
}

TEST(FolderList, MakesTheParentAndTheFoldersAndReportsExistingOnes) {
    TempFolder temp;
    const fs::path parent = temp.Path() / "上层" / "项目 1";
    fs::create_directories(parent / "b");
    const FolderPlan plan = PlanFolders(Lines("a\r\nb\r\n宗地 2\r\nCase\r\ncase\r\na\r\n"), "list.txt");
    const ToolResult result = CreateFolders(parent, plan, "list.txt");
    EXPECT_EQ(result.message, "创建文件夹完毕！共创建文件夹 4 个，请检查！");
    for (const char* name : {"a", "b", "宗地 2", "Case", "case"}) EXPECT_TRUE(fs::is_directory(parent / name)) << name;
    ASSERT_EQ(result.warnings.size(), 2u);
    EXPECT_NE(result.warnings[0].find("b"), std::string::npos);
    EXPECT_NE(result.warnings[1].find("有 1 行与前面的名称重复，只创建一次：第 6 行"), std::string::npos);
}

TEST(FolderList, ANameThatIsAFileRefusesTheRunBeforeAnythingIsMade) {
    TempFolder temp;
    std::ofstream(temp.Path() / "b");
    const FolderPlan plan = PlanFolders(Lines("a\r\nb\r\n"), "list.txt");
    EXPECT_THROW(CreateFolders(temp.Path(), plan, "list.txt"), InputError);
    EXPECT_FALSE(fs::exists(temp.Path() / "a"));
}

TEST(FolderList, AFailureHalfwayRemovesTheFoldersMadeByTheRun) {
    TempFolder temp;
    const fs::path parent = temp.Path() / "new" / "二组";
    fs::create_directories(temp.Path() / "kept");
    FolderPlan plan;  // made by hand: PlanFolders never lets a name this long through
    plan.names = {"a", "b", std::string(300, 'x')};
    EXPECT_THROW(CreateFolders(parent, plan, "list.txt"), InputError);
    EXPECT_FALSE(fs::exists(temp.Path() / "new"));
    EXPECT_TRUE(fs::exists(temp.Path() / "kept"));
}

TEST(FolderList, RenameStaysInItsParentAndNeverReplaces) {
    TempFolder temp;
    const fs::path old = temp.Path() / "旧 名";
    fs::create_directories(old);
    fs::create_directories(temp.Path() / "taken");
    EXPECT_THROW(RenameFolder(old, "taken"), InputError);  // an empty folder is not replaced either
    EXPECT_THROW(RenameFolder(old, ".."), InputError);
    EXPECT_THROW(RenameFolder(old, "../x"), InputError);
    EXPECT_THROW(RenameFolder(temp.Path() / "gone", "x"), InputError);
    EXPECT_TRUE(fs::is_directory(old));
    EXPECT_EQ(RenameFolder(old.string() + "/", "新 名"), temp.Path() / "新 名");
    EXPECT_EQ(RenameFolder(temp.Path() / "新 名", "新 名 2"), temp.Path() / "新 名 2");
    EXPECT_EQ(RenameFolder(temp.Path() / "taken", "TAKEN"), temp.Path() / "TAKEN");  // case only
    EXPECT_TRUE(fs::is_directory(temp.Path() / "新 名 2"));
}

TEST(FolderList, ParentFolderIsMadeOnceAndNeverOverAFile) {
    TempFolder temp;
    EXPECT_TRUE(CreateParentFolder(temp.Path() / "p" / "q"));
    EXPECT_FALSE(CreateParentFolder(temp.Path() / "p" / "q"));
    std::ofstream(temp.Path() / "f");
    EXPECT_THROW(CreateParentFolder(temp.Path() / "f"), InputError);
}

}  // namespace
}  // namespace zelkano
