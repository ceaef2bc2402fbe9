#pragma once
// "1.4 宾得->DAT": converts a Pentax total station's coordinate file into a CASS point file, then
// ends the program (the surveyor goes on in CASS).
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class PentaxToDatWindow;
}

namespace zelkano::gui {

class PentaxToDatWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PentaxToDatWindow(WindowManager& windows);
    ~PentaxToDatWindow() override;

private:
    void ChooseInput();
    void Convert();

    std::unique_ptr<Ui::PentaxToDatWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
