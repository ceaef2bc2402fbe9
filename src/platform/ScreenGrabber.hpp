#pragma once
// A picture of the whole screen, for the capture windows. The desktop's grabber reads the primary
// screen through QScreen; a desktop that does not let programs read the screen (most Wayland
// sessions) gives a null image, which the windows report. Tests install a grabber that returns a
// synthetic picture.
#include <QImage>

namespace zelkano::platform {

class ScreenGrabber {
public:
    virtual ~ScreenGrabber() = default;
    // The whole primary screen in device pixels (its device pixel ratio set), or a null image.
    virtual QImage Grab() = 0;
};

// The grabber in use: the desktop's, unless a test installed another.
ScreenGrabber& Screen();
// Installs a grabber (nullptr: the desktop's again). The caller keeps it alive while installed.
void SetScreenGrabber(ScreenGrabber* grabber);

}  // namespace zelkano::platform
