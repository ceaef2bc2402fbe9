#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "TempFolder.hpp"
#include "core/common/InputError.hpp"
#include "core/common/TextFile.hpp"
#include "core/system/BatchRename.hpp"

namespace zelkano {
namespace {
namespace fs = std::filesystem;

RenameOperation Operation(RenameOperation::Kind kind, std::string text = {}) {
    RenameOperation op;
    op.kind = kind;
    op.text = std::move(text);
    return op;
}

TEST(BatchRename, CaseConversionFollowsTheChosenPartsAndSpaces) {
    using M = CaseOptions::Mode;
    using S = CaseOptions::Spaces;
    struct Case {
        const char* name;
        CaseOptions options;
        const char* expected;
    };
    const Case cases[] = {
        {"Exa mpL e.exE", {M::Capitalize, true, true, S::Delete}, "Example.exe"},
        {"report.TXT", {M::Capitalize, false, true, S::Delete}, "report.Txt"},
        {"a b.txt", {M::Upper, true, false, S::Delete}, "AB.txt"},
        {"a b.txt", {M::Upper, true, false, S::Underscore}, "A_B.txt"},
        {"README", {M::Lower, false, true, S::Delete}, "README"},
        {"README", {M::Lower, true, false, S::Delete}, "readme"},
        {"測量 Ä.dat", {M::Upper, true, true, S::Underscore}, "測量_Ä.DAT"},
        {"Ab.Cd", {M::Lower, false, false, S::Delete}, "Ab.Cd"},
    };
    for (const Case& c : cases) EXPECT_EQ(CaseConvertName(c.name, c.options), c.expected) << c.name;
}

TEST(BatchRename, NewNamesOfEachOperation) {
    using K = RenameOperation::Kind;
    const std::vector<std::string> jpgs = {"x.jpg", "y.jpg", "z.jpg"};
    RenameOperation number = Operation(K::Number);
    number.text = " photo ";
    number.step = 5;
    number.position = TextPosition::AfterStem;
    EXPECT_EQ(NewNames(jpgs, number),
              (std::vector<std::optional<std::string>>{"xphoto5.jpg", "yphoto10.jpg", "zphoto15.jpg"}));

    RenameOperation plain = Operation(K::Number);
    EXPECT_EQ(NewNames({"a.txt", "b.txt", "c"}, plain),
              (std::vector<std::optional<std::string>>{"1.txt", "2.txt", "3"}));
    plain.position = TextPosition::ReplaceExtension;
    EXPECT_EQ(NewNames({"a.txt"}, plain)[0], "a.1");
    plain.position = TextPosition::BeforeExtension;
    plain.step = -1;
    EXPECT_EQ(NewNames({"a.txt", "b"}, plain), (std::vector<std::optional<std::string>>{"a.-1txt", "b-2"}));

    RenameOperation remove = Operation(K::Remove, "ab");
    EXPECT_EQ(NewNames({"abcab.txt", "x.txt"}, remove),
              (std::vector<std::optional<std::string>>{"cab.txt", std::nullopt}));

    RenameOperation ext = Operation(K::NewExtension, " TXT ");
    EXPECT_EQ(NewNames({"a.txt", "a.TXT", "README"}, ext),
              (std::vector<std::optional<std::string>>{"a.TXT", std::nullopt, "README.TXT"}));

    const auto table = LoadF2JTable(ZELKANO_F2J);
    ASSERT_TRUE(table);
    RenameOperation simplified = Operation(K::ToSimplified);
    simplified.table = &*table;
    EXPECT_EQ(NewNames({"中國.dat", "Plain.dat"}, simplified),
              (std::vector<std::optional<std::string>>{"中国.dat", std::nullopt}));
}

TEST(BatchRename, RunningNumberBeyondSixteenBitsIsRefused) {
    RenameOperation op = Operation(RenameOperation::Kind::Number);
    op.step = 16383;
    EXPECT_NO_THROW(NewNames({"a", "b"}, op));                // 32766
    EXPECT_THROW(NewNames({"a", "b", "c"}, op), InputError);  // 49149
    op.step = -16384;
    EXPECT_NO_THROW(NewNames({"a", "b"}, op));  // -32768
    EXPECT_THROW(NewNames({"a", "b", "c"}, op), InputError);
    op.step = 1LL << 40;
    EXPECT_THROW(NewNames({"a"}, op), InputError);
    op.step = 1;
    for (const char* text : {"a\nb", "a\tb"}) {
        op.text = text;
        EXPECT_THROW(NewNames({"a"}, op), InputError) << text;
    }
}

class RenameFolder : public testing::Test {
protected:
    TempFolder folder;
    fs::path P(const std::string& name) const { return folder.Path() / name; }
    void Make(std::initializer_list<const char*> names) {
        for (const char* name : names) std::ofstream(P(name)) << name;
    }
    // The folder's entries, each with the content it was made with ("name=content").
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder.Path()))
            out.push_back(e.path().filename().string() + "=" + ReadFileBytes(e.path()));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(RenameFolder, RefusesBadBatchesBeforeRenamingAnything) {
    Make({"a.txt", "b.txt", "Report.TXT", "report.txt", "中 文.txt", "stay.txt"});
    const auto before = Entries();
    using Names = std::vector<std::optional<std::string>>;
    struct Case {
        const char* what;
        std::vector<fs::path> files;
        Names names;
    };
    const Case cases[] = {
        {"missing file", {P("a.txt"), P("none.txt")}, {"x", "y"}},
        {"file listed twice", {P("a.txt"), folder.Path() / "." / "a.txt"}, {"x", "y"}},
        {"a folder", {folder.Path()}, {"x"}},
        {"empty name", {P("a.txt")}, {""}},
        {"dot dot", {P("a.txt")}, {".."}},
        {"dot", {P("a.txt")}, {"."}},
        {"slash", {P("a.txt")}, {"../a.txt"}},
        {"backslash", {P("a.txt")}, {"x\\a.txt"}},
        {"over 255 bytes", {P("a.txt")}, {std::string(256, 'n')}},
        {"names differing only in case become one", {P("Report.TXT"), P("report.txt")}, {"REPORT.TXT", "REPORT.TXT"}},
        {"an entry that stays", {P("a.txt"), P("b.txt")}, {"stay.txt", "x.txt"}},
        {"an unchanged selected entry stays", {P("a.txt"), P("b.txt")}, {"b.txt", std::nullopt}},
        {"Chinese name onto another", {P("中 文.txt"), P("a.txt")}, {"a.txt", std::nullopt}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(PlanBatch(c.files, c.names), InputError) << c.what;
        EXPECT_EQ(Entries(), before) << c.what;
    }
    // 255 bytes is still a name: 85 Chinese characters of three bytes each.
    std::string longest;
    for (int i = 0; i < 85; ++i) longest += "测";
    EXPECT_EQ(PlanBatch({P("a.txt")}, {longest}).size(), 1u);
}

TEST_F(RenameFolder, SwapsChainsAndCaseOnlyChangesAreCarriedOut) {
    Make({"a", "b", "c", "d", "e", "Report.TXT", "中文.txt"});
    const auto batch = PlanBatch({P("a"), P("b"), P("c"), P("d"), P("e"), P("Report.TXT"), P("中文.txt")},
                                 {"b", "a", "d", "e", "f", "report.txt", "中 文 .txt"});
    ASSERT_EQ(batch.size(), 7u);
    CarryOut(batch);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a=b", "b=a", "d=c", "e=d", "f=e", "report.txt=Report.TXT",
                                                   "中 文 .txt=中文.txt"}));
    // Three names in a ring.
    CarryOut(PlanBatch({P("a"), P("b"), P("d")}, {"b", "d", "a"}));
    EXPECT_EQ(Entries()[0], "a=c");
}

