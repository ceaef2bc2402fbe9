#include <gtest/gtest.h>

#include <random>

#include "LiteralOracles.hpp"
#include "core/cadastre/ExchangeSort.hpp"

namespace zelkano {
namespace {

TEST(ExchangeSort, MovesEqualKeysTheWayTheExchangesDo) {
    // [5a,5b,3,1]: pass 0 swaps 5a with the 3, the 3 with the 1 → [1,5b,5a,3]; pass 1 swaps 5b with
    // the 3 → [1,3,5a,5b]. So 5a stays before 5b, but [5a,5b,3,5c,1] ends with 5b,5c,5a.
    EXPECT_EQ(ExchangeSortOrder(std::vector<double>{5, 5, 3, 1}), (std::vector<std::size_t>{3, 2, 0, 1}));
    EXPECT_EQ(ExchangeSortOrder(std::vector<double>{5, 5, 3, 5, 1}), literal::ExchangeSortOrder({5, 5, 3, 5, 1}));
}

// Random tables with few distinct keys (long runs of equal keys), in both directions.
TEST(ExchangeSort, EqualsTheLiteralProcedureOnRandomTables) {
    std::mt19937 random(20141);
    for (int round = 0; round < 600; ++round) {
        const int n = std::uniform_int_distribution<int>(0, round < 300 ? 12 : 400)(random);
        const int distinct = std::uniform_int_distribution<int>(1, round % 3 == 0 ? 3 : 50)(random);
        std::vector<double> keys(static_cast<std::size_t>(n));
        for (auto& k : keys) k = std::uniform_int_distribution<int>(0, distinct - 1)(random) * 0.5 - 3;
        for (auto direction : {SortDirection::Ascending, SortDirection::Descending})
            ASSERT_EQ(ExchangeSortOrder(keys, direction), literal::ExchangeSortOrder(keys, direction))
                << "round " << round;
    }
}

TEST(ExchangeSort, HandlesLargeTablesOfEqualAndDescendingKeys) {
    std::vector<double> keys;
    for (int i = 0; i < 100000; ++i) keys.push_back((100000 - i) / 2);  // pairs, descending
    const auto order = ExchangeSortOrder(keys);
    for (std::size_t k = 1; k < order.size(); ++k) ASSERT_LE(keys[order[k - 1]], keys[order[k]]);
}

}  // namespace
}  // namespace zelkano
