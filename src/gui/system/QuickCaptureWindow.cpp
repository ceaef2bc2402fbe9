#include "gui/system/QuickCaptureWindow.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QPixmap>

#include "gui/system/CaptureWindow.hpp"
#include "ui_QuickCaptureWindow.h"

namespace zelkano::gui {

QuickCaptureWindow::QuickCaptureWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::QuickCaptureWindow>()) {
    ui_->setupUi(this);
    ui_->Label2->setText(
        "本窗口的截图由Zelkano自己完成，\n"
        "不需要其他软件。点击“QQ截图”后，\n"
        "在冻结的屏幕上拖出矩形，可移动、\n"
        "可拖动八个控制点改变大小，双击\n"
        "矩形或点“复制到剪贴板”，图像即\n"
        "显示在左边并留在剪贴板中。截图\n"
        "也可保存为PNG、BMP、JPEG三种\n"
        "格式，同样大小时JPG文件最小。");
    OnClicked(ui_->Command1, [this] { StartCapture(); });
    OnClicked(ui_->Command2, [this] { ShowClipboardPicture(); });
    FinishSetup();
}

QuickCaptureWindow::~QuickCaptureWindow() = default;

void QuickCaptureWindow::StartCapture() {
    // This window steps aside so that it is not in the picture, and comes back when the capture
    // window closes.
    hide();
    auto* capture = new CaptureWindow(Windows());
    capture->setAttribute(Qt::WA_DeleteOnClose);
    connect(capture, &CaptureWindow::Captured, this, [this](const QImage& image) { ShowPicture(image); });
    connect(capture, &QObject::destroyed, this, [this] { show(); });
    capture->show();
}

void QuickCaptureWindow::ShowClipboardPicture() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        ui_->Picture1->clear();
        ShowMessage("剪贴板中没有图像！");
        return;
    }
    ShowPicture(image);
}

void QuickCaptureWindow::ShowPicture(const QImage& image) {
    // A picture larger than the box is shown reduced, whole; the clipboard keeps it at full size.
    QPixmap picture = QPixmap::fromImage(image);
    if (picture.width() > ui_->Picture1->width() || picture.height() > ui_->Picture1->height())
        picture = picture.scaled(ui_->Picture1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui_->Picture1->setPixmap(picture);
}

}  // namespace zelkano::gui
