#pragma once
// The serial port through which a total station sends its data, behind a small interface: the
// platform's port (QSerialPort) in the program, a fake in tests. One download is one Receive: bytes
// are taken as they arrive until the user stops, the line has been quiet for a while, a limit is
// reached or the port fails; what arrived is kept in every case.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace zelkano::platform {

struct SerialSettings {
    QString port;  // device path ("/dev/ttyUSB0")
    qint32 baud = 4800;
    int dataBits = 8;         // 5 … 8
    QString stopBits = "1";   // "1", "1.5", "2"
    QString parity = "none";  // "none", "even", "odd", "mark", "space"
    QString flow = "none";    // "none", "xon-xoff", "rts", "xon-rts"
};

class SerialLink {
public:
    virtual ~SerialLink() = default;
    // Opens the port with the settings; the reason (Chinese) when it cannot, else empty.
    virtual QString Open(const SerialSettings& settings) = 0;
    // The bytes that arrive within waitMs (empty when none did). error receives the reason when the
    // port fails (the device disappeared, a framing or parity error).
    virtual QByteArray Read(int waitMs, QString& error) = 0;
};

// A new port of the platform, or of the factory that tests install.
std::unique_ptr<SerialLink> MakeSerialLink();
using SerialLinkFactory = std::function<std::unique_ptr<SerialLink>()>;
void SetSerialLinkFactory(SerialLinkFactory factory);  // empty: the platform's port again

// The ports the system lists, as device paths.
QStringList SerialPortNames();

struct SerialDownload {
    QByteArray data;
    QString error;         // the port could not be opened or failed during the transfer
    bool stopped = false;  // the user stopped it
    bool full = false;     // the byte limit was reached
};

struct ReceiveLimits {
    int firstByteMs = -1;  // how long to wait for the first byte; -1: until stopped
    int quietMs = 5000;    // once data has come: stop when the line has been quiet this long
    qint64 maxBytes = 0;   // 0: no limit
};

// Opens a port of MakeSerialLink and receives. progress(bytes so far) follows each chunk.
SerialDownload Receive(const SerialSettings& settings, const ReceiveLimits& limits, const std::atomic<bool>& stop,
                       const std::function<void(qint64)>& progress = {});

}  // namespace zelkano::platform
