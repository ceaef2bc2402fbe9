#include <gtest/gtest.h>

#include "core/common/CharTable.hpp"
#include "core/common/TextFile.hpp"

namespace zelkano {
namespace {

// A table of the shipped layout with a few cells set: code → simplified bytes.
std::string TableWith(std::initializer_list<std::pair<int, const char*>> cells, std::size_t size = 65024) {
    std::string bytes(size, ' ');
    for (auto [code, target] : cells) {
        const auto offset = static_cast<std::size_t>(2 * (code - 0x8100));
        bytes[offset] = target[0];
        bytes[offset + 1] = target[1];
    }
    return bytes;
}

TEST(CharTable, ShippedTableHasTheFullLayoutAndConvertsBothWays) {
    const std::string bytes = ReadFileBytes(ZELKANO_F2J);
    ASSERT_EQ(bytes.size(), 65024u);
    const auto table = LoadF2JTable(ZELKANO_F2J);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->TraditionalToSimplified("國東體.dat"), "国东体.dat");
    EXPECT_EQ(table->SimplifiedToTraditional("国东体.dat"), "國東體.dat");
    EXPECT_EQ(table->TraditionalToSimplified("Survey_2014.DAT"), "Survey_2014.DAT");
    EXPECT_EQ(table->SimplifiedToTraditional("Survey_2014.DAT"), "Survey_2014.DAT");
}

TEST(CharTable, LowestTraditionalCodeWinsWhenSeveralShareOneSimplifiedForm) {
    // Two cells hold 发 (B7A2): the one for 0xB7A3 and the one for 0xB0EC (办); the lower code wins.
    const CharTable table(TableWith({{0xB7A3, "\xB7\xA2"}, {0xB0EC, "\xB7\xA2"}}));
    EXPECT_EQ(table.SimplifiedToTraditional("发"), "办");
    EXPECT_EQ(table.TraditionalToSimplified("办"), "发");
}

TEST(CharTable, ShortOrMissingTablesLeaveCharactersUnchanged) {
    EXPECT_FALSE(LoadF2JTable("/nonexistent/F2J.txt"));
    // Cells up to 丂 (0x8140) only: 丂 → 啊 converts, 國 lies past the end and stays.
    const CharTable shortTable(TableWith({{0x8140, "\xB0\xA1"}}, 2 * (0x8140 - 0x8100) + 2));
    EXPECT_EQ(shortTable.TraditionalToSimplified("丂國"), "啊國");
    EXPECT_EQ(CharTable().TraditionalToSimplified("國"), "國");
}

}  // namespace
}  // namespace zelkano
