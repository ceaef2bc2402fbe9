#include "gui/convert/SerialDownloadWindow.hpp"

#include <QCloseEvent>
#include <QRadioButton>
#include <QtConcurrent/QtConcurrentRun>

#include "core/common/InputError.hpp"
#include "core/common/OutputSet.hpp"
#include "core/convert/DownloadFormat.hpp"
#include "platform/Settings.hpp"
#include "ui_SerialDownloadWindow.h"

namespace zelkano::gui {
namespace {

// The texts of the options, by index from 1, as the port takes them.
const char* const kBauds[] = {"100",   "300",   "600",   "1200",  "2400",  "4800",   "9600",   "14400",
                              "19200", "28800", "38400", "56000", "56700", "115200", "128000", "256000"};
const char* const kStopBits[] = {"1", "1.5", "2"};
const char* const kParities[] = {"even", "mark", "none", "odd", "space"};
const char kParityLetters[] = {'E', 'M', 'N', 'O', 'S'};
const char* const kFlows[] = {"none", "xon-xoff", "rts", "xon-rts"};

const QString kSaveFilter = "CASS坐标文件(*.dat)|*.dat|文本文件(*.txt)|*.txt|所有文件(*.*)|*.*";
const QString kDatFilter = "CASS展点文件(*.dat)|*.dat";

}  // namespace

SerialDownloadWindow::SerialDownloadWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::SerialDownloadWindow>()), Timer1_(new QTimer(this)) {
    ui_->setupUi(this);
    ui_->Text1->clear();
    ui_->Text1->setStyleSheet("color: blue");
    ui_->cboPort->addItems(platform::SerialPortNames());
    ui_->cboPort->setCurrentText({});
    OnClicked(ui_->Command1, [this] { Download(); });
    OnClicked(ui_->Command2, [this] { stop_ = true; });
    connect(ui_->List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        RunGuarded(this, [&] {
            if (ui_->List1->row(item) == 0) ui_->Text1->setText("南方");
        });
    });
    connect(&watcher_, &QFutureWatcher<platform::SerialDownload>::finished, this,
            [this] { RunGuarded(this, [this] { Finished(); }); });
    Timer1_->setObjectName("Timer1");
    Timer1_->setInterval(200);
    OnTimeout(Timer1_, [this] { ui_->Text1->setText(QString("正在接收：已收到 %1 字节").arg(received_.load())); });
    FinishSetup();
    LoadSavedSettings();
}

SerialDownloadWindow::~SerialDownloadWindow() {
    stop_ = true;
    watcher_.waitForFinished();
}

void SerialDownloadWindow::closeEvent(QCloseEvent* event) {
    stop_ = true;
    ToolWindow::closeEvent(event);
}

int SerialDownloadWindow::Selected(const char* group, int count) const {
    for (int i = 1; i <= count; ++i)
        if (auto* option = findChild<QRadioButton*>(QString("%1_%2").arg(group).arg(i)); option && option->isChecked())
            return i;
    return 1;
}

void SerialDownloadWindow::Select(const char* group, int index) {
    auto* option = findChild<QRadioButton*>(QString("%1_%2").arg(group).arg(index));
    if (!option) throw InputError(FromQ(QString("保存的串口参数无效：%1 没有第 %2 项").arg(group).arg(index)));
    option->setChecked(true);
}

// The three saved values, in the order "settings", "commport", "handshaking"; a value that the
// window cannot take is named in a message and the ones after it are left unread.
void SerialDownloadWindow::LoadSavedSettings() {
    RunGuarded(this, [this] {
        const QString settings = platform::PortSetting("settings");
        if (!settings.isEmpty()) {
            const QStringList parts = settings.split(',');
            const auto bad = [&] { return InputError(FromQ("保存的串口参数“" + settings + "”无效")); };
            if (parts.size() != 4) throw bad();
            int baud = 0, parity = 0, stop = 0;
            for (int i = 0; i < 16; ++i)
                if (parts[0] == kBauds[i]) baud = i + 1;
            for (int i = 0; i < 5; ++i)
                if (parts[1].size() == 1 && parts[1][0].toUpper() == QChar(kParityLetters[i])) parity = i + 1;
            for (int i = 0; i < 3; ++i)
                if (parts[3] == kStopBits[i]) stop = i + 1;
            bool ok = false;
            const int dataBits = parts[2].toInt(&ok);
            if (!baud || !parity || !stop || !ok || dataBits < 4 || dataBits > 8) throw bad();
            Select("Option2", baud);
            Select("Option7", parity);
            Select("Option8", dataBits - 3);
            Select("Option5", stop);
        }
        if (const QString port = platform::PortSetting("commport"); !port.isEmpty()) Select("Option1", port.toInt());
        if (const QString flow = platform::PortSetting("handshaking"); !flow.isEmpty())
            Select("Option6", flow.toInt() + 1);
    });
}

