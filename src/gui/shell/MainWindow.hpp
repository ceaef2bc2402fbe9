#pragma once
// The main window "Zelkano": a menu tree of eight numbered groups and an About group, 27
// quick-launch buttons over a background picture, and a clock. Built from the launch table.
#include <QDateTime>
#include <QLocale>
#include <QMainWindow>

class QLabel;

namespace zelkano::gui {

class WindowManager;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(WindowManager& windows);

private:
    void BuildMenus();
    void BuildButtons(QWidget* client);
    void Launch(const char* window, bool closesMain);
    void ChooseOutputFolder();
    void Tick();

    WindowManager& windows_;
    QLabel* clock_ = nullptr;
};

// The clock line: the date and time as the system writes them (short date, a space, the time
// with seconds), followed without a separator by the full name of the weekday.
QString ClockText(const QDateTime& now, const QLocale& locale);

// The design caption of the main window.
inline const QString kMainCaption = QStringLiteral("Zelkano-*-Hadrel-*-2014-06-15");

}  // namespace zelkano::gui
