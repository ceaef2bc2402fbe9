#pragma once
// The program's settings store (the user's configuration folder, through QSettings). Every
// setting is declared here once, with its key and default.
#include <QString>

namespace zelkano::platform {

// The folder that receives the files a tool writes under fixed names (logs, reports, check
// results): one folder that the user chooses, created when missing, so that the files of a job
// stay together wherever the surveyor keeps them. Default: "Zelkano输出" in the documents folder.
QString OutputFolder();
void SetOutputFolder(const QString& folder);

// The folder that a tool window last opened a file from, or saved a file to, so that its dialogs
// start there the next time, after a restart too. `tool` is the window's object name. Empty when
// the tool has not opened or saved anything yet.
enum class FileDialogKind { Open, Save };
QString LastFolder(const QString& tool, FileDialogKind kind);
void SetLastFolder(const QString& tool, FileDialogKind kind, const QString& folder);

// The saved port settings of "全站仪数据下载" (section "properties" of the application
// "全站仪数据下载"): "settings" (a port settings text such as "38400,N,8,1"), "commport" (a port
// number) and "handshaking" (a handshaking number). Empty when never saved.
QString PortSetting(const QString& key);
void SetPortSetting(const QString& key, const QString& value);

}  // namespace zelkano::platform

namespace zelkano::platform {

// The two web addresses that "6.2 网络应用" fetches to test the connection (keys "network/address1"
// and "network/address2"), and the time it waits for each, in milliseconds ("network/timeout").
// Defaults: the home pages of the China Education and Research Network and of a web directory,
// and 8000 ms.
QString NetworkTestAddress(int which);  // which: 1 or 2
void SetNetworkTestAddress(int which, const QString& address);
int NetworkTestTimeout();
void SetNetworkTestTimeout(int milliseconds);

}  // namespace zelkano::platform
