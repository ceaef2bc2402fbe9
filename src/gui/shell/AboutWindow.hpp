#pragma once
// "关于 Zelkano": the program's title, its version as built, a short description and a statement,
// and a button that shows what the machine is (operating system, kernel, Qt, processor, memory).
#include <QPointer>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

class QDialog;

namespace Ui {
class AboutWindow;
}

namespace zelkano::gui {

class AboutWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit AboutWindow(WindowManager& windows);
    ~AboutWindow() override;

private:
    // "系统信息(&S)...": the system-information dialog, or "此时系统信息不可用".
    void StartSysInfo();

    std::unique_ptr<Ui::AboutWindow> ui_;
    QPointer<QDialog> sysInfo_;
};

}  // namespace zelkano::gui
