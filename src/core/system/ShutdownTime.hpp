#pragma once
// The daily shutdown time. On Linux the time is kept as a desktop autostart entry: at every login
// the desktop runs "shutdown -h HH:MM", which asks the system to power off at that time of day
// (the next time it comes round). The entry is this system's own text, built only from two
// validated numbers, so nothing typed ever reaches the command line; reading it back accepts only
// that exact form.
//
// Times are compared as seconds since midnight, so a reminder that falls before midnight for a
// shutdown just after it, and hours written with or without a leading zero, work alike.
#include <optional>
#include <string>
#include <string_view>

namespace zelkano {

inline constexpr int kSecondsPerDay = 24 * 3600;

// A time of day, to the second.
struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;
    int Seconds() const { return (hour * 60 + minute) * 60 + second; }
    static TimeOfDay FromSeconds(int seconds);  // taken modulo one day
    friend bool operator==(const TimeOfDay&, const TimeOfDay&) = default;
};

// "H:MM:SS", the hour without a leading zero, as the windows show times.
std::string ClockText(const TimeOfDay& time);

// The shutdown time of the window's options: hour 1 … 24 ("24:" is midnight, written 0:MM) and
// minute 0 … 59. Anything else is refused (InputError, kind Usage).
TimeOfDay ShutdownTimeOf(int hour, int minute);

// The name of the autostart entry in the desktop's autostart folder.
inline constexpr std::string_view kShutdownEntryName = "定时关机.desktop";

// The whole autostart entry (freedesktop desktop entry, LF line ends) for a shutdown at `time`.
std::string ShutdownEntryText(const TimeOfDay& time);

// The shutdown time of an entry written by ShutdownEntryText; nullopt when the text holds no
// such entry (edited, broken, written by something else).
std::optional<TimeOfDay> ShutdownTimeOfEntry(std::string_view entry);

// The reminder `leadMinutes` before `shutdown`, across midnight when it falls there.
TimeOfDay ReminderTime(const TimeOfDay& shutdown, int leadMinutes);

// Whether the clock passed `target` between two readings (seconds since midnight): true when
// target lies in (previous, now], across midnight too; a clock set back passes nothing. A timer that ticks every 100 ms
// and misses a second (a busy machine, a suspended laptop) still sees the reminder once, and never twice.
bool ClockPassed(int previous, int now, int target);

}  // namespace zelkano
