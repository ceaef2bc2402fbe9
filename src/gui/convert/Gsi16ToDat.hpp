#pragma once
// "1.1 GSI16->DAT": Leica GSI-16 (MASK2) coordinate exports to the point coordinate file, with or
// without the feature codes of the code blocks.
#include <memory>

#include "gui/convert/ConverterWindow.hpp"

namespace Ui {
class Gsi16ToDat;
}

namespace zelkano::gui {

class Gsi16ToDat : public ConverterWindow {
    Q_OBJECT
public:
    explicit Gsi16ToDat(WindowManager& windows);
    ~Gsi16ToDat() override;

private:
    void Convert();

    std::unique_ptr<Ui::Gsi16ToDat> ui_;
    QString input_;
};

}  // namespace zelkano::gui
