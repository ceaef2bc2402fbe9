#pragma once
// "1.6 全站仪数据下载": receives what a total station sends over a serial port and saves it byte for
// byte. The port parameters are option groups (and a device box for the ports of this system); the
// receiving runs off the user-interface thread until the user stops it, the line falls quiet or
// the port fails, and what arrived is offered for saving in every case.
#include <QFutureWatcher>
#include <QTimer>

#include <atomic>
#include <memory>

#include "gui/shell/ToolWindow.hpp"
#include "platform/SerialPort.hpp"

namespace Ui {
class SerialDownloadWindow;
}

namespace zelkano::gui {

class SerialDownloadWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit SerialDownloadWindow(WindowManager& windows);
    ~SerialDownloadWindow() override;

    // How long the line may be quiet, once data has come, before the download ends by itself.
    static constexpr int kQuietMs = 5000;

protected:
    // Closing the window ends a download that is still running.
    void closeEvent(QCloseEvent* event) override;

private:
    int Selected(const char* group, int count) const;
    void Select(const char* group, int index);
    void LoadSavedSettings();
    void SaveSettings();
    platform::SerialSettings ChosenSettings() const;
    void ShowPortChoice();
    void Download();
    void Finished();
    void OfferConversion(const QByteArray& data, const QString& savedFile);

    std::unique_ptr<Ui::SerialDownloadWindow> ui_;
    QFutureWatcher<platform::SerialDownload> watcher_;
    std::atomic<bool> stop_{false};
    std::atomic<qint64> received_{0};
    QTimer* Timer1_;
};

}  // namespace zelkano::gui
