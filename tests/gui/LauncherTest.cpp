// The main window's launch table: which entries open which window, which close the main window,
// one instance per window, and the exit buttons of the tool windows.
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "CloseAllWindows.hpp"
#include "ScriptedDialogs.hpp"
#include "gui/shell/LaunchTable.hpp"
#include "gui/shell/MainWindow.hpp"
#include "gui/shell/ProgramSetup.hpp"
#include "gui/shell/ToolWindow.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {
namespace {

// A second tool window for the tests of windows that coexist.
class OtherTool : public ToolWindow {
public:
    // The window is named and sized first, and FinishSetup() is called last. init registers this
    // class as "OtherTool".
    explicit OtherTool(WindowManager& windows) : ToolWindow(windows) {
        setObjectName("OtherTool");
        resize(200, 100);
        FinishSetup();
    }
};

}  // namespace

// Qt Test case for the main window. init builds a fresh WindowManager and MainWindow for every
// slot, and cleanup closes every window before the manager is destroyed.
class LauncherTest : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowManager> windows;
    // Held as a QPointer, so it becomes null once the main window is deleted. Tests wait on !main
    // to see it closed and gone.
    QPointer<MainWindow> main;

    QAction* MenuItem(const QString& name) { return main->findChild<QAction*>(name); }
    QPushButton* Button(const QString& name) { return main->findChild<QPushButton*>(name); }
    // Finds a button by its caption rather than its object name, returning nullptr when none
    // matches.
    QPushButton* ButtonIn(QWidget* window, const QString& caption) {
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->text() == caption) return b;
        return nullptr;
    }
    // Counts the visible top-level ToolWindow instances, which leaves out the main window.
    int OpenToolWindows() {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<ToolWindow*>(w)) ++count;
        return count;
    }

