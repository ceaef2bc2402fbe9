#pragma once
// "使用说明": the usage notes in one scrolling text that fills the window.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class UsageNotesWindow;
}

namespace zelkano::gui {

class UsageNotesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit UsageNotesWindow(WindowManager& windows);
    ~UsageNotesWindow() override;

private:
    std::unique_ptr<Ui::UsageNotesWindow> ui_;
};

}  // namespace zelkano::gui
