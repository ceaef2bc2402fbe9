/*
 * Two windows share the autostart entry at EntryPath and a 100 ms clock. In 系统应用, the hour and
 * minute buttons set hour_ and minute_. Set writes the entry, Cancel removes it, and Tick draws
 * the clock and the 10-minute reminder. 定时关机提示 reads the shutdown time back from the entry on
 * Start and reminds from then on. Both windows detect the reminder by handing ClockPassed the
 * seconds of the previous tick and of this one. A lastTick_ of -1 means there has been no previous
 * tick yet.
 */
#include "gui/system/ShutdownWindows.hpp"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

#include "core/common/InputError.hpp"
#include "core/common/OutputFile.hpp"
#include "gui/shell/WindowManager.hpp"
#include "gui/system/TrashWindows.hpp"
#include "platform/Clock.hpp"
#include "platform/StartupFolder.hpp"
#include "ui_ShutdownReminderWindow.h"
#include "ui_SystemAppsWindow.h"

namespace zelkano::gui {
namespace {

// At 100 ms the clock label changes within a tenth of a second of the real second.
constexpr int kTickMs = 100;
constexpr int kSystemAppsLeadMinutes = 10;

// Set writes this file, Cancel deletes it and the reminder reads it, so all three must agree on
// this path.
QString EntryPath() { return platform::Startup().Folder() + "/" + ToQ(std::string(kShutdownEntryName)); }

const char* const kSystemAppsNote =
    "温馨提示:点“设置”后，每次登录时系统都会安排在所设时间自动关机（桌面的自启动项“定时关机”，"
    "下次登录起生效）；安全软件提示新的启动项时请允许。取消设置只需点“取消”。"
    "本窗口打开时在关机前10分钟提醒；其他提前时间请点“开启提示”设置。"
    "Linux 下定时关机属于当前用户，无需选择系统盘。";

const char* const kReminderNote =
    "说明：系统自己的关机警告只在关机前很短时间才出现。本窗口可以更早提醒您保存工作："
    "选择距离关机的时间，再点“开启提示”；窗口随后最小化，在后台提醒。每次重新启动电脑后需要再次开启提示。"
    "Linux 下关机设置属于当前用户，无需选择系统位置。";

// The drive buttons stay visible but cannot be chosen, and their tooltip says why.
void DisableDriveOptions(std::initializer_list<QRadioButton*> options) {
    for (QRadioButton* option : options) {
        option->setEnabled(false);
        option->setToolTip("Linux 下定时关机写在当前用户的自启动文件夹中，无需选择盘符");
    }
}

}  // namespace

// Integer division drops the milliseconds, giving 0 … 86399.
int ClockSeconds() { return platform::Now().time().msecsSinceStartOfDay() / 1000; }

// ---- 6.1 系统应用

SystemAppsWindow::SystemAppsWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::SystemAppsWindow>()), Timer1_(new QTimer(this)) {
    ui_->setupUi(this);
    ui_->Label1->setText(kSystemAppsNote);
    const QList<QRadioButton*> hours = {ui_->Option1,  ui_->Option2,  ui_->Option3,  ui_->Option4,  ui_->Option5,
                                        ui_->Option6,  ui_->Option7,  ui_->Option8,  ui_->Option9,  ui_->Option10,
                                        ui_->Option11, ui_->Option12, ui_->Option13, ui_->Option14, ui_->Option15,
                                        ui_->Option16, ui_->Option17, ui_->Option18, ui_->Option19, ui_->Option20,
                                        ui_->Option21, ui_->Option22, ui_->Option23, ui_->Option24};
    const QList<QRadioButton*> minutes = {ui_->Option25, ui_->Option26, ui_->Option27, ui_->Option28,
                                          ui_->Option29, ui_->Option30, ui_->Option31, ui_->Option32,
                                          ui_->Option33, ui_->Option34, ui_->Option35, ui_->Option36};
    for (int i = 0; i < hours.size(); ++i)
        OnToggled(hours[i], [this, i](bool checked) {
            // Option1 gives hour 1 and Option24 gives 24. Only the button being checked writes, so
            // unchecking the old button leaves the value alone.
            if (checked) hour_ = i + 1;
        });
    for (int i = 0; i < minutes.size(); ++i)
        OnToggled(minutes[i], [this, i](bool checked) {
            // Option25 gives minute 0, Option26 gives 5, and so on up to Option36, which gives 55.
            if (checked) minute_ = i * 5;
        });
    DisableDriveOptions({ui_->Option37, ui_->Option38, ui_->Option39, ui_->Option40, ui_->Option41});
    OnClicked(ui_->Command1, [this] { SetShutdown(); });
    OnClicked(ui_->Command2, [this] { CancelShutdown(); });
    OnClicked(ui_->Command3, [this] { Windows().Open("定时关机提示"); });

    FillTrashChoice(ui_->Drive1);
    OnClicked(ui_->Command4, [this] {
        const QString chosen = ChooseOpenFile("所有文件(*.*)|*.*");
        if (!chosen.isEmpty()) ui_->Text1->setText(QDir::toNativeSeparators(chosen));
    });
    OnClicked(ui_->Command6, [this] {
        MoveToTrashAsking(this, ui_->Text1->text());
        // The contents are shown again so that the moved file appears in them.
        ShowTrashContents(ui_->Text2, ui_->Text3);
    });
    // Emptying the trash ends the program, as it always has.
    OnClicked(ui_->Command5, [this] {
        if (EmptyTrashAsking(this)) EndProgram();
    });
    ShowTrashContents(ui_->Text2, ui_->Text3);

    OnTimeout(Timer1_, [this] { Tick(); });
    Timer1_->start(kTickMs);
    // Calling Tick at once shows the clock before the first timeout and sets lastTick_ for the
    // next comparison.
    Tick();
    FinishSetup();
}

