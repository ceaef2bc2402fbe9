#include "gui/shell/MainWindow.hpp"

#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "gui/shell/BackgroundPicture.hpp"
#include "gui/shell/LaunchTable.hpp"
#include "gui/shell/ToolWindow.hpp"
#include "gui/shell/UserDialogs.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {
namespace {

// A caption too wide for its button goes on two lines, as buttons on the Windows desktop wrap their text.
QString FittedCaption(const QString& caption, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(caption) <= width - 6 || caption.size() < 4) return caption;
    const auto half = (caption.size() + 1) / 2;
    return caption.left(half) + '\n' + caption.mid(half);
}

// The client area of the design: 10035 × 6165 twips.
constexpr int kClientWidth = TwipsToPixels(10035);
constexpr int kClientHeight = TwipsToPixels(6165);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
    label->setAutoFillBackground(true);
    return label;
}

}  // namespace

QString ClockText(const QDateTime& now, const QLocale& locale) {
    QString timeFormat = locale.timeFormat(QLocale::LongFormat);
    // Qt's long time format carries the time zone ("t"); the clock line has none.
    timeFormat.remove(QLatin1Char('t'));
    return locale.toString(now.date(), QLocale::ShortFormat) + ' ' + locale.toString(now.time(), timeFormat.trimmed()) +
           locale.dayName(now.date().dayOfWeek(), QLocale::LongFormat);
}

MainWindow::MainWindow(WindowManager& windows) : windows_(windows) {
    setObjectName("Zelkano");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowTitle(kMainCaption);

    auto* client = new QWidget(this);
    client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(client);
    auto* picture = new QLabel(client);
    picture->setObjectName("Picture1");
    picture->setPixmap(MakeBackgroundPicture());
    picture->setGeometry(0, 0, kBackgroundWidth, kBackgroundHeight);

    BuildMenus();
    BuildButtons(client);
    MakeLabel(client, "Label1", kBackgroundSentence, 0, 5925, 4995, 225);
    clock_ = MakeLabel(client, "Label2", "本机当前时间", 6600, 5925, 3420, 225);
    clock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* timer = new QTimer(this);
    timer->setObjectName("Timer1");
    connect(timer, &QTimer::timeout, this, [this] { RunGuarded(this, [this] { Tick(); }); });
    timer->start(100);
    Tick();

    adjustSize();
    setFixedSize(sizeHint());
    CentreOnScreen(*this);
}

void MainWindow::BuildMenus() {
    QMap<QString, QMenu*> submenus;
    for (const MenuEntry& entry : MenuEntries()) {
        QMenu* parent = entry.parent ? submenus.value(entry.parent) : nullptr;
        if (entry.submenu) {
            QMenu* menu = parent ? parent->addMenu(entry.caption) : menuBar()->addMenu(entry.caption);
            menu->setObjectName(entry.name);
            menu->setToolTipsVisible(true);  // the "not built yet" tips of disabled items
            menu->menuAction()->setObjectName(entry.name);
            submenus.insert(entry.name, menu);
            continue;
        }
        QAction* action = parent->addAction(entry.caption);
        action->setObjectName(entry.name);
        MarkIfNotBuilt(*action, entry.window);
        connect(action, &QAction::triggered, this,
                [this, &entry] { RunGuarded(this, [&] { Launch(entry.window, entry.closesMain); }); });
    }
    // Our addition: the folder that receives the files written under fixed names.
    QAction* folder = submenus.value("qtyy")->addAction("输出文件夹设置…");
    folder->setObjectName("scwjj");
    connect(folder, &QAction::triggered, this, [this] { RunGuarded(this, [this] { ChooseOutputFolder(); }); });
}

void MainWindow::BuildButtons(QWidget* client) {
    for (const ButtonEntry& entry : QuickLaunchButtons()) {
        auto* button = new QPushButton(client);
        button->setProperty("caption", QString::fromUtf8(entry.caption));
        button->setText(FittedCaption(entry.caption, button->fontMetrics(), TwipsToPixels(entry.width)));
        button->setObjectName(entry.name);
        button->setGeometry(TwipsToPixels(entry.left), TwipsToPixels(entry.top), TwipsToPixels(entry.width),
                            TwipsToPixels(entry.height));
        MarkIfNotBuilt(*button, entry.window);
        connect(button, &QPushButton::clicked, this,
                [this, &entry] { RunGuarded(this, [&] { Launch(entry.window, false); }); });
    }
}

// A menu item or button whose window is not built yet is shown disabled, with a tip saying so,
// rather than doing nothing when clicked. Entries without a window have no action by design.
template <typename Control>
void MainWindow::MarkIfNotBuilt(Control& control, const char* window) const {
    if (window == nullptr || windows_.IsBuilt(QString::fromUtf8(window))) return;
    control.setEnabled(false);
    control.setToolTip(kNotBuiltTip);
}

void MainWindow::Launch(const char* window, bool closesMain) {
    if (window == nullptr) return;
    if (windows_.Open(QString::fromUtf8(window)) == nullptr) return;  // not built yet: no action
    if (closesMain) close();
}

void MainWindow::ChooseOutputFolder() {
    const QString folder = Dialogs().ChooseFolder(this, platform::OutputFolder());
    if (folder.isEmpty()) return;
    platform::SetOutputFolder(folder);
    Dialogs().Message(this, kProgramTitle, "输出文件夹已设为：\n" + folder, MessageIcon::Information);
}

// Every window of the program is Chinese, so the clock is too, whatever the system's locale.
void MainWindow::Tick() {
    clock_->setText(ClockText(QDateTime::currentDateTime(), QLocale(QLocale::Chinese, QLocale::China)));
}

}  // namespace zelkano::gui
