#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/convert/DatToPaInput.hpp"
#include "core/convert/PaResultToDat.hpp"

namespace zelkano {
namespace {

using namespace testing_support;

TEST(PaResultToDat, TakesThePointsAfterTheLastUnknownMarker) {
    // The last data line lacks its trailing comma and still keeps every digit of its Y.
    const LineList lines = FixtureLines("pa/result.txt");
    const ConvertResult zone38 = PaResultToDat(lines, PaResultOptions{"38", 3}, "result.txt");
    EXPECT_EQ(FileBytes(zone38.lines), FixtureBytes("pa/result-zone38.dat"));
    EXPECT_EQ(zone38.message, "转换完毕！共转换坐标点 3 个，请检查！");
    const ConvertResult twoDecimals = PaResultToDat(lines, PaResultOptions{"", 2}, "result.txt");
    EXPECT_EQ(FileBytes(twoDecimals.lines), FixtureBytes("pa/result-2dec.dat"));
    EXPECT_EQ(PaResultToDat(Lines("[EARTHUNKNOWNDATA] \r\nP1,1,2,\r\n\r\n"), PaResultOptions{"", 4}, "r").lines,
              std::vector<std::string>{"P1,P1,2.0000,1.0000,"});
}

TEST(PaResultToDat, RefusesAFileItCannotRead) {
    const std::pair<std::string, std::size_t> cases[] = {
        {"[EARTHKNOWNDATA]\r\nK1,1,2,\r\n", 0},
        {"[EARTHUNKNOWNDATA]\r\nP1,1,2,\r\nP2 1 2\r\n", 3},
        {"[EARTHUNKNOWNDATA]\r\nP1,1,\r\n", 2},
    };
    for (const auto& [text, line] : cases) {
        try {
            PaResultToDat(Lines(text), PaResultOptions{}, "r.txt");
            ADD_FAILURE() << text << ": accepted";
        } catch (const InputError& e) {
            EXPECT_EQ(e.Line(), line) << text;
        }
    }
    // A zone number so large that Y overflows leaves nothing to write.
    EXPECT_THROW(PaResultToDat(Lines("[EARTHUNKNOWNDATA]\r\nP1,1,2,\r\n"), PaResultOptions{"1e303", 3}, "r.txt"),
                 InputError);
    std::string many = "[EARTHUNKNOWNDATA]\r\n";
    for (std::size_t i = 0; i <= kPaPointCapacity; ++i) many += "P,1,2,\r\n";
    EXPECT_THROW(PaResultToDat(Lines(many), PaResultOptions{}, "r.txt"), InputError);
}

TEST(DatToPaInput, WritesTheKnownPointsBlock) {
    const std::string dat = FixtureText("pa/points.dat");
    const ConvertResult stripped = DatToPaInput(dat, DatToPaOptions{PaYSource::StripZone, PaNameSource::Point}, "p");
    EXPECT_EQ(FileBytes(stripped.lines), FixtureBytes("pa/points-strip-zone.txt"));
    EXPECT_EQ(stripped.message, "转换完毕！共转换坐标点 3 个，请检查！");
    const ConvertResult kept = DatToPaInput(dat, DatToPaOptions{PaYSource::Keep, PaNameSource::Code}, "p");
    EXPECT_EQ(FileBytes(kept.lines), FixtureBytes("pa/points-keep-code.txt"));
    // Coordinates go to 0.1 mm.
    EXPECT_EQ(DatToPaInput("1,,250630.74449,239194.20005,\r\n", DatToPaOptions{}, "p").lines[1],
              "1,239194.2001,250630.7445,");
}

TEST(DatToPaInput, RefusesWhatItCannotRead) {
    try {
        DatToPaInput("1,,1,2,3\r\n2,,east,2,3\r\n", DatToPaOptions{PaYSource::Keep, PaNameSource::Point}, "p.dat");
        ADD_FAILURE() << "a Y that is not a number was accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
    EXPECT_THROW(DatToPaInput("1,,1,2,3\r\n2,,1,2\r\n", DatToPaOptions{}, "p.dat"), InputError);
    // A quoted name may hold a comma but not a line break: written into the block it would split
    // the record and could start a section header of its own.
    try {
        DatToPaInput("1,,1,2,3\r\n\"P\r\n[EARTHUNKNOWNDATA]\",,1,2,3\r\n", DatToPaOptions{}, "p.dat");
        ADD_FAILURE() << "a quoted line break was accepted";
    } catch (const InputError& e) {
        EXPECT_EQ(e.Line(), 2u);
    }
    std::string many;
    for (std::size_t i = 0; i <= kDatToPaPointCapacity; ++i) many += "P,,1,2,3\r\n";
    EXPECT_THROW(DatToPaInput(many, DatToPaOptions{}, "p.dat"), InputError);
}

}  // namespace
}  // namespace zelkano
