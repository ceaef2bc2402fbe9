#pragma once
// Opening a file with the desktop's default application for its type (a workbook in the
// spreadsheet program, a text in the editor), as the user would by double-clicking it. The file
// is handed to the desktop as a file, never through a command line, so its name cannot change
// what runs. Tests install a fake that records the files instead.
#include <QString>

namespace zelkano::platform {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;
    // True when the desktop took the file.
    virtual bool Open(const QString& file) = 0;
};

// The opener in use: the desktop's, unless a test installed another.
DesktopOpener& Desktop();
// Installs an opener (nullptr: the desktop's again). The caller keeps it alive while installed.
void SetDesktopOpener(DesktopOpener* opener);

}  // namespace zelkano::platform
