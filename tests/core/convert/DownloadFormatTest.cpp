// A received download is offered for conversion only when a converter reads it as coordinates:
// raw observations, another format and bytes that are not text are left as they were saved.
#include <gtest/gtest.h>

#include "ConvertTestSupport.hpp"
#include "core/convert/DownloadFormat.hpp"

namespace zelkano {
namespace {

using testing_support::FixtureBytes;

TEST(DownloadFormat, RecognisesTheCoordinateFormatsThatAConverterReads) {
    const struct {
        const char* fixture;
        const char* format;  // empty: not offered
        std::size_t points;
    } cases[] = {
        {"gsi/coded.gsi", "徕卡GSI", 5},  {"topcon/download.txt", "拓普康", 4}, {"gsi/raw-observations.gsi", "", 0},
        {"topcon/gts229-raw.txt", "", 0}, {"pentax/field.txt", "", 0},
    };
    for (const auto& c : cases) {
        const auto download = RecognizeDownload(FixtureBytes(c.fixture), "下载.txt");
        EXPECT_EQ(download ? download->format : std::string(), c.format) << c.fixture;
        if (download) {
            EXPECT_EQ(download->converted.lines.size(), c.points) << c.fixture;
        }
    }
    EXPECT_FALSE(RecognizeDownload(std::string("\xff\xfe\x00\x01", 4), "下载.txt"));
    EXPECT_FALSE(RecognizeDownload("", "下载.txt"));
}

}  // namespace
}  // namespace zelkano
