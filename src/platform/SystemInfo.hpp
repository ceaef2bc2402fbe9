#pragma once
// What the About window's "系统信息" shows about the machine: the operating system, its kernel,
// Qt, the processor and the memory, read from /etc/os-release, /proc and QSysInfo.
#include <QString>
#include <QStringList>

namespace zelkano::platform {

// The raw texts the information is taken from (empty when a file cannot be read).
struct SystemSources {
    QString osRelease;  // /etc/os-release
    QString cpuInfo;    // /proc/cpuinfo
    QString memInfo;    // /proc/meminfo
};

SystemSources ReadSystemSources();

// One "名称：值" line per fact. Empty when none of the three sources could be read: on such a
// system nothing reliable can be said and the caller reports that the information is not
// available.
QStringList SystemInfoLines(const SystemSources& sources);

}  // namespace zelkano::platform
