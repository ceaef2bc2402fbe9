#include <gtest/gtest.h>

#include "core/common/DatFile.hpp"
#include "core/common/NumberText.hpp"

namespace zelkano {
namespace {

using Records = std::vector<DatFields>;

TEST(FormatDatLine, WritesEastBeforeNorthInTheChosenForms) {
    const DatRecord r{"1", "1DXD", 250991.594, 239195.566, 452.756};
    EXPECT_EQ(FormatDatLine(r, NumberForm::Fixed3, NumberForm::Fixed3), "1,1DXD,250991.594,239195.566,452.756");
    const DatRecord small{"2", "", 0.25, -0.25, 0};
    EXPECT_EQ(FormatDatLine(small, NumberForm::Hash3, NumberForm::Hash3), "2,,.250,-.250,.000");
    EXPECT_EQ(FormatDatLine(small, NumberForm::Fixed3, NumberForm::Fixed3), "2,,0.250,-0.250,0.000");
    const DatRecord noHeight{"A1", "A1", 250630.745, 239194.201, std::nullopt};
    EXPECT_EQ(FormatDatLine(noHeight, NumberForm::Fixed3, NumberForm::Fixed3), "A1,A1,250630.745,239194.201,");
    const DatRecord mixed{"3", "", 250630.7449, 239194.66, 453.456};
    EXPECT_EQ(FormatDatLine(mixed, NumberForm::Fixed4, NumberForm::Fixed2), "3,,250630.7449,239194.6600,453.46");
    EXPECT_EQ(FormatDatLine(mixed, NumberForm::Shortest, NumberForm::Shortest), "3,,250630.7449,239194.66,453.456");
}

TEST(ReadDatItems, ReadsRecordsWhateverLinesTheyStandOn) {
    const auto items = ReadDatItems(
        "1,1DXD,250991.594,239195.566,452.756\r\n"
        "3,,250630.745,239194.201,453.46\r\n"
        "A1,A1,250630.745,239194.201,\r\n"
        " B2 , \"x,y\" ,1,2,3\n",
        100);
    EXPECT_EQ(items.records, (Records{{"1", "1DXD", "250991.594", "239195.566", "452.756"},
                                      {"3", "", "250630.745", "239194.201", "453.46"},
                                      {"A1", "A1", "250630.745", "239194.201", ""},
                                      {"B2", "x,y", "1", "2", "3"}}));
    EXPECT_EQ(items.leftoverItems, 0u);
}

TEST(ReadDatItems, AShortLineShiftsEveryLaterRecord) {
    const auto items = ReadDatItems("1,,10,20\r\n2,,11,21,5\r\n3,,12,22,6\r\n", 100);
    EXPECT_EQ(items.records, (Records{{"1", "", "10", "20", "2"}, {"", "11", "21", "5", "3"}}));
    EXPECT_EQ(items.leftoverItems, 4u);
}

TEST(ReadDatItems, HandlesFileEndsBlankLinesAndTheLimit) {
    EXPECT_EQ(ReadDatItems("1,,10,20,", 9).records, (Records{{"1", "", "10", "20", ""}}));
    EXPECT_EQ(ReadDatItems("1,,10,20,5", 9).records, (Records{{"1", "", "10", "20", "5"}}));
    EXPECT_EQ(ReadDatItems("\r\n1,,10,20,5\r\n\r\n  \r\n", 9).records, (Records{{"1", "", "10", "20", "5"}}));
    EXPECT_TRUE(ReadDatItems("", 9).records.empty());
    const auto limited = ReadDatItems("1,,1,1,1\n2,,2,2,2\n3,,3,3,3\n", 2);
    EXPECT_EQ(limited.records.size(), 2u);
    EXPECT_TRUE(limited.limitReached);
    EXPECT_FALSE(ReadDatItems("1,,1,1,1\n2,,2,2,2\n", 2).limitReached);
}

TEST(SplitDatLine, SplitsAtTheFirstFourCommas) {
    EXPECT_EQ(SplitDatLine("1,1DXD,250991.594,239195.566,452.756"),
              (DatFields{"1", "1DXD", "250991.594", "239195.566", "452.756"}));
    EXPECT_EQ(SplitDatLine("3,,250630.745,239194.201,453.46"),
              (DatFields{"3", "", "250630.745", "239194.201", "453.46"}));
    EXPECT_EQ(SplitDatLine("A1,A1,1,2,"), (DatFields{"A1", "A1", "1", "2", ""}));
    EXPECT_EQ(SplitDatLine("a,b,c,d,e,f"), (DatFields{"a", "b", "c", "d", "e,f"}));
    EXPECT_EQ(SplitDatLine("a,b,c,d"), std::nullopt);
    EXPECT_EQ(LeadingNumber(SplitDatLine("A1,A1,1,2,")->at(4)), 0);
}

}  // namespace
}  // namespace zelkano

namespace zelkano {
namespace {

TEST(ReadItemRecords, GroupsAnyNumberOfItemsAndKeepsTheirLines) {
    const auto read = ReadItemRecords("\r\n12,1,2,3,DX,\r\n\"a,b\",1,\r\n2,3,JD,\r\n7,8", 6, 100);
    EXPECT_EQ(read.items, (std::vector<std::string>{"12", "1", "2", "3", "DX", "", "a,b", "1", "", "2", "3", "JD"}));
    EXPECT_EQ(read.lines, (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(read.leftoverItems, 3u);  // "", "7", "8"
    EXPECT_EQ(read.leftoverLine, 4u);

    const auto limited = ReadItemRecords("1,2\n3,4\n5,6\n\n7,8\n", 2, 2);
    EXPECT_EQ(limited.lines, (std::vector<std::size_t>{1, 2}));
    EXPECT_TRUE(limited.limitReached);
    EXPECT_EQ(limited.linesLeft, 3u);  // from the line of "5" to the end
    EXPECT_FALSE(ReadItemRecords("1,2\n3,4\n", 2, 2).limitReached);
}

}  // namespace
}  // namespace zelkano
