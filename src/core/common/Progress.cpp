#include "core/common/Progress.hpp"

namespace zelkano {

struct ProgressState {
    ProgressListener listener;
    long lastPermille = -1;
    const char* lastStage = nullptr;
};

namespace {
thread_local ProgressState* current = nullptr;
}  // namespace

ProgressScope::ProgressScope(ProgressListener listener) : previous_(current) {
    current = new ProgressState{std::move(listener)};
}

ProgressScope::~ProgressScope() {
    delete current;
    current = previous_;
}

void ReportProgress(std::size_t done, std::size_t total, const char* stage) {
    ProgressState* state = current;
    if (state == nullptr || total == 0) return;
    const long permille = static_cast<long>(done >= total ? 1000 : done * 1000.0 / static_cast<double>(total));
    if (permille == state->lastPermille && stage == state->lastStage) return;
    state->lastPermille = permille;
    state->lastStage = stage;
    if (!state->listener(static_cast<double>(permille) / 1000.0, stage)) throw Cancelled();
}

}  // namespace zelkano
