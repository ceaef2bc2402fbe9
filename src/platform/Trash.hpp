#pragma once
// The user's trash (the desktop's recycle bin), laid out as every freedesktop.org file manager
// reads it: "<data home>/Trash/files" holds the trashed files and folders, "<data home>/Trash/info"
// one "<name>.trashinfo" per entry with the path the entry came from and its deletion date, so that
// the file manager can put it back. The data home is $XDG_DATA_HOME, by default ~/.local/share.
//
// Tests install a trash on a temporary folder (or a fake); while Qt's test mode is on, the
// default trash lies in Qt's test folder too, so that no test reaches the user's real trash.
#include <QString>

#include <memory>

namespace zelkano::platform {

struct TrashContents {
    qint64 objects = 0;  // entries in the trash (a trashed folder is one)
    qint64 bytes = 0;    // the bytes of every file in them
};

class Trash {
public:
    virtual ~Trash() = default;
    // The trash's folder, as the windows name it.
    virtual QString Location() = 0;
    // Moves a file or folder into the trash. Empty on success, else the reason in Chinese.
    virtual QString MoveToTrash(const QString& path) = 0;
    virtual TrashContents Contents() = 0;
    // Deletes everything in the trash for good. Empty on success, else the reason.
    virtual QString Empty() = 0;
};

// The trash in use: the user's home trash, unless a test installed another.
Trash& UserTrash();
// Installs a trash (nullptr: the user's again). The caller keeps it alive while installed.
void SetTrash(Trash* trash);

// The freedesktop home trash under the data folder `dataHome` ("<dataHome>/Trash").
std::unique_ptr<Trash> HomeTrash(const QString& dataHome);
// The data home of the user: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
QString DataHome();

}  // namespace zelkano::platform
