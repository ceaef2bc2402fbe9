/*
 * Wraps QSerialPort as the platform's SerialLink and runs a download as a polling loop over any
 * SerialLink. Receive opens a link made by MakeSerialLink, which prefers a test's factory. It then
 * reads in 50 ms slices and keeps the bytes until a stop request, a timeout counted from the last
 * data, the byte limit or a port error. The link belongs to Receive and is destroyed when Receive
 * returns.
 */
#include "platform/SerialPort.hpp"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>

namespace zelkano::platform {
namespace {

SerialLinkFactory& Factory() {
    static SerialLinkFactory factory;
    return factory;
}

class QtSerialLink : public SerialLink {
public:
    // Each setting is tried after the port is open. A later failure overwrites an earlier message,
    // so only the last unsupported setting is named, and the port is closed before that text is
    // returned.
    QString Open(const SerialSettings& s) override {
        port_.setPortName(s.port);
        if (!port_.open(QIODevice::ReadOnly)) return "无法打开串口“" + s.port + "”：" + port_.errorString();
        QString wrong;
        if (!port_.setBaudRate(s.baud)) wrong = "波特率 " + QString::number(s.baud);
        // The range check comes first, so that only a value from 5 to 8 is cast to
        // QSerialPort::DataBits.
        if (s.dataBits < 5 || s.dataBits > 8 || !port_.setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)))
            wrong = "数据位 " + QString::number(s.dataBits);
        // Unknown text falls back: stop bits to one, and below, parity to none.
        const QSerialPort::StopBits stop = s.stopBits == "2"     ? QSerialPort::TwoStop
                                           : s.stopBits == "1.5" ? QSerialPort::OneAndHalfStop
                                                                 : QSerialPort::OneStop;
        if (!port_.setStopBits(stop)) wrong = "停止位 " + s.stopBits;
        const QSerialPort::Parity parity = s.parity == "even"    ? QSerialPort::EvenParity
                                           : s.parity == "odd"   ? QSerialPort::OddParity
                                           : s.parity == "mark"  ? QSerialPort::MarkParity
                                           : s.parity == "space" ? QSerialPort::SpaceParity
                                                                 : QSerialPort::NoParity;
        if (!port_.setParity(parity)) wrong = "奇偶校验 " + s.parity;
        // Xon/RTS asks for both handshakes; the port offers one at a time, and RTS is the one that
        // holds the instrument back before the buffer overflows.
        const QSerialPort::FlowControl flow = s.flow == "xon-xoff" ? QSerialPort::SoftwareControl
                                              : s.flow == "none"   ? QSerialPort::NoFlowControl
                                                                   : QSerialPort::HardwareControl;
        // Every flow text other than "xon-xoff" and "none" was mapped to hardware control above,
        // including "rts", "xon-rts" and any unknown text.
        if (!port_.setFlowControl(flow)) wrong = "握手协议 " + s.flow;
        if (!wrong.isEmpty()) {
            port_.close();
            return "串口“" + s.port + "”不支持" + wrong;
        }
        return {};
    }

    QByteArray Read(int waitMs, QString& error) override {
        // The method waits only when nothing is buffered, so bytes already there come back at
        // once. A wait that times out leaves TimeoutError, which is not treated as a failure
        // below.
        if (port_.bytesAvailable() == 0) port_.waitForReadyRead(waitMs);
        QByteArray bytes = port_.readAll();
        const QSerialPort::SerialPortError e = port_.error();
        // Both ResourceError, as for a removed device, and ReadError are reported as a disconnect.
        if (e == QSerialPort::ResourceError || e == QSerialPort::ReadError)
            error = "串口“" + port_.portName() + "”已断开";
        else if (e != QSerialPort::NoError && e != QSerialPort::TimeoutError)
            error = "串口“" + port_.portName() + "”出错：" + port_.errorString();
        // The error is cleared so that one read's error, timeouts included, is not seen again by
        // the next read.
        port_.clearError();
        return bytes;
    }

private:
    QSerialPort port_;
};

}  // namespace

std::unique_ptr<SerialLink> MakeSerialLink() {
    // A test's factory, when set, replaces the platform port for every new link.
    if (Factory()) return Factory()();
    return std::make_unique<QtSerialLink>();
}

void SetSerialLinkFactory(SerialLinkFactory factory) { Factory() = std::move(factory); }

QStringList SerialPortNames() {
    QStringList names;
    // systemLocation gives the device path, such as /dev/ttyUSB0, rather than the bare port name.
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.systemLocation();
    return names;
}

SerialDownload Receive(const SerialSettings& settings, const ReceiveLimits& limits, const std::atomic<bool>& stop,
                       const std::function<void(qint64)>& progress) {
    SerialDownload download;
    std::unique_ptr<SerialLink> link = MakeSerialLink();
    download.error = link->Open(settings);
    if (!download.error.isEmpty()) return download;
    QElapsedTimer sinceData;
    sinceData.start();
    constexpr int kPollMs = 50;  // how soon a stop is noticed
    while (true) {
        if (stop) {
            download.stopped = true;
            break;
        }
        // Example: with firstByteMs -1 and quietMs 5000, the loop waits for the first byte until
        // stopped, then ends 5 s after the last chunk. Any negative limit means no timeout.
        const int limitMs = download.data.isEmpty() ? limits.firstByteMs : limits.quietMs;
        if (limitMs >= 0 && sinceData.elapsed() >= limitMs) break;
        QString error;
        const QByteArray bytes = link->Read(kPollMs, error);
        if (!bytes.isEmpty()) {
            download.data += bytes;
            // Restarting on every chunk makes quietMs count from the last data rather than from
            // the start.
            sinceData.restart();
            if (progress) progress(download.data.size());
        }
        // Example: with maxBytes 1000, 960 bytes held and a chunk of 80 arriving, the data grows
        // to 1040, is cut back to 1000 and full is set.
        if (limits.maxBytes > 0 && download.data.size() >= limits.maxBytes) {
            download.data.truncate(limits.maxBytes);
            download.full = true;
            break;
        }
        // The error is checked last, so the bytes of the failing read have already been kept.
        if (!error.isEmpty()) {
            download.error = error;
            break;
        }
    }
    return download;
}

}  // namespace zelkano::platform