SystemAppsWindow::~SystemAppsWindow() = default;

// The clock, and the reminder 10 minutes before the time picked (while this window is open).
void SystemAppsWindow::Tick() {
    const QDateTime now = platform::Now();
    ui_->Label3->setText(QLocale(QLocale::Chinese, QLocale::China).toString(now.date(), "dddd yyyy-MM-dd") + " " +
                         ToQ(ClockText(TimeOfDay::FromSeconds(now.time().msecsSinceStartOfDay() / 1000))));
    const int seconds = ClockSeconds(), previous = lastTick_;
    lastTick_ = seconds;
    // The first tick only records the time. No reminder is given until both an hour and a minute
    // are chosen; minute 0 counts as chosen.
    if (previous < 0 || hour_ == 0 || !minute_) return;
    // The reminder is worked out from the current choice on every tick, so picking another time
    // takes effect at the next tick.
    const TimeOfDay reminder = ReminderTime(ShutdownTimeOf(hour_, *minute_), kSystemAppsLeadMinutes);
    if (ClockPassed(previous, seconds, reminder.Seconds()))
        ShowMessage("温馨提示:\r\n  离设置的系统关机时间还有10分钟,请尽快保存当前修改!");
}

// Writes the autostart entry (all or nothing), then closes the main window and this one.
void SystemAppsWindow::SetShutdown() {
    // minute_ is optional, so 0 minutes is a valid choice and only "never chosen" is refused.
    if (hour_ == 0 || !minute_) throw InputError("请先选择关机时间的“时”和“分秒”！", {}, 0, ErrorKind::Usage);
    const TimeOfDay shutdown = ShutdownTimeOf(hour_, *minute_);
    const QString folder = platform::Startup().Folder();
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(folder)) throw InputError("无法建立自启动文件夹“" + FromQ(folder) + "”", {}, 0, ErrorKind::Io);
    OutputFile entry(std::filesystem::path(FromQ(EntryPath())));
    entry.Write(ShutdownEntryText(shutdown));
    entry.Commit();
    // The minute is padded to two digits, so hour 7 and minute 5 read "7:05".
    const QString chosen = QString("%1:%2").arg(hour_).arg(*minute_, 2, 10, QChar('0'));
    ShowMessage("您设置的关机时间为:" + chosen + ",您无须手动关机,届时系统将自动关机。\r\n（每次登录后生效）");
    Windows().CloseMain();
    close();
}

