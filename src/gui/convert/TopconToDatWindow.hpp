#pragma once
// "1.2 拓普康->DAT": Topcon GTS-100 coordinate downloads to the point coordinate file. A
// successful conversion ends the program after its message, as the surveyor's routine expects:
// convert, then open the file in CASS.
#include <memory>

#include "gui/convert/ConverterWindow.hpp"

namespace Ui {
class TopconToDatWindow;
}

namespace zelkano::gui {

class TopconToDatWindow : public ConverterWindow {
    Q_OBJECT
public:
    explicit TopconToDatWindow(WindowManager& windows);
    ~TopconToDatWindow() override;

private:
    void Convert();

    std::unique_ptr<Ui::TopconToDatWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
