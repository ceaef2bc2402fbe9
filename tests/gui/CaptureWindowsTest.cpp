// "7.4 屏幕截图" and "7.3 QQ截图" on a synthetic screen picture: the geometry of the selection
// (drawn either way, moved against the screen's edges, resized by a handle, its toolbar placed),
// copying, saving, the capture started from "7.3 QQ截图", and a desktop that lets no program read
// the screen.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "WindowTestSupport.hpp"
#include "gui/system/CaptureGeometry.hpp"
#include "gui/system/CaptureWindow.hpp"
#include "platform/ScreenGrabber.hpp"

namespace zelkano::gui {
namespace {

// A screen whose every pixel tells where it is: red = x mod 256, green = y mod 256.
class FakeScreen : public platform::ScreenGrabber {
public:
    QImage Grab() override {
        if (!available) return {};
        QImage image(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) image.setPixelColor(x, y, QColor(x % 256, y % 256, 90));
        return image;
    }
    bool available = true;
};

void Mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void Drag(QWidget* w, QPoint from, QPoint to) {
    Mouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Mouse(w, QEvent::MouseMove, to, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

CaptureWindow* OpenCapture() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* capture = qobject_cast<CaptureWindow*>(w); capture && capture->isVisible()) return capture;
    return nullptr;
}

}  // namespace

class CaptureWindowsTest : public QObject {
    Q_OBJECT
    FakeScreen screen;

private slots:
    void init() {
        screen.available = true;
        platform::SetScreenGrabber(&screen);
        QApplication::clipboard()->clear();
    }
    void cleanup() { platform::SetScreenGrabber(nullptr); }

    void selectionGeometry() {
        const QSize screenSize(800, 600), toolbar(226, 28);
        QCOMPARE(SpanRect({100, 100}, {50, 40}, {}), QRect(50, 40, 50, 60));
        QCOMPARE(SpanRect({50, 40}, {100, 100}, {}), QRect(50, 40, 50, 60));
        QCOMPARE(SpanRect({50, 40}, {50, 90}, QRect(1, 2, 3, 4)), QRect(1, 2, 3, 4));
        const QRect s(50, 40, 100, 60);
        QCOMPARE(MovedInside(s, {50, 40}, {60, 50}, {960, 950}, screenSize), QRect(700, 540, 100, 60));
        QCOMPARE(MovedInside(s, {50, 40}, {60, 50}, {-500, -500}, screenSize), QRect(0, 0, 100, 60));
        QCOMPARE(MovedInside(s, {50, 40}, {60, 50}, {70, 55}, screenSize), QRect(60, 45, 100, 60));
        QCOMPARE(ToolbarPosition(QRect(300, 100, 200, 100), toolbar, screenSize), QPoint(274, 204));
        QCOMPARE(ToolbarPosition(QRect(300, 500, 200, 90), toolbar, screenSize), QPoint(274, 558));
        QCOMPARE(ToolbarPosition(QRect(10, 100, 100, 100), toolbar, screenSize), QPoint(0, 204));
        QCOMPARE(HandleCentre(5, s), QPoint(100, 100));
        QCOMPARE(ResizedByHandle(6, s, {200, 120}), std::optional<QRect>(QRect(50, 40, 150, 80)));
        QCOMPARE(ResizedByHandle(0, s, {20, 10}), std::optional<QRect>(QRect(20, 10, 130, 90)));
        QCOMPARE(ResizedByHandle(1, s, {999, 70}), std::optional<QRect>(QRect(50, 70, 100, 30)));
        QVERIFY(!ResizedByHandle(7, s, {40, 70}));  // past the left edge: not applied
    }

