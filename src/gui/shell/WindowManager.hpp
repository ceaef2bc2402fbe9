#pragma once
// Opens and tracks the program's windows. Every window exists at most once: opening one that is
// open brings it forward with its contents; opening one that was closed makes it afresh with its
// design defaults. The main window, once closed, stays closed.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

class WindowManager {
public:
    explicit WindowManager(WindowRegistry registry);

    // Shows the window with that object name; nullptr when no such window is built.
    QWidget* Open(const QString& name);
    // Whether a window with that object name is built (registered).
    bool IsBuilt(const QString& name) const { return registry_.Find(name) != nullptr; }
    // The open window with that object name, or nullptr.
    QWidget* Find(const QString& name) const;

    void SetMainWindow(QWidget* main) { main_ = main; }
    QWidget* MainWindow() const { return main_; }
    // Closes the main window (nothing happens when it is already closed).
    void CloseMain();

private:
    WindowRegistry registry_;
    QPointer<QWidget> main_;
    std::map<QString, QPointer<QWidget>> open_;
};

}  // namespace zelkano::gui
