/*
 * Each accessor opens a new QSettings in INI format under the user scope and reads or writes one
 * key, so no store is held between calls. Defaults are given at read time and are not written
 * back, so a setting never saved keeps following its default. Remembered folders are kept per tool
 * and per dialog kind, and the port settings sit under one group of their own.
 */
#include "platform/Settings.hpp"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace zelkano::platform {
namespace {

constexpr const char* kOutputFolderKey = "output/folder";

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Zelkano", "Zelkano"); }

QString DefaultOutputFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When the platform reports no documents folder, the home folder is used, so the default is
    // never a bare relative name.
    if (documents.isEmpty()) documents = QDir::homePath();
    return QDir(documents).filePath("Zelkano输出");
}

}  // namespace

QString OutputFolder() { return Store().value(kOutputFolderKey, DefaultOutputFolder()).toString(); }

void SetOutputFolder(const QString& folder) { Store().setValue(kOutputFolderKey, folder); }

namespace {
// "folders/GSI16转DAT/open": one group per window, so that tools do not move each other's folders.
QString LastFolderKey(const QString& tool, FileDialogKind kind) {
    return "folders/" + tool + (kind == FileDialogKind::Open ? "/open" : "/save");
}
}  // namespace

QString LastFolder(const QString& tool, FileDialogKind kind) {
    return Store().value(LastFolderKey(tool, kind)).toString();
}

void SetLastFolder(const QString& tool, FileDialogKind kind, const QString& folder) {
    Store().setValue(LastFolderKey(tool, kind), folder);
}

QString PortSetting(const QString& key) { return Store().value("全站仪数据下载/properties/" + key).toString(); }

void SetPortSetting(const QString& key, const QString& value) {
    Store().setValue("全站仪数据下载/properties/" + key, value);
}

}  // namespace zelkano::platform

namespace zelkano::platform {

QString NetworkTestAddress(int which) {
    // Any value of which other than 1 gets the second default: 0 or 3 reads its own key but falls
    // back to the second address.
    const char* fallback = which == 1 ? "https://www.edu.cn/" : "https://www.hao123.com/";
    return Store().value(QString("network/address%1").arg(which), fallback).toString();
}

void SetNetworkTestAddress(int which, const QString& address) {
    Store().setValue(QString("network/address%1").arg(which), address);
}

int NetworkTestTimeout() {
    bool ok = false;
    const int timeout = Store().value("network/timeout", 8000).toInt(&ok);
    // A stored value that is not a number, or is zero or negative, gives 8000 again. For example,
    // "abc" and -5 both read as 8000.
    return ok && timeout > 0 ? timeout : 8000;
}

void SetNetworkTestTimeout(int milliseconds) { Store().setValue("network/timeout", milliseconds); }

}  // namespace zelkano::platform
