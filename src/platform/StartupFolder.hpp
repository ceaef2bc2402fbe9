#pragma once
// The desktop's autostart folder: every desktop entry in it is run when the user logs in
// ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart, the folder every freedesktop.org
// desktop reads). The daily shutdown time lives there as one entry.
//
// Tests install a fake that names a temporary folder; while Qt's test mode is on, the default
// folder lies in Qt's test folder, so that no test writes into the user's real autostart folder.
#include <QString>

namespace zelkano::platform {

class StartupFolder {
public:
    virtual ~StartupFolder() = default;
    // The folder (it may not exist yet).
    virtual QString Folder() = 0;
};

// The folder in use: the user's, unless a test installed another.
StartupFolder& Startup();
// Installs a folder (nullptr: the user's again). The caller keeps it alive while installed.
void SetStartupFolder(StartupFolder* folder);

}  // namespace zelkano::platform
