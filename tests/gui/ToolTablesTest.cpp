// The tables that tie the program together agree with each other: the command table (each
// command names the window it mirrors and the caption that window opens under), the main window's
// launch table, the window registry and the windows' own titles. A window renamed in one place
// and not in the others, or built but left unreachable, fails here.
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

// Windows that launch entries name but that are not built yet: their entries do nothing.
// clang-format off
const std::set<QString> kNotBuiltYet = {
    "Form4", "Form5", "Form6", "Form7", "Form12", "Form13", "Form14", "Form15", "Form19", "Form20",
    "Form23", "Form24", "Form26", "图斑错误文件转换", "坐标纠正", "平曲线计算",
    "文本处理工具", "断面处理", "测站计算", "系统应用", "附合导线计算"};
// clang-format on

// Registered windows that no launch entry opens: the message window, opened by the block run, and
// the series window, opened from the menu of the math tools window.
const std::set<QString> kHelperWindows = {"form1", "Form9"};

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
