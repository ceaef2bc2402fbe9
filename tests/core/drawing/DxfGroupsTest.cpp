#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/drawing/DxfGroups.hpp"

namespace zelkano {
namespace {

// Group codes run from 0 to 1071: a line of more digits is no code, however many digits it has
// (a run of ten digits used to overflow while it was read).
TEST(DxfGroupCode, ReadsCodesOfAtMostFourDigitsWithBlanksAround) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"  0", 0},
        {" 10", 10},
        {"100", 100},
        {"1071", 1071},
        {"10 ", 10},
        {"0010", 10},
        {"10000", std::nullopt},
        {"1234567890", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"1 0", std::nullopt},
        {"-1", std::nullopt},
        {"\t10", std::nullopt},
    };
    for (const auto& [line, code] : cases) EXPECT_EQ(DxfGroupCode(line), code) << '"' << line << '"';
}

}  // namespace
}  // namespace zelkano
