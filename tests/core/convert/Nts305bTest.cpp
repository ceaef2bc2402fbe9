#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/Nts305bToDat.hpp"
#include "core/convert/TidyNts305b.hpp"

namespace zelkano {
namespace {

using namespace testing_support;

std::vector<std::string> Tidy(const std::string& text) { return TidyNts305b(Lines(text), "r.NTS").lines; }

TEST(TidyNts305b, JoinsTheRawDownloadAndCutsItIntoRecords) {
    // Records cut across lines, with two framing runs in the middle of the data.
    const ConvertResult result = TidyNts305b(FixtureLines("nts305b/raw.NTS"), "raw.NTS");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("nts305b/tidied.txt"));
    EXPECT_EQ(result.message, "转换完毕！");
}

TEST(TidyNts305b, CutsTheStreamByTheLiteralRules) {
    struct Case {
        const char* what;
        std::string raw;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"the text after the last record is dropped", "a_1,b_xc_2,d_yEND", {"a_1,b_x", "c_2,d_y"}},
        {"two commas before one underscore give an empty record", "a,b,c_xd_e,f_zz", {"a,b,c_x", "", "d_e,f_z"}},
        {"an STX among the first nine characters stays",
         "ab\x02"
         "c,d_xz",
         {"ab\x02"
          "c,d_x"}},
        {"a framing run is removed",
         "0123456789ABCDEF\x02"
         "a,b_xz",
         {"0123456789a,b_x"}},
        {"a second run less than eight characters later stays",
         "0123456789ABCDEF\x02"
         "12345\x02"
         "a,b_xz",
         {"012345678912345\x02"
          "a,b_x"}},
        {"a second run eight characters later goes, with the six characters before it",
         "0123456789ABCDEF\x02"
         "1234567\x02"
         "a,b_xz",
         {"01234567891a,b_x"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Tidy(c.raw), c.records) << c.what;
}

TEST(TidyNts305b, RefusesAStreamWhoseLastRecordHasNoEnd) {
    try {
        Tidy("a,b_xc\r\n,d_yd,\r\nnothing after\r\n");
        ADD_FAILURE() << "accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 2u);
        EXPECT_EQ(e.File(), "r.NTS");
    }
    std::string commas;
    for (std::size_t i = 0; i <= kNts305bMarkCapacity; ++i) commas += ",_xx";
    EXPECT_THROW(Tidy(commas), InputError);
}

TEST(Nts305bToDat, ReadsNameCodeAndMillimetreGroups) {
    const ConvertResult result = Nts305bToDat(FixtureLines("nts305b/tidied.txt"), "tidied.txt");
    EXPECT_EQ(FileBytes(result.lines), FixtureBytes("nts305b/tidied.dat"));
    EXPECT_EQ(result.message, "DAT文件已生成！");
    // Positions count characters: a Chinese name and code do not shift the groups.
    EXPECT_EQ(Nts305bToDat(Lines("界址1_ *房角 ,+00239195 00250991 00000452 _#\r\n\r\n"), "t").lines,
              std::vector<std::string>{"界址1,房角,250.991,239.195,0.452"});
}

TEST(Nts305bToDat, RefusesRecordsOutOfLayout) {
    const char* const lines[] = {
        "12 *DX ,+00239195 00250991 00000452",   // no underscore
        "12_ DX ,+00239195 00250991 00000452",   // no star
        "12_ *,+00239195 00250991 00000452",     // comma right after the star
        "12_ *DX  00239195 00250991 00000452,",  // no plus
    };
    for (const char* line : lines) {
        try {
            Nts305bToDat(Lines(std::string("1_ *A ,+00000001 00000002 00000003\r\n") + line), "t.txt");
            ADD_FAILURE() << line << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), 2u) << line;
        }
    }
}

}  // namespace
}  // namespace zelkano
