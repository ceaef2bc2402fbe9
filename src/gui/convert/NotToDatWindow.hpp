#pragma once
// "1.5 NOT->DAT": converts the height annotations of a NOT file into a CASS point file, each
// annotated spot once; afterwards the main window closes and this window stays.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class NotToDatWindow;
}

namespace zelkano::gui {

class NotToDatWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit NotToDatWindow(WindowManager& windows);
    ~NotToDatWindow() override;

private:
    void ChooseInput();
    void Convert();

    std::unique_ptr<Ui::NotToDatWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
