#pragma once
// The exchange sort of the cadastral file tools. For each position i from the first to the
// second-last it compares the record at i with every later record j in turn and swaps the two
// whenever the key at j comes before the key at i (smaller ascending, larger descending). Equal
// keys are never swapped by a direct comparison, yet the procedure is not stable: the order it
// leaves equal keys in is part of the files that the tools write, and the database that loads them
// and the surveyors who compare them with older results rely on it.
//
// ExchangeSortOrder gives exactly that order in O(n log n) instead of the n²/2 comparisons of the
// literal procedure. Why this works: one pass i carries the record at i along the "chain" of
// records that are each strictly before the one carried so far; each chain record drops the one it
// meets and picks up the smaller, and the last (the first occurrence of the minimum) lands at i.
// Looking only at the records whose key is ≤ v, a pass acts on them exactly like a pass of the
// same sort, and the records of key v change their order only when the first remaining record of
// that projection has key v: then the first of them moves behind the others of key v that stand
// before the next smaller key, and that smaller record leaves. So, walking the input in order, the
// records of key v form a queue that every smaller record met after the first v rotates by one.
// Counting the smaller records between consecutive records of key v (a Fenwick tree over
// positions, keys taken in ascending order) and rotating an implicit treap gives the final order.
#include <cstddef>
#include <span>
#include <vector>

namespace zelkano {

enum class SortDirection { Ascending, Descending };

// The permutation that the exchange sort applies: element k of the result is the input index of
// the record that ends at position k. Keys must not be NaN.
std::vector<std::size_t> ExchangeSortOrder(std::span<const double> keys,
                                           SortDirection direction = SortDirection::Ascending);

}  // namespace zelkano
