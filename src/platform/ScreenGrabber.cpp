/*
 * Grabs the primary screen through QScreen, where window id 0 means the whole screen, and marks
 * the image with the screen's device pixel ratio. Screen returns this grabber or one a test
 * installed.
 */
#include "platform/ScreenGrabber.hpp"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace zelkano::platform {
namespace {

class DesktopGrabber : public ScreenGrabber {
public:
    QImage Grab() override {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        QImage image = screen->grabWindow(0).toImage();
        if (!image.isNull()) image.setDevicePixelRatio(screen->devicePixelRatio());
        return image;
    }
};

ScreenGrabber* installed = nullptr;

}  // namespace

ScreenGrabber& Screen() {
    static DesktopGrabber desktop;
    return installed ? *installed : desktop;
}

void SetScreenGrabber(ScreenGrabber* grabber) { installed = grabber; }

}  // namespace zelkano::platform
