#include "platform/SystemInfo.hpp"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextStream>
#include <QtGlobal>

namespace zelkano::platform {
namespace {

// Files under /proc report a size of 0: read them as a stream to their end.
QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream stream(&file);
    return stream.readAll();
}

// The value of "key=value" (os-release) or "key : value" (cpuinfo, meminfo) on its first line.
QString ValueOf(const QString& text, const QString& key, QChar separator) {
    for (const QString& line : text.split('\n')) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0 || line.left(at).trimmed() != key) continue;
        QString value = line.mid(at + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"')) value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// "16303324 kB" → "15.5 GB".
QString Memory(const QString& kilobytes) {
    bool ok = false;
    const double kb = kilobytes.section(' ', 0, 0).toDouble(&ok);
    if (!ok) return {};
    return QLocale::c().toString(kb / 1024 / 1024, 'f', 1) + " GB";
}

}  // namespace

SystemSources ReadSystemSources() {
    return {ReadText("/etc/os-release"), ReadText("/proc/cpuinfo"), ReadText("/proc/meminfo")};
}

QStringList SystemInfoLines(const SystemSources& s) {
    if (s.osRelease.isEmpty() && s.cpuInfo.isEmpty() && s.memInfo.isEmpty()) return {};
    QStringList lines;
    const auto add = [&lines](const QString& name, const QString& value) {
        if (!value.isEmpty()) lines << name + "：" + value;
    };
    add("操作系统", ValueOf(s.osRelease, "PRETTY_NAME", '='));
    add("内核", QSysInfo::kernelType() + " " + QSysInfo::kernelVersion());
    add("体系结构", QSysInfo::currentCpuArchitecture());
    add("计算机名", QSysInfo::machineHostName());
    add("Qt", QString("%1（编译时 %2）").arg(qVersion(), QT_VERSION_STR));
    QString model = ValueOf(s.cpuInfo, "model name", ':');
    const qsizetype cores = s.cpuInfo.count(QRegularExpression("^processor\\s*:", QRegularExpression::MultilineOption));
    if (!model.isEmpty() && cores > 0) model += QString(" × %1").arg(cores);
    add("处理器", model);
    add("内存", Memory(ValueOf(s.memInfo, "MemTotal", ':')));
    add("可用内存", Memory(ValueOf(s.memInfo, "MemAvailable", ':')));
    return lines;
}

}  // namespace zelkano::platform
