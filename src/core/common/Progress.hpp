#pragma once
// Progress of a long run. The face that runs a tool listens (the command draws a progress line on
// the terminal, the window moves its progress bar) and may ask the run to stop; the core's long
// loops only report how far they are. The listener belongs to the thread that runs the tool, so
// a tool's signature does not change with it and a run without a listener pays one test a step.
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>

namespace zelkano {

// Thrown out of ReportProgress when the listener asked to stop. Nothing has been written then:
// outputs are committed only after the computation.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("已取消") {}
};

// Listens to the progress of the runs on this thread while it exists. The listener gets the part
// done (0 to 1) and the stage's name ("读取", "计算", "写出"), and returns false to stop the run.
using ProgressListener = std::function<bool(double done, const std::string& stage)>;

struct ProgressState;

class ProgressScope {
public:
    explicit ProgressScope(ProgressListener listener);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressState* previous_;
};

// Called by long loops: `done` of `total` steps of the named stage. Tells the listener at most
// once per thousandth; throws Cancelled when it asks to stop.
void ReportProgress(std::size_t done, std::size_t total, const char* stage = "计算");

// For tight loops: reports every 4096th step only.
inline void TickProgress(std::size_t done, std::size_t total, const char* stage = "计算") {
    if ((done & 0xFFF) == 0) ReportProgress(done, total, stage);
}

}  // namespace zelkano
