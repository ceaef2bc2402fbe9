#pragma once
// "lin文件地类分析": the distinct land classes of a lin file, ascending, in a text file.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class LinClassesWindow;
}

namespace zelkano::gui {

class LinClassesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit LinClassesWindow(WindowManager& windows);
    ~LinClassesWindow() override;

private:
    void Run();

    std::unique_ptr<Ui::LinClassesWindow> ui_;
    QString input_;
};

}  // namespace zelkano::gui
