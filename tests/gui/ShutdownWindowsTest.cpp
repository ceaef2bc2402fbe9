// "6.1 系统应用" and "定时关机提示" end to end against a temporary autostart folder and a clock of the
// test's own: the entry written and read back, cancelled, and the reminders at their times, across
// midnight too. No test schedules a shutdown: the entry is only a file here.
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#include "WindowTestSupport.hpp"
#include "platform/Clock.hpp"
#include "platform/StartupFolder.hpp"

namespace zelkano::gui {
namespace {

// Points the startup folder at an "autostart" path inside a temporary directory that lives as long
// as the test object, so the entry the windows write never touches a real autostart folder.
class TemporaryStartup : public platform::StartupFolder {
public:
    QString Folder() override { return folder.filePath("autostart"); }
    QTemporaryDir folder;
};

// Every time falls on one fixed date, so only the time of day varies between calls; even the
// "across midnight" rows keep the same date.
QDateTime At(int hour, int minute, int second) { return QDateTime(QDate(2026, 12, 13), QTime(hour, minute, second)); }

}  // namespace

class ShutdownWindowsTest : public QObject {
    Q_OBJECT

    TemporaryStartup startup;
    // The test clock's only source: the lambda installed in init reads this member on each call,
    // so assigning it moves time for the windows.
    QDateTime now;

    // The entry the windows write, read and delete; it sits inside the folder returned by
    // TemporaryStartup::Folder.
    QString Entry() const { return startup.folder.filePath("autostart/定时关机.desktop"); }
    // Sets the clock, then lets the 100 ms timers see it.
    void Wait(const QDateTime& time) {
        now = time;
        // 250 ms covers at least two ticks of a 100 ms timer, so a window sees the new time before
        // the next check runs.
        QTest::qWait(250);
    }

private slots:
    // Windows close during the tests (ExpectClosed); without this, the last one closing would end
    // the application between tests.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() {
        // Hooks are set before each test and cleared in cleanup, so no window ever sees another
        // test's clock or folder.
        platform::SetStartupFolder(&startup);
        now = At(12, 0, 0);
        // The lambda captures this rather than a copy of now, so each later Wait is seen through
        // it.
        platform::SetClock([this] { return now; });
        // The temporary folder outlives single tests, so an entry left by an earlier test is
        // removed here.
        QFile::remove(Entry());
    }
    void cleanup() {
        platform::SetStartupFolder(nullptr);
        platform::SetClock({});
    }

    void setsTheShutdownTimeAndRemindsTenMinutesBefore() {
        Program program;
        QPointer<QWidget> form = program.Open("系统应用");
        QCOMPARE(program.Control<QRadioButton>(form, "Option24")->text(), QString("24:"));
        QCOMPARE(program.Control<QRadioButton>(form, "Option36")->text(), QString(":55:00"));
        // No hour and no minute start out chosen, which is why the first Command1 click below
        // writes nothing.
        for (QRadioButton* option : form->findChildren<QRadioButton*>()) QVERIFY(!option->isChecked());
        // Label3 shows the time from the test clock, 12:00:00 as set in init.
        QVERIFY(program.Control<QLabel>(form, "Label3")->text().contains("12:00:00"));
        program.Click(form, "Command1");  // nothing chosen yet
        QVERIFY(!QFile::exists(Entry()));

        // The minute first, then the hour: the reminder follows whatever is chosen last.
        program.Control<QRadioButton>(form, "Option31")->click();  // :30:00
        program.Control<QRadioButton>(form, "Option23")->click();  // 23:
        program.dialogs.messages.clear();
        // The reminder is due 10 minutes before 23:30, that is 23:20:00; one second earlier,
        // nothing has appeared.
        Wait(At(23, 19, 59));
        QVERIFY(program.dialogs.messages.isEmpty());
        // Two waits, on the due second and one past it: the comparison below expects exactly one
        // message, so the reminder is not shown again on later ticks.
        Wait(At(23, 20, 0));
        Wait(At(23, 20, 1));
        QCOMPARE(program.dialogs.messages,
                 QStringList{"温馨提示:\r\n  离设置的系统关机时间还有10分钟,请尽快保存当前修改!"});

        program.Click(form, "Command1");
        const QByteArray entry = FileBytes(Entry());
        // QVERIFY2 prints the whole entry if the Exec line is missing.
        QVERIFY2(entry.contains("\nExec=shutdown -h 23:30\n"), entry.constData());
        QVERIFY(program.dialogs.messages.last().startsWith("您设置的关机时间为:23:30,您无须手动关机"));
        program.ExpectClosed(form);

        QPointer<QWidget> again = program.windows->Open("系统应用");
        program.Click(again, "Command2");
        QVERIFY(!QFile::exists(Entry()));
        QCOMPARE(program.dialogs.messages.last(),
                 QString("已取消定时关机设置！您可以继续使用电脑直至您手动关机或切断电源。"));
        // QPointer turns null if the window is deleted; either deletion or hiding counts as
        // closed, and QTRY keeps polling until one of them happens.
        QTRY_VERIFY(!again || !again->isVisible());
    }

