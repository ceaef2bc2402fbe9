#pragma once
// "数学1版": the sum or product of an arithmetic sequence, and the numbers of combinations and
// permutations. Each result follows its option and, once an option is chosen, every change of its
// inputs.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class SeriesWindow;
}

namespace zelkano::gui {

class SeriesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SeriesWindow(WindowManager& windows);
    ~SeriesWindow() override;

private:
    void Sequence();
    void Combinatorics();

    std::unique_ptr<Ui::SeriesWindow> ui_;
};

}  // namespace zelkano::gui
