#pragma once
// "1.4 宾得->DAT": converts a Pentax total station's coordinate file into a CASS point file, then
// ends the program (the surveyor goes on in CASS).
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class Form16;
}

namespace zelkano::gui {

class Form16 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form16(WindowManager& windows);
    ~Form16() override;

private:
    void ChooseInput();
    void Convert();

    std::unique_ptr<Ui::Form16> ui_;
    QString input_;
};

}  // namespace zelkano::gui
