#pragma once
// "1.5 NOT->DAT": converts the height annotations of a NOT file into a CASS point file, each
// annotated spot once; afterwards the main window closes and this window stays.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class Form21;
}

namespace zelkano::gui {

class Form21 : public ToolWindow {
    Q_OBJECT
public:
    explicit Form21(WindowManager& windows);
    ~Form21() override;

private:
    void ChooseInput();
    void Convert();

    std::unique_ptr<Ui::Form21> ui_;
    QString input_;
};

}  // namespace zelkano::gui
