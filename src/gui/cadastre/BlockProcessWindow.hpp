#pragma once
// "3.2 街坊点线文件处理": a block's lab and line files (and its outer boundary) → the xy and lin
// files that the cadastral database loads, with the block's checks and their report files.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class BlockProcessWindow;
}

namespace zelkano {
struct BlockResult;
}

namespace zelkano::gui {

class BlockProcessWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit BlockProcessWindow(WindowManager& windows);
    ~BlockProcessWindow() override;

private:
    void ChooseInputs();
    void Process();
    void ShowRunNotices(const BlockResult& result);

    std::unique_ptr<Ui::BlockProcessWindow> ui_;
    QString lab_, line_, boundary_;
};

}  // namespace zelkano::gui
