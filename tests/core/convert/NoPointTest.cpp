// A converter that finds no point in a file with text refuses it instead of writing an empty file
// and reporting success: the file is another format, or its records are not where the converter
// looks for them. A file of blank lines holds nothing and converts to an empty file.
#include <gtest/gtest.h>

#include <functional>

#include "core/common/InputError.hpp"
#include "core/convert/NotToDat.hpp"
#include "core/convert/PaResultToDat.hpp"
#include "core/convert/PentaxToDat.hpp"
#include "core/convert/TidyNts305b.hpp"

namespace zelkano {
namespace {

struct NoPointCase {
    const char* what;
    std::function<std::size_t(const LineList&)> convert;  // the number of points written
    const char* text;
    const char* says;  // part of the refusal
    std::size_t line;
};

const std::function<std::size_t(const LineList&)> kPentax = [](const LineList& l) {
    return PentaxToDat(l, "f.txt").lines.size();
};
const std::function<std::size_t(const LineList&)> kNot = [](const LineList& l) {
    return NotToDat(l, "f.txt").lines.size();
};
const std::function<std::size_t(const LineList&)> kTidy = [](const LineList& l) {
    return TidyNts305b(l, "f.txt").lines.size();
};
const std::function<std::size_t(const LineList&)> kPa = [](const LineList& l) {
    return PaResultToDat(l, {}, "f.txt").lines.size();
};

TEST(NoPoint, AFileWithTextButNoPointIsRefusedSayingWhatWasLookedFor) {
    const NoPointCase cases[] = {
        {"pentax, comma-separated", kPentax, "1,DX,239195.566,250991.594,452.756\r\n",
         "点号:编码:X坐标:Y坐标:Z坐标:", 0},
        {"not, no annotation", kNot, "无注记\r\n", "每个以“!”开头", 0},
        {"not, annotations below line 1", kNot, "\r\n!a!b\r\n", "第 2 行起有 2 个", 0},
        {"nts305b, no comma", kTidy, "12_ *DX +00239195 00250991 00000452 _#\r\n", "每个点记录含一个逗号", 0},
        {"pa, empty unknown section", kPa, "[EARTHKNOWNDATA]\r\nA,1,2,\r\n[EARTHUNKNOWNDATA]\r\n\r\n", "之后没有坐标行",
         3},
    };
    for (const auto& c : cases) {
        try {
            const std::size_t points = c.convert(LineList(c.text));
            ADD_FAILURE() << c.what << ": accepted with " << points << " points";
        } catch (const InputError& e) {
            EXPECT_EQ(e.File(), "f.txt") << c.what;
            EXPECT_EQ(e.Line(), c.line) << c.what;
            EXPECT_NE(e.Message().find(c.says), std::string::npos) << c.what << ": " << e.Message();
        }
    }
}

TEST(NoPoint, AFileOfBlankLinesGivesAnEmptyFile) {
    for (const auto& convert : {kPentax, kNot, kTidy})
        for (const char* text : {"", "\r\n", " \t\r\n\r\n"}) EXPECT_EQ(convert(LineList(text)), 0u) << text;
}

}  // namespace
}  // namespace zelkano
