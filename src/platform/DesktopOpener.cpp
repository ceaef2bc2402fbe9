/*
 * Hands a file to the desktop as a local file URL through QDesktopServices, unless a test
 * installed its own opener. Desktop chooses between the two on every call.
 */
#include "platform/DesktopOpener.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace zelkano::platform {
namespace {

class SystemOpener : public DesktopOpener {
public:
    bool Open(const QString& file) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); }
};

DesktopOpener* installed = nullptr;

}  // namespace

DesktopOpener& Desktop() {
    static SystemOpener system;
    return installed ? *installed : system;
}

void SetDesktopOpener(DesktopOpener* opener) { installed = opener; }

}  // namespace zelkano::platform
