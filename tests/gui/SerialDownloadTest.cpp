// The total-station download over a real serial line: a pair of pseudo-terminals joined by socat
// stands for the cable, one end opened by the window or the command, the other written as the
// instrument sends. Downloads must arrive byte for byte at any speed, and a line that vanishes in
// the middle must leave what arrived for saving.
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "WindowTestSupport.hpp"
#include "platform/SerialPort.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {
namespace {

// socat -d -d pty,raw,echo=0 pty,raw,echo=0: two pseudo-terminals joined; `receiving` is opened
// by the download, `sending` is written here. The writing end stays open until the pair ends:
// closing it would end socat and with it the line.
class PtyPair {
public:
    PtyPair() {
        socat_.setReadChannel(QProcess::StandardError);
        socat_.start("socat", {"-d", "-d", "pty,raw,echo=0", "pty,raw,echo=0"});
        QByteArray log;
        QStringList ptys;
        for (int wait = 0; ptys.size() < 2 && wait < 100; ++wait) {
            socat_.waitForReadyRead(100);
            log += socat_.readAllStandardError();
            ptys.clear();
            for (const auto& m : QRegularExpression("PTY is (\\S+)").globalMatch(QString::fromUtf8(log)))
                ptys << m.captured(1);
        }
        if (ptys.size() < 2) qFatal("socat gave no pseudo-terminals: %s", log.constData());
        receiving = ptys[0];
        sending = ptys[1];
        fd_ = ::open(sending.toLocal8Bit().constData(), O_WRONLY | O_NOCTTY);
        if (fd_ < 0) qFatal("cannot open %s", qPrintable(sending));
    }
    ~PtyPair() {
        Cut();  // first: a write blocked on a full line fails and its thread ends
        if (writer_.joinable()) writer_.join();
        if (fd_ >= 0) ::close(fd_);
    }
    // What the instrument sends, written on a thread of its own (the line holds only a few kB).
    void Send(const QByteArray& bytes) {
        if (writer_.joinable()) writer_.join();
        writer_ = std::thread([this, bytes] {
            for (qsizetype done = 0; done < bytes.size();) {
                const ssize_t n = ::write(fd_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
                if (n <= 0) return;
                done += n;
            }
        });
    }
    // The cable pulled: socat ends and both pseudo-terminals vanish.
    void Cut() {
        socat_.kill();
        socat_.waitForFinished();
    }

    QString receiving, sending;

private:
    QProcess socat_;
    int fd_ = -1;
    std::thread writer_;
};

QByteArray RandomBytes(qsizetype size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(16);
    for (char& b : bytes) b = static_cast<char>(generator.bounded(256));
    return bytes;
}

const QString kReceived = "正在接收：已收到 %1 字节";

// A port that delivers one chunk and then reports a parity error, and remembers how it was opened.
class ParityErrorLink : public platform::SerialLink {
public:
    inline static platform::SerialSettings opened;
    QString Open(const platform::SerialSettings& settings) override {
        opened = settings;
        return {};
    }
    QByteArray Read(int, QString& error) override {
        if (reads_++ == 0) return "1,,100.000,200.000,10.000\r\n";
        error = "串口“fake”出错：奇偶校验错误";
        return {};
    }

private:
    int reads_ = 0;
};

// Whether the process has the device open. The instrument is told to send only then, as the
// surveyor does: bytes that reach a line nobody has opened yet are not a download's.
bool HasOpen(qint64 pid, const QString& device) {
    for (const QFileInfo& fd : QDir(QString("/proc/%1/fd").arg(pid)).entryInfoList(QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == device) return true;
    return false;
}

}  // namespace

class SerialDownloadTest : public QObject {
    Q_OBJECT

    static void Choose(Program& p, QWidget* w, const char* option) { p.Control<QRadioButton>(w, option)->click(); }

private slots:
    void init() {
        QProcess probe;
        probe.start("socat", {"-V"});
        QVERIFY2(probe.waitForFinished() && probe.exitCode() == 0, "socat is needed (scripts/install-deps.sh)");
    }
    void cleanup() { CloseAllWindows(); }

