/*
 * Keeps at most one window per object name: Open reuses the live entry in open_, and otherwise
 * builds the window through the registered factory, marks it delete-on-close and records it.
 */
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {

WindowManager::WindowManager(WindowRegistry registry) : registry_(std::move(registry)) {}

QWidget* WindowManager::Find(const QString& name) const {
    auto found = open_.find(name);
    // A QPointer turns null once its window is deleted on close, so a closed name reads as not
    // open here and Open makes it afresh.
    return found == open_.end() ? nullptr : found->second.data();
}

QWidget* WindowManager::Open(const QString& name) {
    if (QWidget* open = Find(name)) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return open;
    }
    const WindowFactory* factory = registry_.Find(name);
    if (factory == nullptr) return nullptr;
    QWidget* window = (*factory)(*this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    open_[name] = window;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void WindowManager::CloseMain() {
    if (main_) main_->close();
}

}  // namespace zelkano::gui