private slots:
    void init() {
        WindowRegistry registry = AllWindows();
        // OtherTool is registered alongside the real windows so that tests can open a second tool
        // window.
        RegisterWindow<OtherTool>(registry, "OtherTool");
        windows = std::make_unique<WindowManager>(std::move(registry));
        main = new MainWindow(*windows);
        // The manager is given the main window before it is shown.
        windows->SetMainWindow(main);
        main->show();
    }
    void cleanup() {
        CloseAllWindows();
        // The manager is reset only after every window is closed, because the windows were built
        // with a reference to it.
        windows.reset();
    }

    void mainWindowShowsCaptionMenusButtonsAndClock() {
        QCOMPARE(main->windowTitle(), QString("Zelkano-*-Hadrel-*-2014-06-15"));
        QCOMPARE(main->objectName(), QString("Zelkano"));
        QStringList topLevel;
        for (QAction* a : main->menuBar()->actions()) topLevel << a->text();
        QCOMPARE(topLevel, (QStringList{"1.数据处理", "2.工程应用", "3.地籍应用", "4.坐标计算", "5.交会定点",
                                        "6.系统工具", "7.实用工具", "8.其他应用", "关于"}));
        // Every menu entry's object name must exist as an action, and QVERIFY2 names the missing
        // one.
        for (const MenuEntry& entry : MenuEntries()) QVERIFY2(MenuItem(entry.name), entry.name);
        QCOMPARE(main->findChild<QMenu*>("wenjiancaozuo")->parent(), main->findChild<QMenu*>("shiyong"));
        for (const ButtonEntry& entry : QuickLaunchButtons()) {
            QPushButton* b = Button(entry.name);
            QVERIFY2(b, entry.name);
            QCOMPARE(b->property("caption").toString(), QString::fromUtf8(entry.caption));
            // The shown text may contain line breaks. Removing them must give the caption
            // property, which holds the caption unbroken.
            QCOMPARE(b->text().remove(QLatin1Char('\n')), QString::fromUtf8(entry.caption));
            // Positions in the table are in twips and are converted to pixels here.
            QCOMPARE(b->geometry().topLeft(), QPoint(TwipsToPixels(entry.left), TwipsToPixels(entry.top)));
        }
        QCOMPARE(Button("Command14")->geometry(), QRect(320, 349, 75, 35));
        QVERIFY(!main->findChild<QLabel*>("Label1")->text().isEmpty());
        // The clock is Chinese under any locale (the tests run under C.UTF-8).
        QTRY_VERIFY(QRegularExpression("^\\d{4}/\\d{1,2}/\\d{1,2} \\d\\d:\\d\\d:\\d\\d星期[一二三四五六日]$")
                        .match(main->findChild<QLabel*>("Label2")->text())
                        .hasMatch());
    }

    // An entry whose window is not built yet is disabled with a tip; the others work.
    void entriesOfToolsNotBuiltYetAreDisabledWithATip() {
        const WindowRegistry registry = AllWindows();
        for (const MenuEntry& entry : MenuEntries()) {
            if (entry.submenu || entry.window == nullptr) continue;
            const bool built = registry.Find(QString::fromUtf8(entry.window)) != nullptr;
            // An entry is enabled exactly when its window is registered, and it carries
            // kNotBuiltTip exactly when it is not. Submenus and entries without a window are
            // skipped.
            QCOMPARE(MenuItem(entry.name)->isEnabled(), built);
            QCOMPARE(MenuItem(entry.name)->toolTip() == kNotBuiltTip, !built);
        }
        for (const ButtonEntry& entry : QuickLaunchButtons()) {
            if (entry.window == nullptr) continue;
            const bool built = registry.Find(QString::fromUtf8(entry.window)) != nullptr;
            QCOMPARE(Button(entry.name)->isEnabled(), built);
            QCOMPARE(Button(entry.name)->toolTip() == kNotBuiltTip, !built);
        }
    }

    // Qt's own buttons are Chinese whatever the locale; a short message keeps its title whole.
    void qtDialogsSpeakChineseAndMessageTitlesHaveRoom() {
        // The call reports success, and the buttons checked below then show Chinese text even
        // under the C.UTF-8 locale.
        QVERIFY(UseChineseEverywhere(*qApp));
        QMessageBox box(QMessageBox::Information, "Zelkano", "完毕！", QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QString("确定"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("取消"));
        // The file dialog that the tools open (Qt's own on a desktop without a platform dialog).
        QFileDialog open(main, "Zelkano", {}, "南方DAT文件(*.DAT)");
        // Qt's own dialog is forced so that its labels can be inspected.
        open.setOption(QFileDialog::DontUseNativeDialog);
        open.setFileMode(QFileDialog::ExistingFile);
        const auto* buttons = open.findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("取消"));
        QVERIFY2(buttons->button(QDialogButtonBox::Open)->text().startsWith("打开"),
                 qPrintable(buttons->button(QDialogButtonBox::Open)->text()));
        QCOMPARE(open.findChild<QLabel*>("lookInLabel")->text(), QString("查找范围："));

        SetDialogs(nullptr);  // the platform's own message box
        int width = 0;
        // The zero-delay timer fires inside the modal box's event loop. It records the box's width
        // and accepts the box, so Message returns instead of blocking the test.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!shown) return;
            width = shown->width();
            shown->accept();
        });
        Dialogs().Message(main, "Zelkano", "完毕！", MessageIcon::Information);
        // The box must be at least 160 px wider than the title text, and the actual width is
        // printed on failure.
        QVERIFY2(width >= main->fontMetrics().horizontalAdvance("Zelkano") + 160, qPrintable(QString::number(width)));
    }

    void entriesWithoutAWindowDoNothing() {
        MenuItem("notdat")->trigger();
        MenuItem("huandai")->trigger();
        MenuItem("wbpp")->trigger();
        Button("Command16")->click();
        // Entries with no window open nothing and leave the main window shown.
        QCOMPARE(OpenToolWindows(), 0);
        QVERIFY(main && main->isVisible());
    }

    void buttonOpensAndMenuBringsTheSameWindowForwardAndClosesMain() {
        // The quick-launch button opens Form10 and keeps the main window open.
        Button("Command14")->click();
        QPointer<QWidget> form10 = windows->Find("Form10");
        QVERIFY(form10 && form10->isVisible());
        QCOMPARE(form10->windowTitle(), QString("4.4 带号计算"));
        QVERIFY(main && main->isVisible());
        form10->findChild<QLineEdit*>("Text1")->setText("103.3");  // contents survive re-opening

        // The menu entry for the same window reuses the existing instance, so Text1 keeps its
        // text, and then the main window closes.
        MenuItem("daihao")->trigger();
        // Lets queued events run before the comparisons.
        QApplication::processEvents();
        QCOMPARE(windows->Find("Form10"), form10.data());
        QCOMPARE(form10->findChild<QLineEdit*>("Text1")->text(), QString("103.3"));
        QTRY_VERIFY(!main);  // closed and gone
    }

    void menuEntriesThatCloseTheMainWindowDoSoAfterShowingTheirTool() {
        MenuItem("DDZFS")->trigger();
        QVERIFY(windows->Find("Form27") && windows->Find("Form27")->isVisible());
        QTRY_VERIFY(!main);
    }

    void menuEntriesThatKeepTheMainWindowOpen() {
        MenuItem("houjiao")->trigger();
        QVERIFY(windows->Find("Form3") && windows->Find("Form3")->isVisible());
        QVERIFY(main && main->isVisible());
    }

    void closedWindowReopensWithItsDefaults() {
        Button("Command14")->click();
        QPointer<QWidget> first = windows->Find("Form10");
        first->findChild<QLineEdit*>("Text1")->setText("99");
        ButtonIn(first, "退出本模块")->click();
        // Closing through 退出本模块 deletes the window, so the QPointer becomes null.
        QTRY_VERIFY(!first);
        Button("Command14")->click();
        // A fresh instance is built, so Text1 is empty again.
        QCOMPARE(windows->Find("Form10")->findChild<QLineEdit*>("Text1")->text(), QString());
    }

    void exitButtonsCloseWhatTheirCaptionsSay() {
        // OtherTool is opened first so that 退出所有 can be seen leaving it open.
        windows->Open("OtherTool");
        Button("Command14")->click();
        QPointer<QWidget> form10 = windows->Find("Form10");
        ButtonIn(form10, "退出Zelkano")->click();
        QTRY_VERIFY(!main);
        QVERIFY(form10 && form10->isVisible());
        ButtonIn(form10, "退出Zelkano")->click();  // main already closed: nothing visible happens
        QVERIFY(form10 && form10->isVisible());
        ButtonIn(form10, "退出所有")->click();
        QTRY_VERIFY(!form10);
        QVERIFY(windows->Find("OtherTool")->isVisible());  // the other tool stays open
    }

    // Qt ends the event loop when no visible window is left (quitOnLastWindowClosed).
    void closingTheLastToolLeavesNoWindowSoTheProgramEnds() {
        QVERIFY(QApplication::quitOnLastWindowClosed());
        MenuItem("daihao")->trigger();
        QTRY_VERIFY(!main);
        QWidget* form10 = windows->Find("Form10");
        ButtonIn(form10, "退出Zelkano")->click();  // no visible effect: the main window is gone
        QVERIFY(form10->isVisible());
        ButtonIn(form10, "退出本模块")->click();
        // After the last tool closes, no top-level widget is visible.
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY(!w->isVisible());
    }

    void clockEndsWithTheWeekdayName() {
        // A Sunday. ClockText names the weekday in the locale passed to it, and pads the time to
        // two digits per field.
        const QDateTime sunday(QDate(2026, 12, 13), QTime(9, 5, 7));
        QVERIFY(ClockText(sunday, QLocale(QLocale::Chinese, QLocale::China)).endsWith("星期日"));
        QVERIFY(ClockText(sunday, QLocale(QLocale::English, QLocale::UnitedStates)).endsWith("Sunday"));
        QVERIFY(ClockText(sunday, QLocale(QLocale::Chinese, QLocale::China)).contains("09:05:07"));
    }

    void outputFolderIsChosenFromTheMenu() {
        ScriptedDialogs dialogs;
        // The answer is queued before the menu entry asks for a folder.
        dialogs.folderAnswers << "/tmp/zelkano-out";
        MenuItem("scwjj")->trigger();
        QCOMPARE(platform::OutputFolder(), QString("/tmp/zelkano-out"));
        // value(0) yields an empty string when no dialog was shown, so a missing dialog fails the
        // comparison instead of crashing.
        QCOMPARE(dialogs.titles.value(0), QString("Zelkano"));
    }

    // Converts the caption|pattern|caption|pattern form into Qt's ;;-separated filters. Each
    // pattern is listed with its other-case form, *.* becomes *, and a caption without brackets
    // gets its patterns appended in parentheses.
    void fileFiltersKeepTheirTextAndMatchEitherCase() {
        // Each pattern shown once: the caption's own list gives way to the patterns that match.
        QCOMPARE(QtFileFilter("经纬坐标文件(*.TXT)|*.TXT|所有文件(*.*)|*.*"),
                 QString("经纬坐标文件(*.TXT *.txt);;所有文件(*)"));
        QCOMPARE(QtFileFilter("CASS展点文件(*.dat)|*.dat"), QString("CASS展点文件(*.dat *.DAT)"));
        // Patterns separated by ';' are split, and each one gets its other case.
        QCOMPARE(QtFileFilter("点之记|*.txt;*.doc"), QString("点之记 (*.txt *.TXT *.doc *.DOC)"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::LauncherTest)
#include "LauncherTest.moc"
