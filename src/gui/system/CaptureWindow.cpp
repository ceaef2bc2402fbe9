/*
 * Runs a screen capture over a picture grabbed once at construction: the window paints that frozen
 * image full-screen and shows designer widgets over it for the outline, size label, handles and
 * toolbar. The mouse handlers drive two modes. In Draw, a press anchors a new rectangle. In Move,
 * a press inside the selection drags it and a press on a handle resizes it. A release that leaves
 * a selection switches to Move and shows the toolbar, whose buttons undo, copy, save or close. The
 * selection is held in device-independent window pixels, scaled by the image's pixel ratio only
 * when pixels are read.
 */
#include "gui/system/CaptureWindow.hpp"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "core/common/InputError.hpp"
#include "gui/system/CaptureGeometry.hpp"
#include "platform/ScreenGrabber.hpp"
#include "ui_CaptureWindow.h"

namespace zelkano::gui {
namespace {

const QString kSaveFilter = "PNG图片(*.png)|*.png|位图文件(*.bmp)|*.bmp|JPEG文件(*.jpg)|*.jpg|所有文件(*.*)|*.*";

// The picture format of a file name: BMP and JPEG by their extensions, PNG otherwise.
const char* FormatOf(const QString& file) {
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext == "bmp") return "BMP";
    if (ext == "jpg" || ext == "jpeg") return "JPG";
    return "PNG";
}

}  // namespace

CaptureWindow::CaptureWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::CaptureWindow>()), screen_(platform::Screen().Grab()) {
    ui_->setupUi(this);
    // Frameless, so the frozen picture covers the screen with no title bar.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setCursor(Qt::CrossCursor);
    // Tracking delivers moves with no button held, which the colour readout and the handle cursors
    // depend on.
    setMouseTracking(true);
    // The selection, its size and the handles are drawn over the picture; the window takes the mouse.
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->Shape1, ui_->LblPos, ui_->Image1_0, ui_->Image1_1, ui_->Image1_2,
                                         ui_->Image1_3, ui_->Image1_4, ui_->Image1_5, ui_->Image1_6, ui_->Image1_7})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The icons follow the button order: undo, copy, save, close. This matches the clicks wired
    // below.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_ArrowBack, QStyle::SP_DialogApplyButton,
                                            QStyle::SP_DialogSaveButton, QStyle::SP_DialogCloseButton};
    QToolButton* buttons[] = {ui_->Image2_0, ui_->Image2_1, ui_->Image2_2, ui_->Image2_3};
    for (int i = 0; i < 4; ++i) {
        buttons[i]->setIcon(style()->standardIcon(icons[i]));
        buttons[i]->setAccessibleName(buttons[i]->toolTip());
    }
    OnClicked(ui_->Image2_0, [this] { Undo(); });
    OnClicked(ui_->Image2_1, [this] { CopyAndClose(); });
    OnClicked(ui_->Image2_2, [this] { SaveAndClose(); });
    OnClicked(ui_->Image2_3, [this] { close(); });
    NameControlsForAssistiveTechnology(*this);
    // With no picture the constructor stops before going full-screen. The close is queued to the
    // event loop, so it runs after the constructor has returned.
    if (screen_.isNull()) {
        // Wayland and some remote desktops let no program read the screen.
        ShowMessage("此桌面不允许程序截取屏幕，无法截图。");
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // The window takes the image's device-independent size, so window pixels and selection_ share
    // the units that SelectedImage later scales.
    setGeometry(QRect(QPoint(0, 0), ScreenSize()));
    setWindowState(Qt::WindowFullScreen);
}

CaptureWindow::~CaptureWindow() = default;

QSize CaptureWindow::ScreenSize() const { return screen_.deviceIndependentSize().toSize(); }

QImage CaptureWindow::SelectedImage() const {
    const qreal ratio = screen_.devicePixelRatio();
    // With ratio 2, the selection (10,20,100,50) copies the image pixels (20,40,200,100).
    const QRect pixels(qRound(selection_.x() * ratio), qRound(selection_.y() * ratio),
                       qRound(selection_.width() * ratio), qRound(selection_.height() * ratio));
    QImage part = screen_.copy(pixels);
    // Ratio 1 makes the copy's logical size equal its pixel size.
    part.setDevicePixelRatio(1);
    return part;
}

void CaptureWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), screen_);
}

int CaptureWindow::HandleAt(QPoint p) const {
    // Handles respond only in Move mode. A hit lies within 4 pixels of a handle centre on both
    // axes, and the first handle in order 0 to 7 wins.
    if (mode_ != Mode::Move) return -1;
    for (int i = 0; i < kHandleCount; ++i) {
        const QPoint c = HandleCentre(i, selection_);
        if (std::abs(p.x() - c.x()) <= 4 && std::abs(p.y() - c.y()) <= 4) return i;
    }
    return -1;
}

void CaptureWindow::mousePressEvent(QMouseEvent* event) {
    RunGuarded(this, [&] {
        const QPoint p = event->position().toPoint();
        // Every press hides the toolbar; a release that keeps a selection places it again.
        ui_->Picture1->hide();
        if ((handle_ = HandleAt(p)) >= 0) {
            // ResizedByHandle measures every later move against this starting selection rather
            // than the last step.
            handleStart_ = selection_;
            return;
        }
        // Only a left press starts a drag, but a press with another button still goes through the
        // steps below.
        dragging_ = event->button() == Qt::LeftButton;
        if (mode_ == Mode::Move && selection_.contains(p)) {
            // anchor_ still holds the top-left set at the last release, which serves as the move's
            // origin.
            dragStart_ = p;
            return;
        }
        // Outside the selection (or none yet): a new one starts here.
        mode_ = Mode::Draw;
        // An empty selection at the press point; a release without movement leaves it empty and
        // stays in Draw.
        selection_ = QRect(p, QSize(0, 0));
        anchor_ = p;
        HideSelection();
    });
}

void CaptureWindow::mouseMoveEvent(QMouseEvent* event) {
    RunGuarded(this, [&] {
        const QPoint p = event->position().toPoint();
        ShowColourAt(p);
        // With no left button held, the move only picks the cursor for the handle underneath, e.g.
        // a diagonal one for handles 0 and 6.
        if (!(event->buttons() & Qt::LeftButton)) {
            const int over = HandleAt(p);
            setCursor(over == 0 || over == 6   ? Qt::SizeFDiagCursor
                      : over == 2 || over == 4 ? Qt::SizeBDiagCursor
                      : over == 1 || over == 5 ? Qt::SizeVerCursor
                      : over == 3 || over == 7 ? Qt::SizeHorCursor
                                               : Qt::CrossCursor);
            return;
        }
        if (handle_ >= 0) {
            // A step that would invert the selection is dropped, so selection_ keeps its last
            // valid geometry. anchor_ follows its top-left for a later move drag.
            if (const auto resized = ResizedByHandle(handle_, handleStart_, p)) selection_ = *resized;
            anchor_ = selection_.topLeft();
        } else if (!dragging_) {
            // A left-button move whose press was not a left press changes nothing.
            return;
        } else if (mode_ == Mode::Move) {
            setCursor(Qt::SizeAllCursor);
            // Each step is computed from anchor_ and dragStart_, which are fixed for the whole
            // drag, so the selection follows the pointer's total travel rather than adding up
            // steps.
            selection_ = MovedInside(selection_, anchor_, dragStart_, p, ScreenSize());
        } else {
            selection_ = SpanRect(anchor_, p, selection_);
        }
        ShowSelection();
    });
}

void CaptureWindow::mouseReleaseEvent(QMouseEvent* event) {
    RunGuarded(this, [&] {
        // Releases of other buttons leave the mode and toolbar as they are.
        if (event->button() != Qt::LeftButton) return;
        dragging_ = false;
        if (handle_ >= 0) {
            handle_ = -1;
        } else if (selection_.isEmpty()) {
            mode_ = Mode::Draw;  // a click without a drag selects nothing
            return;
        }
        // Reached after a handle drag or with a non-empty selection. anchor_ is reset to the
        // top-left as the origin of the next move drag.
        mode_ = Mode::Move;
        anchor_ = selection_.topLeft();
        setCursor(Qt::CrossCursor);
        PlaceToolbar();
    });
}

void CaptureWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    RunGuarded(this, [&] {
        // A double-click inside a finished selection copies it, the same as the copy button.
        if (mode_ == Mode::Move && selection_.contains(event->position().toPoint())) CopyAndClose();
    });
}

void CaptureWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes without emitting Captured; other keys take ToolWindow's handling.
    if (event->key() == Qt::Key_Escape)
        close();
    else
        ToolWindow::keyPressEvent(event);
}

void CaptureWindow::ShowSelection() {
    ui_->Shape1->setGeometry(selection_.adjusted(0, 0, 1, 1));  // the outline on the edges
    ui_->Shape1->show();
    ui_->LblPos->setText(QString("%1x%2").arg(selection_.width()).arg(selection_.height()));
    ui_->LblPos->move(selection_.topLeft() + QPoint(2, 2));
    ui_->LblPos->show();
    QWidget* handles[] = {ui_->Image1_0, ui_->Image1_1, ui_->Image1_2, ui_->Image1_3,
                          ui_->Image1_4, ui_->Image1_5, ui_->Image1_6, ui_->Image1_7};
    for (int i = 0; i < kHandleCount; ++i) {
        // Each handle widget is centred on its point by offsetting half its size.
        handles[i]->move(HandleCentre(i, selection_) - QPoint(handles[i]->width() / 2, handles[i]->height() / 2));
        handles[i]->show();
        // Raised so the handles draw above the outline.
        handles[i]->raise();
    }
}

void CaptureWindow::HideSelection() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->Shape1, ui_->LblPos, ui_->Image1_0, ui_->Image1_1, ui_->Image1_2,
                                         ui_->Image1_3, ui_->Image1_4, ui_->Image1_5, ui_->Image1_6, ui_->Image1_7})
        w->hide();
}

void CaptureWindow::PlaceToolbar() {
    ui_->Picture1->move(ToolbarPosition(selection_, ui_->Picture1->size(), ScreenSize()));
    ui_->Picture1->show();
    ui_->Picture1->raise();
}

void CaptureWindow::ShowColourAt(QPoint p) {
    const qreal ratio = screen_.devicePixelRatio();
    const QPoint pixel(qRound(p.x() * ratio), qRound(p.y() * ratio));
    // Rounding at the screen's edge can fall outside the image; the readout then keeps its last
    // text.
    if (!screen_.valid(pixel)) return;
    const QColor c = screen_.pixelColor(pixel);
    ui_->lblInfo->setText(QString("(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()));
}

void CaptureWindow::Undo() {
    mode_ = Mode::Draw;
    // The empty selection makes copy and save do nothing until a new one is drawn.
    selection_ = QRect();
    HideSelection();
    ui_->Picture1->hide();
}

void CaptureWindow::CopyAndClose() {
    if (selection_.isEmpty()) return;
    const QImage image = SelectedImage();
    QGuiApplication::clipboard()->setImage(image);
    emit Captured(image);
    close();
}

void CaptureWindow::SaveAndClose() {
    if (selection_.isEmpty()) return;
    const QImage image = SelectedImage();
    const QString file = ChooseSaveFile(kSaveFilter, "截图.png");
    if (!file.isEmpty()) {
        // Written whole or not at all: the picture goes to a temporary file that replaces the target.
        QSaveFile out(file);
        // Opening, encoding and committing each raise the same InputError. The throw skips close()
        // and Captured, so the window stays open.
        if (!out.open(QIODevice::WriteOnly) || !image.save(&out, FormatOf(file)) || !out.commit())
            throw InputError("无法保存图像“" + FromQ(file) + "”：" + FromQ(out.errorString()), FromQ(file), 0,
                             ErrorKind::Io);
        emit Captured(image);
    }
    // A cancelled file choice still closes the window, without emitting Captured.
    close();
}

}  // namespace zelkano::gui