    void windowReceivesByteForByte_data() {
        QTest::addColumn<QString>("baudOption");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("format");        // the format the conversion question names
        QTest::addColumn<QByteArray>("converted");  // the DAT file written when the user says yes
        QTest::newRow("Leica GSI at 4800") << "Option2_6" << FileBytes(Golden("convert/gsi/coded.gsi")) << "徕卡GSI"
                                           << FileBytes(Golden("convert/gsi/coded.dat"));
        QTest::newRow("Topcon at 115200") << "Option2_14" << FileBytes(Golden("convert/topcon/download.txt"))
                                          << "拓普康" << FileBytes(Golden("convert/topcon/download.dat"));
        QTest::newRow("1 MB of every byte value at 115200")
            << "Option2_14" << RandomBytes(1 << 20) << QString() << QByteArray();
    }
    void windowReceivesByteForByte() {
        QFETCH(QString, baudOption);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, format);
        QFETCH(QByteArray, converted);
        QVERIFY(!bytes.isEmpty());
        Program p;
        PtyPair line;
        QWidget* w = p.windows->Open("全站仪数据下载");
        p.Control<QComboBox>(w, "cboPort")->setCurrentText(line.receiving);
        Choose(p, w, qPrintable(baudOption));
        p.Control<QPushButton>(w, "Command1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(HasOpen(QCoreApplication::applicationPid(), line.receiving), 20000);
        line.Send(bytes);
        auto* text1 = p.Control<QLineEdit>(w, "Text1");
        QTRY_COMPARE_WITH_TIMEOUT(text1->text(), kReceived.arg(bytes.size()), 60000);
        p.dialogs.saveAnswers << p.Path("download.raw") << p.Path("converted");
        p.dialogs.askAnswers << true;
        p.Control<QPushButton>(w, "Command2")->click();  // 停止
        QTRY_VERIFY_WITH_TIMEOUT(!p.dialogs.messages.isEmpty(), 10000);
        QVERIFY2(p.dialogs.messages.first().startsWith(QString("已接收 %1 字节").arg(bytes.size())),
                 qPrintable(p.dialogs.messages.join("; ")));
        QVERIFY(FileBytes(p.Path("download.raw")) == bytes);
        // A coordinate download that a converter reads is offered for conversion; yes writes the
        // DAT file that the converter writes (the extension added to the name typed without one).
        if (format.isEmpty()) {
            QCOMPARE(p.dialogs.questions, QStringList{});
        } else {
            QCOMPARE(p.dialogs.questions, QStringList{"收到的是" + format + "坐标数据，是否转换为DAT文件？"});
            QCOMPARE(FileBytes(p.Path("converted.dat")), converted);
            // Then the converter's closing message (and its warnings).
            QVERIFY2(p.dialogs.messages.value(1).contains("转换完毕"), qPrintable(p.dialogs.messages.join("; ")));
        }
        QCOMPARE(p.dialogs.filters.value(0),
                 QString("CASS坐标文件(*.dat)|*.dat|文本文件(*.txt)|*.txt|所有文件(*.*)|*.*"));
        // The parameters of this download are saved for the next.
        QCOMPARE(platform::PortSetting("settings"), QString(baudOption == "Option2_6" ? "4800,N,8,1" : "115200,N,8,1"));
    }

