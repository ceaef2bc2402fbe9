#pragma once
// "1.1 GSI16->DAT": Leica GSI-16 (MASK2) coordinate exports to the point coordinate file, with or
// without the feature codes of the code blocks.
#include <memory>

#include "gui/convert/ConverterWindow.hpp"

namespace Ui {
class GsiToDatWindow;
}

namespace zelkano::gui {

class GsiToDatWindow : public ConverterWindow {
    Q_OBJECT
public:
    explicit GsiToDatWindow(WindowManager& windows);
    ~GsiToDatWindow() override;

private:
    void Convert();

    std::unique_ptr<Ui::GsiToDatWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
