#include "gui/shell/UsageNotesWindow.hpp"

#include "gui/shell/UsageNotes.hpp"
#include "gui/shell/WindowRegistry.hpp"
#include "ui_UsageNotesWindow.h"

namespace zelkano::gui {

UsageNotesWindow::UsageNotesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::UsageNotesWindow>()) {
    ui_->setupUi(this);
    QFont font = ui_->Text1->font();
    font.setPointSizeF(10.5);  // a Designer font size is whole points
    ui_->Text1->setFont(font);
    ui_->Text1->setPlainText(UsageNotesText(AllWindows()));
    // The notes window keeps the place the window system gives it rather than centring itself.
    FinishSetup(InputFiles::None, Placement::WindowSystem);
}

UsageNotesWindow::~UsageNotesWindow() = default;

}  // namespace zelkano::gui
