#include "platform/StartupFolder.hpp"

#include <QDir>
#include <QStandardPaths>

namespace zelkano::platform {
namespace {

class UserStartupFolder : public StartupFolder {
public:
    QString Folder() override {
        if (QStandardPaths::isTestModeEnabled())
            return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/autostart";
        const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
        return (!xdg.isEmpty() && QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + "/.config") + "/autostart";
    }
};

StartupFolder* installed = nullptr;

}  // namespace

StartupFolder& Startup() {
    static UserStartupFolder user;
    return installed ? *installed : user;
}

void SetStartupFolder(StartupFolder* folder) { installed = folder; }

}  // namespace zelkano::platform
