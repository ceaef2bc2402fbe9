/*
 * Converts between clock times, the daily shutdown entry text and seconds since midnight.
 * ShutdownTimeOf validates the window's hour and minute, ShutdownEntryText writes them into the
 * entry, and ShutdownTimeOfEntry reads back only that exact form. ReminderTime and ClockPassed let
 * a timer notice that the reminder time was reached between two readings.
 */
#include "core/system/ShutdownTime.hpp"

#include <charconv>

#include "core/common/InputError.hpp"

namespace zelkano {
namespace {

// Expects 0…99; the hours and minutes passed here stay within that.
std::string TwoDigits(int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); }

constexpr std::string_view kExecKey = "Exec=shutdown -h ";

}  // namespace

TimeOfDay TimeOfDay::FromSeconds(int seconds) {
    // C++ % keeps the sign of the dividend, so a negative value is shifted up by one day: -300
    // becomes 86100, which is 23:55:00.
    seconds %= kSecondsPerDay;
    if (seconds < 0) seconds += kSecondsPerDay;
    return {seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::string ClockText(const TimeOfDay& time) {
    return std::to_string(time.hour) + ":" + TwoDigits(time.minute) + ":" + TwoDigits(time.second);
}

TimeOfDay ShutdownTimeOf(int hour, int minute) {
    if (hour < 1 || hour > 24 || minute < 0 || minute > 59)
        throw InputError("关机时间应为 1–24 时、0–59 分", {}, 0, ErrorKind::Usage);
    // Hour 24 becomes 0, so 24:30 is kept as 0:30.
    return {hour % 24, minute, 0};
}

std::string ShutdownEntryText(const TimeOfDay& time) {
    const std::string hhmm = TwoDigits(time.hour) + ":" + TwoDigits(time.minute);
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=定时关机\n"
           "Comment=Zelkano：每次登录后安排在 " +
           hhmm + " 关机\n" + std::string(kExecKey) + hhmm + "\n" +
           "Terminal=false\n"
           "NoDisplay=true\n"
           "X-GNOME-Autostart-enabled=true\n";
}

std::optional<TimeOfDay> ShutdownTimeOfEntry(std::string_view entry) {
    std::optional<TimeOfDay> found;
    while (!entry.empty()) {
        const std::size_t end = entry.find('\n');
        std::string_view line = entry.substr(0, end);
        entry.remove_prefix(end == std::string_view::npos ? entry.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.starts_with("Exec=")) continue;
        if (found || !line.starts_with(kExecKey)) return std::nullopt;  // two commands, or another one
        line.remove_prefix(kExecKey.size());
        // "H:MM" or "HH:MM", digits only.
        const std::size_t colon = line.find(':');
        // The colon must sit at index 1 or 2 with exactly two characters after it: "7:05" (colon
        // 1, size 4) and "19:30" pass, "7:5" and "123:00" do not.
        if (colon == std::string_view::npos || colon < 1 || colon > 2 || line.size() != colon + 3) return std::nullopt;
        int hour = -1, minute = -1;
        const auto digits = [](std::string_view s, int& value) {
            for (const char c : s)
                if (c < '0' || c > '9') return false;
            // Digits are checked first because from_chars alone would accept a leading "-" and
            // stop early at other text.
            return std::from_chars(s.data(), s.data() + s.size(), value).ec == std::errc();
        };
        if (!digits(line.substr(0, colon), hour) || !digits(line.substr(colon + 1), minute)) return std::nullopt;
        if (hour > 23 || minute > 59) return std::nullopt;
        found = TimeOfDay{hour, minute, 0};
    }
    return found;
}

TimeOfDay ReminderTime(const TimeOfDay& shutdown, int leadMinutes) {
    // Crosses midnight through FromSeconds: shutdown 0:05 with a 10-minute lead gives 300 − 600 =
    // −300, which is 23:55:00.
    return TimeOfDay::FromSeconds(shutdown.Seconds() - leadMinutes * 60);
}

bool ClockPassed(int previous, int now, int target) {
    // Distances forward from the earlier reading, modulo one day. A clock set back (by hand, by
    // the time service) reads as a step of more than half a day forward and is not a passage.
    const int elapsed = (now - previous + kSecondsPerDay) % kSecondsPerDay;
    // Inputs are taken as 0…86399. Example: previous 86395, now 5, target 0 gives elapsed 10 and
    // ahead 5, so the passage over midnight is seen.
    const int ahead = (target - previous + kSecondsPerDay) % kSecondsPerDay;
    // ahead > 0 excludes a target equal to the previous reading, which the previous tick already
    // saw; elapsed 0 (same second twice) passes nothing.
    return elapsed > 0 && elapsed <= kSecondsPerDay / 2 && ahead > 0 && ahead <= elapsed;
}

}  // namespace zelkano
