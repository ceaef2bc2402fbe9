#include "core/cadastre/ExchangeSort.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>

namespace zelkano {
namespace {

// Counts of marked positions (a Fenwick tree): how many records of an earlier key lie in a range.
class PositionCounter {
public:
    explicit PositionCounter(std::size_t n) : tree_(n + 1, 0) {}
    void Mark(std::size_t position) {
        for (std::size_t i = position + 1; i < tree_.size(); i += i & (~i + 1)) ++tree_[i];
    }
    // Marked positions below `end`.
    std::size_t Below(std::size_t end) const {
        std::size_t sum = 0;
        for (std::size_t i = end; i > 0; i -= i & (~i + 1)) sum += tree_[i];
        return sum;
    }

private:
    std::vector<std::uint32_t> tree_;
};

// A sequence with O(log n) append and rotation (an implicit treap over node indices).
class RotatingQueue {
public:
    explicit RotatingQueue(std::size_t capacity) { nodes_.reserve(capacity); }

    void Append(std::size_t value) {
        nodes_.push_back({value, static_cast<std::uint32_t>(random_()), kNone, kNone, 1});
        root_ = Merge(root_, static_cast<std::uint32_t>(nodes_.size() - 1));
    }
    // Moves the first `count` elements to the back, in their order.
    void Rotate(std::size_t count) {
        const std::size_t n = Size(root_);
        if (n < 2 || count % n == 0) return;
        auto [front, back] = Split(root_, count % n);
        root_ = Merge(back, front);
    }
    std::vector<std::size_t> Values() const {
        std::vector<std::size_t> out;
        out.reserve(nodes_.size());
        std::vector<std::uint32_t> stack;
        std::uint32_t t = root_;
        while (t != kNone || !stack.empty()) {
            while (t != kNone) {
                stack.push_back(t);
                t = nodes_[t].left;
            }
            t = stack.back();
            stack.pop_back();
            out.push_back(nodes_[t].value);
            t = nodes_[t].right;
        }
        return out;
    }

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;
    struct Node {
        std::size_t value;
        std::uint32_t priority, left, right, size;
    };
    std::uint32_t Size(std::uint32_t t) const { return t == kNone ? 0 : nodes_[t].size; }
    void Update(std::uint32_t t) { nodes_[t].size = 1 + Size(nodes_[t].left) + Size(nodes_[t].right); }
    std::uint32_t Merge(std::uint32_t a, std::uint32_t b) {
        if (a == kNone) return b;
        if (b == kNone) return a;
        if (nodes_[a].priority > nodes_[b].priority) {
            nodes_[a].right = Merge(nodes_[a].right, b);
            Update(a);
            return a;
        }
        nodes_[b].left = Merge(a, nodes_[b].left);
        Update(b);
        return b;
    }
    // The first `count` elements and the rest.
    std::pair<std::uint32_t, std::uint32_t> Split(std::uint32_t t, std::size_t count) {
        if (t == kNone) return {kNone, kNone};
        if (Size(nodes_[t].left) >= count) {
            auto [a, b] = Split(nodes_[t].left, count);
            nodes_[t].left = b;
            Update(t);
            return {a, t};
        }
        auto [a, b] = Split(nodes_[t].right, count - Size(nodes_[t].left) - 1);
        nodes_[t].right = a;
        Update(t);
        return {t, b};
    }

    std::vector<Node> nodes_;
    std::uint32_t root_ = kNone;
    std::minstd_rand random_{12345};
};

}  // namespace

std::vector<std::size_t> ExchangeSortOrder(std::span<const double> keys, SortDirection direction) {
    const std::size_t n = keys.size();
    const bool descending = direction == SortDirection::Descending;
    auto before = [&](double a, double b) { return descending ? a > b : a < b; };

    // Input positions in final key order; equal keys keep input order here, to be rearranged below.
    std::vector<std::size_t> byKey(n);
    std::iota(byKey.begin(), byKey.end(), std::size_t{0});
    std::stable_sort(byKey.begin(), byKey.end(),
                     [&](std::size_t a, std::size_t b) { return before(keys[a], keys[b]); });

    std::vector<std::size_t> order;
    order.reserve(n);
    PositionCounter earlierKeys(n);
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start + 1;
        while (end < n && !before(keys[byKey[start]], keys[byKey[end]])) ++end;
        if (end - start == 1) {
            order.push_back(byKey[start]);
        } else {
            // The records of this key, in input order, each followed by the number of records of an
            // earlier key that stand after it and before the next record of this key (or the end).
            RotatingQueue queue(end - start);
            for (std::size_t k = start; k < end; ++k) {
                queue.Append(byKey[k]);
                const std::size_t next = k + 1 < end ? byKey[k + 1] : n;
                queue.Rotate(earlierKeys.Below(next) - earlierKeys.Below(byKey[k] + 1));
            }
            for (std::size_t index : queue.Values()) order.push_back(index);
        }
        for (std::size_t k = start; k < end; ++k) earlierKeys.Mark(byKey[k]);
        start = end;
    }
    return order;
}

}  // namespace zelkano
