#pragma once
// "7.4 屏幕截图": freezes the screen into a full-screen window; the user drags a rectangle over the
// frozen picture, moves it, resizes it by eight handles, and copies it to the clipboard or saves
// it (PNG, BMP or JPEG by the name's extension) from a small toolbar that follows it. Esc, the
// toolbar's exit icon, a copy or a save closes the window.
#include <QImage>
#include <QRect>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class CaptureWindow;
}

namespace zelkano::gui {

class CaptureWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit CaptureWindow(WindowManager& windows);
    ~CaptureWindow() override;

    // The selection in window pixels (empty before one is drawn).
    QRect Selection() const { return selection_; }
    // The frozen picture within the selection, in the screen's pixels.
    QImage SelectedImage() const;

signals:
    // A capture was copied or saved; the window closes after it.
    void Captured(const QImage& image);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Mode { Draw, Move };
    QSize ScreenSize() const;
    int HandleAt(QPoint p) const;
    void ShowSelection();
    void HideSelection();
    void PlaceToolbar();
    void ShowColourAt(QPoint p);
    void Undo();
    void CopyAndClose();
    void SaveAndClose();

    std::unique_ptr<Ui::CaptureWindow> ui_;
    QImage screen_;
    Mode mode_ = Mode::Draw;
    QRect selection_;
    QPoint anchor_, dragStart_;
    int handle_ = -1;    // the handle being dragged, or -1
    QRect handleStart_;  // the selection when the handle drag began
    bool dragging_ = false;
};

}  // namespace zelkano::gui
