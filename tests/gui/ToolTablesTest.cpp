// The tables that tie the program together agree with each other: the command table (each
// command names the window it mirrors and the caption that window opens under), the main window's
// launch table, the window registry and the windows' own titles. A window renamed in one place
// and not in the others, or built but left unreachable, fails here.
#include <QAbstractButton>
#include <QGroupBox>
#include <QtTest>

#include <memory>
#include <set>

#include "CloseAllWindows.hpp"
#include "ScriptedDialogs.hpp"
#include "cli/CliSupport.hpp"
#include "gui/shell/LaunchTable.hpp"
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {
namespace {

// Windows that launch entries name but that are not built yet: their entries are disabled. Every
// window is built now; a new launch entry whose window is still to come goes here.
const std::set<QString> kNotBuiltYet = {};

// Registered windows that no launch entry opens: the message window, opened by the block run, the
// series window, opened from the menu of the math tools window, and the shutdown reminder, opened
// from "6.1 系统应用".
const std::set<QString> kHelperWindows = {"form1", "Form9", "定时关机提示"};

// The windows that some menu item or quick-launch button opens.
std::set<QString> LaunchedWindows() {
    std::set<QString> windows;
    for (const MenuEntry& entry : MenuEntries())
        if (entry.window) windows.insert(entry.window);
    for (const ButtonEntry& entry : QuickLaunchButtons())
        if (entry.window) windows.insert(entry.window);
    return windows;
}

}  // namespace

class ToolTablesTest : public QObject {
    Q_OBJECT

    ScriptedDialogs dialogs;
    const WindowRegistry registry = AllWindows();
    std::unique_ptr<WindowManager> windows;

private slots:
    void init() { windows = std::make_unique<WindowManager>(AllWindows()); }
    void cleanup() {
        CloseAllWindows();
        windows.reset();
    }

    void everyCommandOpensARegisteredLaunchedWindowUnderItsTitle() {
        const std::set<QString> launched = LaunchedWindows();
        for (const cli::CommandSpec& command : cli::CommandTable()) {
            if (!command.window) continue;
            const QString name = QString::fromUtf8(command.window);
            QVERIFY2(registry.Find(name), command.name);
            QVERIFY2(launched.count(name) || kHelperWindows.count(name), command.name);
            QWidget* window = windows->Open(name);
            QVERIFY2(window, command.name);
            QCOMPARE(window->windowTitle(), QString::fromUtf8(command.caption));
        }
    }

    void everyLaunchEntryNamesARegisteredWindowOrOneNotBuiltYet() {
        for (const QString& name : LaunchedWindows())
            QVERIFY2(registry.Find(name) || kNotBuiltYet.count(name), qPrintable(name));
    }

    // A screen reader names each frame, button and option by its own caption, never by the title
    // of the frame around it, and reads a caption split over two lines as one.
    void everyFrameButtonAndOptionHasItsOwnAccessibleName() {
        for (const QString& name : registry.Names()) {
            QWidget* window = windows->Open(name);
            // The title of the frame around a control, which a control without a name of its own
            // would be announced with.
            const auto enclosingTitle = [](const QWidget* control) {
                for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
                    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) return frame->title();
                return QString();
            };
            for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
                const QString spoken = frame->accessibleName(), where = name + ": " + frame->objectName();
                QVERIFY2(!spoken.isEmpty(), qPrintable(where));
                if (frame->title() != enclosingTitle(frame))
                    QVERIFY2(spoken != enclosingTitle(frame), qPrintable(where));
            }
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                const QString spoken = button->accessibleName(), where = name + ": " + button->objectName();
                QVERIFY2(!spoken.isEmpty() && !spoken.contains('\n'), qPrintable(where));
                if (!button->text().isEmpty()) QCOMPARE(spoken, QString(button->text()).remove('\n').remove('&'));
            }
        }
    }

    void everyRegisteredWindowIsLaunchedAndTitledUnderItsName() {
        const std::set<QString> launched = LaunchedWindows();
        for (const QString& name : registry.Names()) {
            QVERIFY2(launched.count(name) || kHelperWindows.count(name), qPrintable(name));
            QWidget* window = windows->Open(name);
            QVERIFY2(window, qPrintable(name));
            QCOMPARE(window->objectName(), name);
            QVERIFY2(!window->windowTitle().isEmpty(), qPrintable(name));
        }
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ToolTablesTest)
#include "ToolTablesTest.moc"
