// "6.2 网络应用" against a small web server of the test's own on this machine (never the internet),
// and "6.3 显示/隐藏任务条" against a fake task bar and the desktop's, which cannot hide it.
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"
#include "platform/TaskBar.hpp"

namespace zelkano::gui {
namespace {

// Answers every request with a page (or with an empty body).
class PageServer : public QTcpServer {
public:
    explicit PageServer(QByteArray body) : body_(std::move(body)) {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n")) return;
                    socket->write(
                        "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                        QByteArray::number(body_.size()) + "\r\n\r\n" + body_);
                    socket->disconnectFromHost();
                });
            }
        });
        listen(QHostAddress::LocalHost);
    }
    QString Address() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }

private:
    QByteArray body_;
};

// An address on this machine where nothing listens.
QString DeadAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QString("http://127.0.0.1:%1/").arg(port);
}

class FakeTaskBar : public platform::TaskBar {
public:
    bool CanHide() override { return true; }
    void SetHidden(bool value) override { hidden = value; }
    bool hidden = false;
};

}  // namespace

class NetworkWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void testsTheConnection_data() {
        QTest::addColumn<bool>("firstAnswers");
        QTest::addColumn<bool>("secondAnswers");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("both") << true << true << "连接 Internet 成功" << QColor(255, 255, 128);
        QTest::newRow("only the second") << false << true << "连接 Internet 成功" << QColor(255, 255, 128);
        QTest::newRow("none") << false << false << "连接 Internet 失败" << QColor(0, 255, 255);
    }
    void testsTheConnection() {
        QFETCH(bool, firstAnswers);
        QFETCH(bool, secondAnswers);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        Program program;
        PageServer page("<html>首页</html>"), empty("");
        // An empty page is no answer.
        platform::SetNetworkTestAddress(1, firstAnswers ? page.Address() : empty.Address());
        platform::SetNetworkTestAddress(2, secondAnswers ? page.Address() : DeadAddress());
        platform::SetNetworkTestTimeout(3000);
        QWidget* form = program.Open("Form12");
        program.ExpectTexts<QGroupBox>(form, {{"Frame1", "本机网络连接状态测试"}});
        QCOMPARE(program.Control<QLabel>(form, "Label1")->text(), QString("本机网络连接状态:"));
        auto* result = program.Control<QLabel>(form, "Label2");
        auto* button = program.Control<QPushButton>(form, "Command1");
        button->click();
        QVERIFY(!button->isEnabled());  // the window stays responsive while the pages are fetched
        QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 10000);
        QCOMPARE(result->text(), shown);
        QCOMPARE(result->palette().color(QPalette::Window), colour);
        QVERIFY(program.dialogs.messages.isEmpty());
    }

    void theTaskBarIsHiddenWhereTheDesktopAllowsIt() {
        Program program;
        FakeTaskBar taskBar;
        platform::SetTaskBar(&taskBar);
        QWidget* form = program.Open("Form5");
        program.ExpectTexts<QPushButton>(form, {{"Command1", "隐藏任务条"},
                                                {"Command2", "显示任务条"},
                                                {"Command3", "退出模块"},
                                                {"Command4", "退出所有"}});
        program.Click(form, "Command1");
        program.Click(form, "Command1");
        QVERIFY(taskBar.hidden);
        program.Click(form, "Command2");
        QVERIFY(!taskBar.hidden);
        QVERIFY(program.dialogs.messages.isEmpty());
        platform::SetTaskBar(nullptr);
        // The desktop's own task bar cannot be hidden by another program: the window says so.
        program.Click(form, "Command1");
        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY(program.dialogs.messages.first().contains("自动隐藏"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::NetworkWindowsTest)
#include "NetworkWindowsTest.moc"