void SerialDownloadWindow::SaveSettings() {
    const int parity = Selected("Option7", 5);
    platform::SetPortSetting("settings", QString("%1,%2,%3,%4")
                                             .arg(kBauds[Selected("Option2", 16) - 1])
                                             .arg(QChar(kParityLetters[parity - 1]))
                                             .arg(Selected("Option8", 5) + 3)
                                             .arg(kStopBits[Selected("Option5", 3) - 1]));
    platform::SetPortSetting("commport", QString::number(Selected("Option1", 16)));
    platform::SetPortSetting("handshaking", QString::number(Selected("Option6", 4) - 1));
}

// The device typed or chosen in the box, else the numbered port: COM n is the n-th serial line
// of the system.
platform::SerialSettings SerialDownloadWindow::ChosenSettings() const {
    platform::SerialSettings s;
    const QString device = ui_->cboPort->currentText().trimmed();
    s.port = device.isEmpty() ? QString("/dev/ttyS%1").arg(Selected("Option1", 16) - 1) : device;
    const int baud = Selected("Option2", 16);
    // The first option's caption is 110 baud; its parameter text reads 100.
    s.baud = baud == 1 ? 110 : QString(kBauds[baud - 1]).toInt();
    s.dataBits = Selected("Option8", 5) + 3;
    s.stopBits = kStopBits[Selected("Option5", 3) - 1];
    s.parity = kParities[Selected("Option7", 5) - 1];
    s.flow = kFlows[Selected("Option6", 4) - 1];
    return s;
}

// The parameter text: the port number followed directly by the baud text (COM 1 at 4800: 14800).
void SerialDownloadWindow::ShowPortChoice() {
    ui_->Text1->setText(QString::number(Selected("Option1", 16)) + kBauds[Selected("Option2", 16) - 1]);
}

void SerialDownloadWindow::Download() {
    if (watcher_.isRunning()) return;
    ShowPortChoice();
    SaveSettings();
    stop_ = false;
    received_ = 0;
    ui_->Command1->setEnabled(false);
    ui_->Command2->setEnabled(true);
    Timer1_->start();
    const platform::SerialSettings settings = ChosenSettings();
    watcher_.setFuture(QtConcurrent::run([this, settings] {
        return platform::Receive(settings, {-1, kQuietMs, 0}, stop_, [this](qint64 n) { received_ = n; });
    }));
}

void SerialDownloadWindow::Finished() {
    Timer1_->stop();
    ui_->Command1->setEnabled(true);
    ui_->Command2->setEnabled(false);
    const platform::SerialDownload download = watcher_.result();
    ui_->Text1->setText(QString("已收到 %1 字节").arg(download.data.size()));
    if (!download.error.isEmpty())
        ShowMessage(download.data.isEmpty() ? download.error : download.error + "；已收到的数据可以保存。",
                    kProgramTitle, MessageIcon::Warning);
    if (download.data.isEmpty()) {
        if (download.error.isEmpty()) ShowMessage("未收到数据");
        return;
    }
    const QString file = ChooseSaveFile(kSaveFilter);
    if (file.isEmpty()) return;
    OutputSet outputs(TextEncoding::Cp936, {});
    outputs.Add(file.toStdString())
        .Raw()
        .Write({download.data.constData(), static_cast<std::size_t>(download.data.size())});
    outputs.Commit();
    ShowMessage(
        QString("已接收 %1 字节，保存到“%2”").arg(download.data.size()).arg(ToQ(ShownPath(file.toStdString()))));
    OfferConversion(download.data, file);
}

// A coordinate download that a converter reads is offered for conversion into a DAT file, with the
// converter's default choices; the raw file stays as saved.
void SerialDownloadWindow::OfferConversion(const QByteArray& data, const QString& savedFile) {
    std::optional<RecognizedDownload> download =
        RecognizeDownload(std::string(data.constData(), static_cast<std::size_t>(data.size())), FromQ(savedFile));
    if (!download) return;
    if (!Dialogs().Ask(this, kProgramTitle, ToQ("收到的是" + download->format + "坐标数据，是否转换为DAT文件？")))
        return;
    const QString output = ChooseSaveFile(kDatFilter);
    if (output.isEmpty()) return;
    const std::filesystem::path target(FromQ(output));
    RunTool("正在转换…", {FromQ(savedFile)}, [&](OutputSet& outputs) {
        outputs.AddLines(target, download->converted.lines);
        return download->converted;
    });
}

}  // namespace zelkano::gui
