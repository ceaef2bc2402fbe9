#pragma once
// Work over independent items (the lines of a large file) on every core: the range is cut into a
// few contiguous chunks, one per thread, and each chunk writes only its own part of the results,
// so that the results, taken chunk after chunk, are in file order.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <vector>

namespace zelkano {

// The number of chunks InChunks cuts n items into: one below `minimum` items (threads would cost
// more than they save), else one per core, at most eight.
inline std::size_t ChunkCount(std::size_t n, std::size_t minimum = 100000) {
    return n < minimum ? 1 : std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// Runs work(chunk, begin, end) over [0, n) in ChunkCount(n, minimum) chunks; the first runs on the
// calling thread (the one whose progress is shown). Every chunk runs to its end or its first
// exception; after all have finished, the exception of the earliest failed chunk is rethrown, so
// that an error names the first bad item in file order when each chunk stops at its first.
template <class Work>
void InChunks(std::size_t n, Work&& work, std::size_t minimum = 100000) {
    const std::size_t chunks = ChunkCount(n, minimum);
    std::vector<std::exception_ptr> errors(chunks);
    auto run = [&](std::size_t t) {
        try {
            work(t, n * t / chunks, n * (t + 1) / chunks);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    std::vector<std::thread> running;
    for (std::size_t t = 1; t < chunks; ++t) running.emplace_back(run, t);
    run(0);
    for (auto& thread : running) thread.join();
    for (const auto& error : errors)
        if (error) std::rethrow_exception(error);
}

}  // namespace zelkano
