#pragma once
// "6.2 网络应用" tests whether the computer reaches the internet: it fetches two well-known pages
// (the addresses and the time allowed are settings) on a worker thread and shows the result in
// colour; the connection works when either page answers. "6.3 显示/隐藏任务条" hides and shows the
// desktop's task bar where the desktop allows it, and says so where it does not.
#include <QFutureWatcher>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class NetworkWindow;
class TaskBarWindow;
}  // namespace Ui

namespace zelkano::gui {

class NetworkWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit NetworkWindow(WindowManager& windows);
    ~NetworkWindow() override;

private:
    void Test();
    void Show(bool connected);

    std::unique_ptr<Ui::NetworkWindow> ui_;
    QFutureWatcher<bool> watcher_;
};

class TaskBarWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit TaskBarWindow(WindowManager& windows);
    ~TaskBarWindow() override;

private:
    void SetHidden(bool hidden);

    std::unique_ptr<Ui::TaskBarWindow> ui_;
};

}  // namespace zelkano::gui
