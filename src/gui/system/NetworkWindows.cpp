/*
 * Two tool windows. The internet test reads its addresses and time allowed on the GUI thread. It
 * runs the two fetches on a QtConcurrent worker, and the watcher's finished signal hands the
 * result back to Show. Show colours the label and turns the button back on. The task bar window
 * has one SetHidden for both buttons, and SetHidden checks whether the desktop allows hiding
 * before it acts.
 */
#include "gui/system/NetworkWindows.hpp"

#include <QtConcurrent/QtConcurrentRun>

#include "platform/NetworkProbe.hpp"
#include "platform/Settings.hpp"
#include "platform/TaskBar.hpp"
#include "ui_NetworkWindow.h"
#include "ui_TaskBarWindow.h"

namespace zelkano::gui {

NetworkWindow::NetworkWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::NetworkWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { Test(); });
    connect(&watcher_, &QFutureWatcher<bool>::finished, this,
            [this] { RunGuarded(this, [this] { Show(watcher_.result()); }); });
    FinishSetup(InputFiles::None, Placement::WindowSystem);
}

// A test still running when the window closes finishes on its own: the worker holds only copies of
// the addresses, and its result goes nowhere once the watcher is gone.
NetworkWindow::~NetworkWindow() = default;

void NetworkWindow::Test() {
    // The button stays off until Show turns it back on, so one test at a time runs through the
    // watcher.
    ui_->Command1->setEnabled(false);
    ui_->Label2->setText("正在测试…");
    // Going back to the window's own palette clears the colour left by the last result while the
    // new test runs.
    ui_->Label2->setPalette(palette());
    // The settings are read here, on the GUI thread, and the worker gets them as copies in its
    // capture.
    const QString first = platform::NetworkTestAddress(1), second = platform::NetworkTestAddress(2);
    const int timeout = platform::NetworkTestTimeout();
    watcher_.setFuture(QtConcurrent::run([first, second, timeout] {
        // Both pages are always fetched, in order.
        const bool firstAnswers = platform::Network().Answers(first, timeout);
        const bool secondAnswers = platform::Network().Answers(second, timeout);
        // Both results are stored before the || is evaluated, so short-circuiting can never skip
        // the second fetch.
        return firstAnswers || secondAnswers;
    }));
}

void NetworkWindow::Show(bool connected) {
    QPalette colours = ui_->Label2->palette();
    // Yellow means connected and cyan means not. The text is set to black so it reads on either
    // colour.
    colours.setColor(QPalette::Window, connected ? QColor(255, 255, 128) : QColor(0, 255, 255));
    colours.setColor(QPalette::WindowText, Qt::black);
    ui_->Label2->setPalette(colours);
    ui_->Label2->setText(connected ? "连接 Internet 成功" : "连接 Internet 失败");
    ui_->Command1->setEnabled(true);
}

TaskBarWindow::TaskBarWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::TaskBarWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { SetHidden(true); });
    OnClicked(ui_->Command2, [this] { SetHidden(false); });
    FinishSetup();
}

TaskBarWindow::~TaskBarWindow() = default;

void TaskBarWindow::SetHidden(bool hidden) {
    platform::TaskBar& taskBar = platform::DesktopTaskBar();
    // Where the desktop gives no way to hide the task bar, the user is pointed to the panel's own
    // auto-hide setting and nothing else happens.
    if (!taskBar.CanHide()) {
        ShowMessage(
            "当前桌面不提供由其他程序隐藏或显示任务条的方法。\r\n"
            "需要时请在桌面的面板（任务条）设置中打开或关闭“自动隐藏”。");
        return;
    }
    taskBar.SetHidden(hidden);
}

}  // namespace zelkano::gui