TEST_F(RenameFolder, AFailureMidwayRenamesTheDoneFilesBack) {
    Make({"a", "b", "c"});
    const auto batch = PlanBatch({P("a"), P("b"), P("c")}, {"x", "y", "z"});
    // Another program takes the last name between the check and the renaming.
    std::ofstream(P("z")) << "other";
    EXPECT_THROW(CarryOut(batch), InputError);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a=a", "b=b", "c=c", "z=other"}));
}

TEST_F(RenameFolder, TheRecordUndoesTheBatchWhateverTheNames) {
    // A name from another system may hold a tab; the record keeps it on its line.
    Make({"a\tb.txt", "中文.txt", "100%.txt"});
    const auto batch = PlanBatch({P("a\tb.txt"), P("中文.txt"), P("100%.txt")}, {"x y.txt", "中文.txt ", "1%.txt"});
    CarryOut(batch);
    const auto undo = ParseRenameRecord(RenameRecordText(batch), "record");
    std::vector<fs::path> files;
    std::vector<std::optional<std::string>> names;
    for (const Rename& r : undo) {
        files.push_back(r.from);
        names.push_back(r.to.filename().string());
    }
    CarryOut(PlanBatch(files, names));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"100%.txt=100%.txt", "a\tb.txt=a\tb.txt", "中文.txt=中文.txt"}));

    const std::pair<const char*, std::size_t> broken[] = {
        {"", 1},
        {"other\n", 1},
        {"zelkano-rename 1\n/a/b\n", 2},
        {"zelkano-rename 1\n/a/b\t/a/c\t/a/d\n", 2},
        {"zelkano-rename 1\n/a/%4\t/a/c\n", 2},
        {"zelkano-rename 1\nb\tc\n", 2},
        {"zelkano-rename 1\n/a/b\t/x/c\n", 2},
    };
    for (const auto& [text, line] : broken) {
        try {
            ParseRenameRecord(text, "record");
            ADD_FAILURE() << text;
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << text;
        }
    }
}

TEST(BatchRename, RecordLivesInTheStateFolder) {
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    ::setenv("XDG_STATE_HOME", "/s", 1);
    EXPECT_EQ(RenameRecordFile(), fs::path("/s/zelkano/rename-undo.txt"));
    ::setenv("XDG_STATE_HOME", "relative", 1);
    ::setenv("HOME", "/h", 1);
    EXPECT_EQ(RenameRecordFile(), fs::path("/h/.local/state/zelkano/rename-undo.txt"));
    ::unsetenv("XDG_STATE_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace zelkano
