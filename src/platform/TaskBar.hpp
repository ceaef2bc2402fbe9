#pragma once
// Hiding and showing the desktop's task bar (panel). Linux desktops keep their panels to
// themselves: none offers a common way for another program to hide one, so the platform's task
// bar says that it cannot, and the window tells the user where the desktop's own setting is.
// Tests install a fake.
namespace zelkano::platform {

class TaskBar {
public:
    virtual ~TaskBar() = default;
    // False where the desktop offers no way to hide its task bar.
    virtual bool CanHide() = 0;
    virtual void SetHidden(bool hidden) = 0;
};

// The task bar in use: the desktop's, unless a test installed another.
TaskBar& DesktopTaskBar();
// Installs a task bar (nullptr: the desktop's again). The caller keeps it alive while installed.
void SetTaskBar(TaskBar* taskBar);

}  // namespace zelkano::platform
