#pragma once
// The time of day that the clocks and reminders of the windows read. Tests install their own
// clock, so that a reminder at 23:20 can be seen without waiting for it.
#include <QDateTime>

#include <functional>

namespace zelkano::platform {

// The current local date and time.
QDateTime Now();
// Installs a clock (an empty function: the system's again).
void SetClock(std::function<QDateTime()> clock);

}  // namespace zelkano::platform
