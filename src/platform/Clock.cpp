/*
 * Keeps one optional clock function in a function-local static. Now calls it when one is installed
 * and otherwise reads the system's local time.
 */
#include "platform/Clock.hpp"

namespace zelkano::platform {
namespace {

std::function<QDateTime()>& Installed() {
    static std::function<QDateTime()> clock;
    return clock;
}

}  // namespace

QDateTime Now() { return Installed() ? Installed()() : QDateTime::currentDateTime(); }

void SetClock(std::function<QDateTime()> clock) { Installed() = std::move(clock); }

}  // namespace zelkano::platform