void SystemAppsWindow::CancelShutdown() {
    QFile entry(EntryPath());
    // A missing entry is not an error: cancelling with nothing set still succeeds.
    if (entry.exists() && !entry.remove())
        throw InputError("无法删除“" + FromQ(EntryPath()) + "”：" + FromQ(entry.errorString()), {}, 0, ErrorKind::Io);
    ShowMessage("已取消定时关机设置！您可以继续使用电脑直至您手动关机或切断电源。");
    close();
    Windows().CloseMain();
}

// ---- 定时关机提示

ShutdownReminderWindow::ShutdownReminderWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::ShutdownReminderWindow>()), Timer1_(new QTimer(this)) {
    ui_->setupUi(this);
    ui_->Label1->setText(kReminderNote);
    DisableDriveOptions({ui_->Option11, ui_->Option12, ui_->Option13, ui_->Option14, ui_->Option15});
    OnClicked(ui_->Command1, [this] { Start(); });
    OnTimeout(Timer1_, [this] { Tick(); });
    Timer1_->start(kTickMs);
    FinishSetup();
}

ShutdownReminderWindow::~ShutdownReminderWindow() = default;

void ShutdownReminderWindow::Start() {
    // Lead times of the options, in minutes.
    const std::pair<QRadioButton*, int> leads[] = {
        {ui_->Option1, 3},  {ui_->Option2, 5},  {ui_->Option3, 8},  {ui_->Option4, 10}, {ui_->Option5, 15},
        {ui_->Option6, 20}, {ui_->Option7, 30}, {ui_->Option8, 40}, {ui_->Option9, 50}, {ui_->Option10, 60}};
    int lead = 0;
    // Radio buttons allow at most one checked option, and its lead time is kept.
    for (const auto& [option, minutes] : leads)
        if (option->isChecked()) lead = minutes;
    if (lead == 0) throw InputError("请先选择距离关机的时间！", {}, 0, ErrorKind::Usage);

    QFile file(EntryPath());
    if (!file.exists())
        throw InputError("未找到定时关机设置，请先在“6.1 系统应用”中设置关机时间！", {}, 0, ErrorKind::Io);
    // Files larger than 64 KiB are refused before readAll.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        throw InputError("无法读取定时关机设置“" + FromQ(EntryPath()) + "”", {}, 0, ErrorKind::Io);
    const auto shutdown = ShutdownTimeOfEntry(file.readAll().toStdString());
    if (!shutdown)
        throw InputError("定时关机设置“" + FromQ(EntryPath()) + "”无法识别，请在“6.1 系统应用”中重新设置！", {}, 0,
                         ErrorKind::BadInput);

    reminder_ = ReminderTime(*shutdown, lead);
    minutesNamed_ = lead;
    // Starting the tick from now means the first comparison is made against the moment of
    // starting, not against -1.
    lastTick_ = ClockSeconds();
    ShowMessage("已开启系统定时关机提示！提示显示时间为：" + ToQ(ClockText(*reminder_)) + "，系统关机时间为：" +
                ToQ(ClockText(*shutdown)));
    Windows().CloseMain();
    // The 系统应用 window, if open, is closed along with the main window.
    if (QWidget* apps = Windows().Find("系统应用")) apps->close();
    // Minimised rather than hidden: the reminder keeps the program running, and the user can still
    // see that it does and end it by closing this window.
    showMinimized();
}

void ShutdownReminderWindow::Tick() {
    const int seconds = ClockSeconds(), previous = lastTick_;
    lastTick_ = seconds;
    // Nothing happens until Start has set reminder_.
    if (!reminder_ || previous < 0) return;
    if (ClockPassed(previous, seconds, reminder_->Seconds()))
        ShowMessage(
            QString("温馨提示:\r\n  离设置的系统关机时间还有 %1 分钟,请尽快保存所做的修改!").arg(minutesNamed_));
}

}  // namespace zelkano::gui
