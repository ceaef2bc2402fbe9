#include "platform/Trash.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace zelkano::platform {
namespace {

fs::path Native(const QString& path) { return fs::path(path.toStdString()); }
QString Reason(const std::error_code& error) { return QString::fromLocal8Bit(error.message()); }

// The bytes of an entry: the sizes of its files, links counted as links (never followed).
qint64 BytesOf(const fs::path& entry) {
    std::error_code error;
    const auto status = fs::symlink_status(entry, error);
    if (fs::is_regular_file(status)) return static_cast<qint64>(fs::file_size(entry, error));
    if (!fs::is_directory(status)) return 0;
    qint64 bytes = 0;
    for (auto it = fs::recursive_directory_iterator(entry, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError) && !it->is_symlink(sizeError)) {
            const auto size = it->file_size(sizeError);
            if (!sizeError) bytes += static_cast<qint64>(size);
        }
    }
    return bytes;
}

// Removes an entry for good, also a folder that holds folders without write permission (a
// trashed copy of a read-only project folder).
void RemoveForGood(const fs::path& entry, std::error_code& error) {
    fs::remove_all(entry, error);
    if (!error) return;
    std::error_code ignored;
    for (auto it = fs::recursive_directory_iterator(entry, ignored);
         !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored))
        if (it->is_directory(ignored) && !it->is_symlink(ignored))
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    if (fs::is_directory(fs::symlink_status(entry, ignored)))
        fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ignored);
    error.clear();
    fs::remove_all(entry, error);
}

class FreedesktopTrash : public Trash {
public:
    explicit FreedesktopTrash(const QString& dataHome) : root_(Native(dataHome) / "Trash") {}

    QString Location() override { return QString::fromStdString(root_.string()); }

    QString MoveToTrash(const QString& chosen) override {
        // A full path only: a relative one would name a file wherever the program happens to run.
        if (!QDir::isAbsolutePath(chosen) || chosen.endsWith("/..") || chosen.endsWith("/."))
            return QString("请给出文件的完整路径：“%1”").arg(chosen);
        const fs::path source = Native(QDir::cleanPath(chosen));
        std::error_code error;
        if (!fs::exists(fs::symlink_status(source, error))) return QString("文件“%1”不存在").arg(chosen);
        const fs::path canonicalRoot = fs::weakly_canonical(root_, error);
        const fs::path canonicalSource = fs::weakly_canonical(source, error);
        const auto [r, s] =
            std::mismatch(canonicalSource.begin(), canonicalSource.end(), canonicalRoot.begin(), canonicalRoot.end());
        if (r == canonicalSource.end() || s == canonicalRoot.end())  // the trash, a folder around it or in it
            return QString("“%1”不能移到回收站").arg(chosen);
        const fs::path files = root_ / "files", info = root_ / "info";
        fs::create_directories(files, error);
        fs::create_directories(info, error);
        if (error) return QString("无法建立回收站文件夹：%1").arg(Reason(error));
        fs::permissions(root_, fs::perms::owner_all, fs::perm_options::replace, error);

        // The info file is made first, exclusively: it reserves the name against another program
        // trashing a file of the same name at the same moment.
        const std::string name = source.filename().string();
        std::string trashName;
        int fd = -1;
        for (int n = 1; fd < 0 && n < 10000; ++n) {
            trashName = n == 1 ? name : name + "." + std::to_string(n);
            if (fs::exists(fs::symlink_status(files / trashName, error))) continue;
            fd = ::open((info / (trashName + ".trashinfo")).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST)
                return QString("无法写回收站记录：%1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        }
        if (fd < 0) return QString("回收站中同名文件过多：%1").arg(chosen);
        const QByteArray record =
            "[Trash Info]\nPath=" + QUrl::toPercentEncoding(QString::fromStdString(source.string()), "/") +
            "\nDeletionDate=" + QDateTime::currentDateTime().toString("yyyy-MM-ddThh:mm:ss").toLatin1() + "\n";
        const bool written = ::write(fd, record.constData(), record.size()) == record.size();
        ::close(fd);
        const fs::path infoFile = info / (trashName + ".trashinfo");
        if (!written) {
            fs::remove(infoFile, error);
            return "无法写回收站记录";
        }
        fs::rename(source, files / trashName, error);
        if (error == std::errc::cross_device_link) {
            // On another file system (a USB stick, a network share): copied into the home trash,
            // then removed where it was.
            error.clear();
            fs::copy(source, files / trashName, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
            if (!error) RemoveForGood(source, error);
            if (error) {
                std::error_code ignored;
                RemoveForGood(files / trashName, ignored);
            }
        }
        if (error) {
            std::error_code ignored;
            fs::remove(infoFile, ignored);
            return QString("无法将“%1”移到回收站：%2").arg(chosen, Reason(error));
        }
        return {};
    }

    TrashContents Contents() override {
        TrashContents contents;
        std::error_code error;
        for (auto it = fs::directory_iterator(root_ / "files", error); !error && it != fs::directory_iterator();
             it.increment(error)) {
            ++contents.objects;
            contents.bytes += BytesOf(it->path());
        }
        return contents;
    }

    QString Empty() override {
        QString failed;
        for (const char* part : {"files", "info"}) {
            std::error_code error;
            for (auto it = fs::directory_iterator(root_ / part, error); !error && it != fs::directory_iterator();
                 it.increment(error)) {
                std::error_code removeError;
                RemoveForGood(it->path(), removeError);
                if (removeError && failed.isEmpty())
                    failed = QString("无法删除“%1”：%2")
                                 .arg(QString::fromStdString(it->path().string()), Reason(removeError));
            }
        }
        std::error_code ignored;
        fs::remove(root_ / "directorysizes", ignored);  // the file managers' size cache of trashed folders
        return failed;
    }

private:
    fs::path root_;
};

Trash* installed = nullptr;

}  // namespace

QString DataHome() {
    // In Qt's test mode this is Qt's test folder, never the user's.
    if (QStandardPaths::isTestModeEnabled())
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
    return QDir::homePath() + "/.local/share";
}

std::unique_ptr<Trash> HomeTrash(const QString& dataHome) { return std::make_unique<FreedesktopTrash>(dataHome); }

Trash& UserTrash() {
    if (installed) return *installed;
    static std::unique_ptr<Trash> user;
    static QString userHome;
    if (!user || userHome != DataHome()) {
        userHome = DataHome();
        user = HomeTrash(userHome);
    }
    return *user;
}

void SetTrash(Trash* trash) { installed = trash; }

}  // namespace zelkano::platform
