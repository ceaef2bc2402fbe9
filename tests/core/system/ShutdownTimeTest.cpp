#include <gtest/gtest.h>

#include "core/common/InputError.hpp"
#include "core/system/ShutdownTime.hpp"
#include "core/system/TrashTexts.hpp"

namespace zelkano {
namespace {

TEST(ShutdownTime, EntryHoldsOnlyTheValidatedTimeAndReadsBack) {
    const std::string entry = ShutdownEntryText(ShutdownTimeOf(23, 30));
    EXPECT_NE(entry.find("\nExec=shutdown -h 23:30\n"), std::string::npos);
    EXPECT_EQ(ShutdownTimeOfEntry(entry), (TimeOfDay{23, 30, 0}));
    // "24:" is midnight; a morning hour is padded in the command and read back alike unpadded.
    EXPECT_NE(ShutdownEntryText(ShutdownTimeOf(24, 5)).find("Exec=shutdown -h 00:05\n"), std::string::npos);
    EXPECT_EQ(ShutdownTimeOfEntry("[Desktop Entry]\r\nExec=shutdown -h 7:05\r\n"), (TimeOfDay{7, 5, 0}));
    for (int bad : {0, 25, -1}) EXPECT_THROW(ShutdownTimeOf(bad, 0), InputError);
    EXPECT_THROW(ShutdownTimeOf(1, 60), InputError);
}

TEST(ShutdownTime, EntriesOfAnotherFormAreNotReadAsATime) {
    for (const char* entry :
         {"", "Exec=shutdown -h now", "Exec=shutdown -h 23:30; rm -rf ~", "Exec=shutdown -h 23:3",
          "Exec=shutdown -h 24:00", "Exec=shutdown -h +5", "Exec=rm x\nExec=shutdown -h 23:30",
          "Exec=shutdown -h 23:30\nExec=shutdown -h 1:00", "Exec=shutdown -h ２3:30", "at 23:30 shutdown -s -f"})
        EXPECT_FALSE(ShutdownTimeOfEntry(entry)) << entry;
}

TEST(ShutdownTime, RemindersAreTimesOfDayAcrossMidnight) {
    struct Case {
        TimeOfDay shutdown;
        int lead;
        const char* reminder;
    } const cases[] = {
        {{23, 30, 0}, 10, "23:20:00"}, {{23, 5, 0}, 10, "22:55:00"}, {{23, 5, 0}, 60, "22:05:00"},
        {{0, 5, 0}, 10, "23:55:00"},   {{0, 0, 0}, 3, "23:57:00"},   {{9, 0, 0}, 50, "8:10:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockText(ReminderTime(c.shutdown, c.lead)), c.reminder) << c.reminder;
}

TEST(ShutdownTime, TheClockPassesATargetOnceEvenWhenTicksSkipSeconds) {
    const int day = kSecondsPerDay;
    struct Case {
        int previous, now, target;
        bool passed;
    } const cases[] = {
        {100, 101, 101, true}, {101, 101, 101, false},  // the same second ticked again
        {99, 105, 101, true},  {101, 102, 101, false}, {day - 1, 0, 0, true},  {day - 2, 1, day - 1, true},
        {day - 2, 1, 1, true}, {day - 2, 1, 2, false}, {500, 400, 450, false},  // the clock was set back
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClockPassed(c.previous, c.now, c.target), c.passed) << c.previous << " " << c.now << " " << c.target;
}

TEST(TrashTexts, CountsUpToTheLargestShownAndBeyond) {
    EXPECT_EQ(TrashObjectsText(5), "回收站中包含 5个对象");
    EXPECT_EQ(TrashBytesText(1024), "回收站已用空间 1024个字节");
    EXPECT_EQ(TrashBytesText(2147483647), "回收站已用空间 2147483647个字节");
    EXPECT_EQ(TrashBytesText(2147483648), "回收站中有超过2，147，483，647字节");
    EXPECT_EQ(TrashObjectsText(0), "回收站中包含 0个对象");
}

}  // namespace
}  // namespace zelkano
