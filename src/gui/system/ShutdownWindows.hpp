#pragma once
// The daily shutdown time. "6.1 系统应用" picks an hour and a minute and keeps them as an autostart
// entry of the desktop that, at every login, asks the system to power off at that time
// ("shutdown -h HH:MM", see core/system/ShutdownTime); it also shows a clock, reminds 10 minutes
// before the time picked in it and gives the trash tools. "定时关机提示" reads the entry back and
// reminds the user a chosen time before the shutdown, staying open (minimised) for that.
#include <memory>
#include <optional>

#include "core/system/ShutdownTime.hpp"
#include "gui/shell/ToolWindow.hpp"

class QTimer;

namespace Ui {
class SystemAppsWindow;
class ShutdownReminderWindow;
}  // namespace Ui

namespace zelkano::gui {

// Seconds since midnight of the platform's clock.
int ClockSeconds();

class SystemAppsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SystemAppsWindow(WindowManager& windows);
    ~SystemAppsWindow() override;

private:
    void Tick();
    void SetShutdown();
    void CancelShutdown();

    std::unique_ptr<Ui::SystemAppsWindow> ui_;
    QTimer* Timer1_;
    int hour_ = 0;               // 1 … 24, 0 until an hour is chosen
    std::optional<int> minute_;  // 0 … 55
    int lastTick_ = -1;          // seconds since midnight at the previous tick
};

class ShutdownReminderWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ShutdownReminderWindow(WindowManager& windows);
    ~ShutdownReminderWindow() override;

private:
    void Start();
    void Tick();

    std::unique_ptr<Ui::ShutdownReminderWindow> ui_;
    QTimer* Timer1_;
    std::optional<TimeOfDay> reminder_;
    int minutesNamed_ = 0;
    int lastTick_ = -1;
};

}  // namespace zelkano::gui
