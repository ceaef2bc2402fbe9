#pragma once
// Ends a test case's windows: closes every window and deletes those that delete themselves on
// closing, so that the next case starts from nothing and LeakSanitizer finds no window left over.
#include <QApplication>
#include <QEvent>

namespace zelkano::gui {

inline void CloseAllWindows() {
    QApplication::closeAllWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zelkano::gui