    void drawsMovesResizesAndCopies() {
        Program program;
        QPointer<QWidget> form = program.Open("Form6");
        auto* capture = qobject_cast<CaptureWindow*>(form.data());
        QVERIFY(capture);
        QCOMPARE(form->windowTitle(), QString("7.4 屏幕截图"));
        auto* toolbar = program.Control<QWidget>(form, "Picture1");
        QVERIFY(!toolbar->isVisible() && !program.Control<QWidget>(form, "Shape1")->isVisible());

        Drag(form, {100, 100}, {50, 40});  // from the bottom right to the top left
        QCOMPARE(capture->Selection(), QRect(50, 40, 50, 60));
        QCOMPARE(program.Control<QLabel>(form, "LblPos")->text(), QString("50x60"));
        QVERIFY(toolbar->isVisible());
        QCOMPARE(toolbar->pos(), QPoint(0, 104));
        QCOMPARE(program.Control<QLabel>(form, "lblInfo")->text(), QString("(50,40,90)"));

        Drag(form, {60, 50}, {1000, 1000});  // moved past the corner: flush with it
        QCOMPARE(capture->Selection(), QRect(750, 540, 50, 60));
        QCOMPARE(toolbar->pos(), QPoint(574, 568));  // no room below: inside, above the bottom edge

        Drag(form, {750, 540}, {700, 500});  // the top-left handle
        QCOMPARE(capture->Selection(), QRect(700, 500, 100, 100));

        program.Control<QToolButton>(form, "Image2_1")->click();
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(100, 100));
        QCOMPARE(copied.pixelColor(0, 0), QColor(700 % 256, 500 % 256, 90));
        QTRY_VERIFY(!form);
    }

    void aPressOutsideStartsAgainAndSaveWritesTheNamedFormat() {
        Program program;
        QPointer<QWidget> form = program.Open("Form6");
        auto* capture = qobject_cast<CaptureWindow*>(form.data());
        Drag(form, {10, 10}, {30, 30});
        Drag(form, {200, 200}, {240, 220});
        QCOMPARE(capture->Selection(), QRect(200, 200, 40, 20));
        program.dialogs.saveAnswers << program.Path("cap.bmp");
        program.Control<QToolButton>(form, "Image2_2")->click();
        QVERIFY(FileBytes(program.Path("cap.bmp")).startsWith("BM"));
        QCOMPARE(QImage(program.Path("cap.bmp")).size(), QSize(40, 20));
        QVERIFY(QApplication::clipboard()->image().isNull());  // saving leaves the clipboard alone
        QTRY_VERIFY(!form);

        form = program.Open("Form6");
        Drag(form, {10, 10}, {30, 30});
        program.dialogs.saveAnswers << program.Path("cap");
        program.Control<QToolButton>(form, "Image2_2")->click();
        QVERIFY(FileBytes(program.Path("cap.png")).startsWith("\x89PNG"));
    }

    void quickCaptureShowsThePicture() {
        Program program;
        QPointer<QWidget> form = program.Open("Form19");
        QCOMPARE(form->windowTitle(), QString("7.3 QQ截图"));
        program.ExpectTexts<QPushButton>(
            form,
            {{"Command1", "QQ截图"}, {"Command2", "获得图像"}, {"Command3", "退出截图"}, {"Command4", "退出所有"}});
        QCOMPARE(program.Control<QLabel>(form, "Label1")->text(), QString("特别申明"));

        program.Click(form, "Command2");  // nothing on the clipboard yet
        QCOMPARE(program.dialogs.messages.value(0), QString("剪贴板中没有图像！"));

        program.Click(form, "Command1");
        QVERIFY(!form->isVisible());
        QPointer<CaptureWindow> capture = OpenCapture();
        QVERIFY(capture);
        Drag(capture, {300, 300}, {340, 330});
        Mouse(capture, QEvent::MouseButtonPress, {310, 310}, Qt::LeftButton);
        Mouse(capture, QEvent::MouseButtonRelease, {310, 310}, Qt::NoButton);
        Mouse(capture, QEvent::MouseButtonDblClick, {310, 310}, Qt::LeftButton);
        QTRY_VERIFY(!capture);
        QTRY_VERIFY(form->isVisible());
        QCOMPARE(program.Control<QLabel>(form, "Picture1")->pixmap().size(), QSize(40, 30));
        QCOMPARE(QApplication::clipboard()->image().size(), QSize(40, 30));
    }

    void aDesktopThatHidesTheScreenIsNamed() {
        Program program;
        screen.available = false;
        QPointer<QWidget> form = program.Open("Form6");
        QTRY_VERIFY(!form);
        QVERIFY(program.dialogs.messages.value(0).contains("不允许程序截取屏幕"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::CaptureWindowsTest)
#include "CaptureWindowsTest.moc"