    void midnightIsWrittenAsHourZero() {
        Program program;
        QWidget* form = program.Open("系统应用");
        program.Control<QRadioButton>(form, "Option24")->click();
        // "24:" with ":05:00" gives 00:05 in the entry, not 24:05.
        program.Control<QRadioButton>(form, "Option26")->click();  // :05:00
        program.Click(form, "Command1");
        QVERIFY(FileBytes(Entry()).contains("\nExec=shutdown -h 00:05\n"));
    }

    void remindsTheChosenTimeBeforeTheEntrysTime_data() {
        QTest::addColumn<QByteArray>("exec");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("started");
        QTest::addColumn<QDateTime>("before");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("minutes");
        QTest::newRow("10 minutes") << QByteArray("23:05") << "Option4"
                                    << "提示显示时间为：22:55:00，系统关机时间为：23:05:00" << At(22, 54, 59)
                                    << At(22, 55, 0) << 10;
        QTest::newRow("one hour") << QByteArray("23:05") << "Option10"
                                  << "提示显示时间为：22:05:00，系统关机时间为：23:05:00" << At(22, 4, 59)
                                  << At(22, 5, 0) << 60;
        QTest::newRow("across midnight") << QByteArray("00:05") << "Option4"
                                         << "提示显示时间为：23:55:00，系统关机时间为：0:05:00" << At(23, 54, 59)
                                         << At(23, 55, 0) << 10;
        QTest::newRow("unpadded morning hour")
            << QByteArray("9:00") << "Option1"
            << "提示显示时间为：8:57:00，系统关机时间为：9:00:00" << At(8, 56, 58) << At(8, 57, 3) << 3;
    }
    void remindsTheChosenTimeBeforeTheEntrysTime() {
        QFETCH(QByteArray, exec);
        QFETCH(QString, option);
        QFETCH(QString, started);
        QFETCH(QDateTime, before);
        QFETCH(QDateTime, at);
        QFETCH(int, minutes);
        // The autostart folder may not exist yet, and the entry must be in place before the window
        // reads it.
        QDir().mkpath(startup.Folder());
        WriteBytes(Entry(), "[Desktop Entry]\nType=Application\nExec=shutdown -h " + exec + "\n");
        Program program;
        QPointer<QWidget> apps = program.Open("系统应用");
        // Command3 of "系统应用" opens the reminder window, which is then found by name.
        program.Click(apps, "Command3");
        QWidget* form = program.windows->Find("定时关机提示");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("定时关机提示"));
        program.Control<QRadioButton>(form, option.toUtf8().constData())->click();
        program.Click(form, "Command1");
        QCOMPARE(program.dialogs.messages, QStringList{"已开启系统定时关机提示！" + started});
        program.ExpectClosed(apps);
        // The window that started the reminder stays visible (minimised) so its timer keeps
        // checking the clock.
        QVERIFY(form->isVisible());  // minimised, still reminding

        Wait(before);
        QCOMPARE(program.dialogs.messages.size(), 1);
        Wait(at);
        Wait(at.addSecs(1));
        QCOMPARE(program.dialogs.messages.size(), 2);
        QCOMPARE(program.dialogs.messages.last(),
                 QString("温馨提示:\r\n  离设置的系统关机时间还有 %1 分钟,请尽快保存所做的修改!").arg(minutes));
    }

    void aMissingOrForeignEntryIsReported_data() {
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("missing") << QByteArray();
        // The command is wrapped in sh -c, so the line does not start with "shutdown -h".
        QTest::newRow("another command") << QByteArray("[Desktop Entry]\nExec=sh -c 'shutdown -h 23:05'\n");
        QTest::newRow("no time") << QByteArray("[Desktop Entry]\nExec=shutdown -h now\n");
    }
    void aMissingOrForeignEntryIsReported() {
        QFETCH(QByteArray, entry);
        // The "missing" row writes no file; init has already removed any leftover entry.
        if (!entry.isEmpty()) {
            QDir().mkpath(startup.Folder());
            WriteBytes(Entry(), entry);
        }
        Program program;
        QWidget* form = program.Open("定时关机提示");
        program.Control<QRadioButton>(form, "Option4")->click();
        program.Click(form, "Command1");
        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY(program.dialogs.messages.first().contains("设置"));
        // The message concerns the setting, but it is not the confirmation that starts with "已开启".
        QVERIFY(!program.dialogs.messages.first().startsWith("已开启"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ShutdownWindowsTest)
#include "ShutdownWindowsTest.moc"
