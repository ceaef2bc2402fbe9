#pragma once
// "3.1 图斑错误文件转换": turns the error positions of the CASS map-spot overlap check (its log), or
// the midpoints of the land-class boundaries of a drawing, into an exchange file of points, and
// writes the AutoLISP program that draws a circle at every point of such a file.
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class MapSpotWindow;
}

namespace zelkano::gui {

class MapSpotWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MapSpotWindow(WindowManager& windows);
    ~MapSpotWindow() override;

private:
    void ConvertLog();
    void ConvertDrawing();
    void WriteScript();
    // The conversions and the script end like "退出所有": this window, then the main window.
    void CloseWithMain();

    std::unique_ptr<Ui::MapSpotWindow> ui_;
    QString logFile_;      // chosen with the first "选择原始文件"
    QString drawingFile_;  // chosen with the second "选择原始文件"
};

}  // namespace zelkano::gui
