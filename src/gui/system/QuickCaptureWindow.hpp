#pragma once
// "7.3 QQ截图": starts the program's own area capture from its button (the capture window of
// "7.4 屏幕截图") and shows the captured picture; "获得图像" shows the picture on the clipboard.
#include <QImage>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class QuickCaptureWindow;
}

namespace zelkano::gui {

class QuickCaptureWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit QuickCaptureWindow(WindowManager& windows);
    ~QuickCaptureWindow() override;

private:
    void StartCapture();
    void ShowClipboardPicture();
    void ShowPicture(const QImage& image);

    std::unique_ptr<Ui::QuickCaptureWindow> ui_;
};

}  // namespace zelkano::gui
