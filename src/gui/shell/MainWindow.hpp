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
    template <typename Control>
    void MarkIfNotBuilt(Control& control, const char* window) const;
    void Launch(const char* window, bool closesMain);
    void ChooseOutputFolder();
    void Tick();

    WindowManager& windows_;
    QLabel* clock_ = nullptr;
};

// The clock line: the date and time as the locale writes them (short date, a space, the time
// with seconds), followed without a separator by the full name of the weekday. The main window
// passes the Chinese locale: "2026/12/13 09:05:07星期日".
QString ClockText(const QDateTime& now, const QLocale& locale);

// The tip of a menu item or button whose window is not built yet (it is disabled).
inline const QString kNotBuiltTip = QStringLiteral("尚未实现");

// The design caption of the main window.
inline const QString kMainCaption = QStringLiteral("Zelkano-*-Hadrel-*-2014-06-15");

}  // namespace zelkano::gui
