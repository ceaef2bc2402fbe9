// The About window and the usage notes: reached from the main window's menu, one window each,
// the version as built, the system information of this machine, and notes that describe exactly
// the tools that are built.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

#include "WindowTestSupport.hpp"
#include "gui/shell/UsageNotes.hpp"
#include "platform/SystemInfo.hpp"

namespace zelkano::gui {

class AboutAndNotesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CloseAllWindows(); }

    void aboutFromTheMenuWithVersionAndSystemInformation() {
        Program p;
        p.main->findChild<QAction*>("banben")->trigger();
        QWidget* about = p.windows->Find("关于Zelkano");
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QString("关于 Zelkano"));
        QCOMPARE(p.Control<QLabel>(about, "lblTitle")->text(), QString("Zelkano"));
        QCOMPARE(p.Control<QLabel>(about, "lblVersion")->text(), QString("版本 ") + ZELKANO_VERSION);
        QCOMPARE(p.Control<QPushButton>(about, "cmdSysInfo")->text(), QString("系统信息(&S)..."));
        // A second opening brings the same window forward.
        p.main->findChild<QAction*>("banben")->trigger();
        QCOMPARE(p.windows->Find("关于Zelkano"), about);

        p.Control<QPushButton>(about, "cmdSysInfo")->click();
        auto* info = about->findChild<QDialog*>("系统信息");
        QVERIFY(info && info->isVisible());
        const QString shown = info->findChild<QPlainTextEdit*>()->toPlainText();
        for (const char* fact : {"内核：", "Qt：", "处理器：", "内存："}) QVERIFY2(shown.contains(fact), fact);
        QVERIFY(p.dialogs.messages.isEmpty());

        QPointer<QWidget> closing = about;
        p.Control<QPushButton>(about, "cmdOK")->click();
        QVERIFY(!closing || !closing->isVisible());
    }

    void systemInformationFromItsSources() {
        const platform::SystemSources sources{
            "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
            "processor\t: 0\nmodel name\t: Example CPU @ 2.00GHz\n\nprocessor\t: 1\nmodel name\t: Example CPU @ "
            "2.00GHz\n",
            "MemTotal:       16303324 kB\nMemFree:         1000000 kB\nMemAvailable:    8151662 kB\n"};
        const QStringList lines = platform::SystemInfoLines(sources);
        for (const char* line : {"操作系统：Debian GNU/Linux 12 (bookworm)", "处理器：Example CPU @ 2.00GHz × 2",
                                 "内存：15.5 GB", "可用内存：7.8 GB"})
            QVERIFY2(lines.contains(QString(line)), qPrintable(lines.join(" | ")));
        // Where nothing can be read, nothing is claimed: the window says the information is not available.
        QVERIFY(platform::SystemInfoLines({}).isEmpty());
    }

    void notesFromTheMenuDescribeEveryBuiltToolAndNoOther() {
        Program p;
        p.main->findChild<QAction*>("sysm")->trigger();
        QWidget* notes = p.windows->Find("Form8");
        QVERIFY(notes && notes->isVisible());
        QCOMPARE(notes->windowTitle(), QString("使用说明"));
        auto* text = p.Control<QPlainTextEdit>(notes, "Text1");
        QVERIFY(text->isReadOnly());
        QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        const QString shown = text->toPlainText();
        QVERIFY(shown.contains("Zelkano090922说明"));
        QVERIFY(shown.contains("*************************可用模块功能说明*************************"));

        const WindowRegistry registry = AllWindows();
        QStringList described;
        for (const ToolNote& note : ToolNotes()) {
            const QString window = QString::fromUtf8(note.window);
            QVERIFY2(registry.Find(window), qPrintable("a note on a tool that is not built: " + window));
            QVERIFY2(shown.contains(QString::fromUtf8(note.text)), note.window);
            described << window;
        }
        for (const QString& window : registry.Names())
            if (IsToolWindow(window)) QVERIFY2(described.contains(window), qPrintable("no note on the tool " + window));
        // Numbered in order, one paragraph a line.
        QVERIFY(shown.contains("\n1.GSI->DAT："));
        const QString last = QString::fromUtf8(ToolNotes().back().text);
        QVERIFY(shown.contains(QString("\n%1.").arg(ToolNotes().size()) + last));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::AboutAndNotesTest)
#include "AboutAndNotesTest.moc"