    void windowKeepsWhatArrivedWhenTheLineVanishes() {
        Program p;
        auto line = std::make_unique<PtyPair>();
        QWidget* w = p.windows->Open("全站仪数据下载");
        p.Control<QComboBox>(w, "cboPort")->setCurrentText(line->receiving);
        p.Control<QPushButton>(w, "Command1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(HasOpen(QCoreApplication::applicationPid(), line->receiving), 20000);
        const QByteArray part = RandomBytes(3000);
        line->Send(part);
        QTRY_COMPARE_WITH_TIMEOUT(p.Control<QLineEdit>(w, "Text1")->text(), kReceived.arg(part.size()), 20000);
        p.dialogs.saveAnswers << p.Path("part.dat");
        line->Cut();
        QTRY_VERIFY_WITH_TIMEOUT(p.dialogs.messages.size() >= 2, 10000);
        QVERIFY2(p.dialogs.messages[0].contains("已断开"), qPrintable(p.dialogs.messages[0]));
        QVERIFY(FileBytes(p.Path("part.dat")) == part);
        line.reset();
    }

    void windowNamesAPortThatCannotBeOpened() {
        Program p;
        QWidget* w = p.windows->Open("全站仪数据下载");
        p.Control<QComboBox>(w, "cboPort")->setCurrentText(p.Path("no-such-port"));
        Choose(p, w, "Option1_3");
        Choose(p, w, "Option2_14");
        p.Control<QPushButton>(w, "Command1")->click();
        QCOMPARE(p.Control<QLineEdit>(w, "Text1")->text(), QString("3115200"));  // port number, baud text
        QTRY_VERIFY_WITH_TIMEOUT(!p.dialogs.messages.isEmpty(), 10000);
        QVERIFY2(p.dialogs.messages[0].startsWith("无法打开串口"), qPrintable(p.dialogs.messages[0]));
        QVERIFY(p.dialogs.filters.isEmpty());  // nothing to save
    }

    void windowOpensThePortAsChosenAndKeepsDataBeforeAParityError() {
        Program p;
        platform::SetSerialLinkFactory([] { return std::make_unique<ParityErrorLink>(); });
        QWidget* w = p.windows->Open("全站仪数据下载");
        p.Control<QComboBox>(w, "cboPort")->setCurrentText("/dev/ttyUSB0");
        for (const char* option : {"Option2_7", "Option8_4", "Option5_3", "Option7_1", "Option6_2"})
            Choose(p, w, option);
        p.dialogs.saveAnswers << p.Path("before-error.dat");
        p.Control<QPushButton>(w, "Command1")->click();
        QTRY_VERIFY_WITH_TIMEOUT(p.dialogs.messages.size() >= 2, 10000);
        platform::SetSerialLinkFactory({});
        const platform::SerialSettings& s = ParityErrorLink::opened;
        QCOMPARE(
            QStringList({s.port, QString::number(s.baud), QString::number(s.dataBits), s.stopBits, s.parity, s.flow}),
            QStringList({"/dev/ttyUSB0", "9600", "7", "2", "even", "xon-xoff"}));
        QVERIFY2(p.dialogs.messages[0].startsWith("串口“fake”出错：奇偶校验错误"), qPrintable(p.dialogs.messages[0]));
        QCOMPARE(FileBytes(p.Path("before-error.dat")), QByteArray("1,,100.000,200.000,10.000\r\n"));
    }

    void savedSettingsChooseTheOptions() {
        ScriptedDialogs dialogs;
        platform::SetPortSetting("settings", "38400,E,7,2");
        platform::SetPortSetting("commport", "3");
        platform::SetPortSetting("handshaking", "1");
        {
            Program p;
            QWidget* w = p.windows->Open("全站仪数据下载");
            for (const char* option : {"Option2_11", "Option7_1", "Option8_4", "Option5_3", "Option1_3", "Option6_2"})
                QVERIFY2(p.Control<QRadioButton>(w, option)->isChecked(), option);
            auto* list = p.Control<QListWidget>(w, "List1");
            const auto clickRow = [list](int row) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            };
            clickRow(2);  // 拓普康(Topcon): nothing
            QCOMPARE(p.Control<QLineEdit>(w, "Text1")->text(), QString());
            clickRow(0);
            QCOMPARE(p.Control<QLineEdit>(w, "Text1")->text(), QString("南方"));
            QVERIFY(p.dialogs.messages.isEmpty());
        }
        platform::SetPortSetting("settings", "fast");
        Program p;
        p.windows->Open("全站仪数据下载");
        QCOMPARE(p.dialogs.messages, QStringList{"保存的串口参数“fast”无效"});
        platform::SetPortSetting("settings", {});
        platform::SetPortSetting("commport", {});
        platform::SetPortSetting("handshaking", {});
    }

    void commandReceivesByteForByteAndKeepsWhatArrived() {
        ScriptedDialogs dialogs;  // a settings folder of this test alone
        QTemporaryDir folder;
        const QByteArray bytes = RandomBytes(1 << 20);
        {
            PtyPair line;
            QProcess command;
            command.start(ZELKANO_BINARY, {"serial-download", "--port", line.receiving, "-o", folder.filePath("a.dat"),
                                           "--baud", "115200", "--quiet-seconds", "1", "--wait-seconds", "20"});
            QVERIFY(command.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(HasOpen(command.processId(), line.receiving), 20000);
            line.Send(bytes);
            QVERIFY(command.waitForFinished(60000));
            QVERIFY2(command.exitCode() == 0, command.readAllStandardError().constData());
            QVERIFY(FileBytes(folder.filePath("a.dat")) == bytes);
            QVERIFY(QString::fromUtf8(command.readAllStandardOutput()).startsWith("已接收 1048576 字节"));
        }
        {
            PtyPair line;
            QProcess command;
            command.start(ZELKANO_BINARY, {"serial-download", "--port", line.receiving, "-o", folder.filePath("b.dat"),
                                           "--quiet-seconds", "30"});
            QVERIFY(command.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(HasOpen(command.processId(), line.receiving), 20000);
            line.Send(bytes.left(5000));
            QTest::qWait(1000);
            line.Cut();
            QVERIFY(command.waitForFinished(20000));
            QCOMPARE(command.exitCode(), 3);
            QVERIFY(QString::fromUtf8(command.readAllStandardError()).contains("已断开"));
            QVERIFY(FileBytes(folder.filePath("b.dat")) == bytes.left(5000));
        }
        QProcess refused;
        refused.start(ZELKANO_BINARY,
                      {"serial-download", "--port", folder.filePath("none"), "-o", folder.filePath("c")});
        QVERIFY(refused.waitForFinished(20000));
        QCOMPARE(refused.exitCode(), 1);
        QVERIFY(!QFile::exists(folder.filePath("c")));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::SerialDownloadTest)
#include "SerialDownloadTest.moc"
