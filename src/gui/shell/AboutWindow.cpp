#include "gui/shell/AboutWindow.hpp"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/SystemInfo.hpp"
#include "ui_AboutWindow.h"

namespace zelkano::gui {

AboutWindow::AboutWindow(WindowManager& windows) : ToolWindow(windows), ui_(std::make_unique<Ui::AboutWindow>()) {
    ui_->setupUi(this);
    setWindowTitle("关于 " + kProgramTitle);
    ui_->lblTitle->setText(kProgramTitle);
    // The version the build was made from (the project's version in CMakeLists.txt).
    ui_->lblVersion->setText(QStringLiteral("版本 ") + QStringLiteral(ZELKANO_VERSION));
    const QIcon icon = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                           : QApplication::windowIcon();
    ui_->picIcon->setPixmap(icon.pixmap(48, 48));
    OnClicked(ui_->cmdOK, [this] { close(); });
    OnClicked(ui_->cmdSysInfo, [this] { StartSysInfo(); });
    FinishSetup();
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::StartSysInfo() {
    const QStringList lines = platform::SystemInfoLines(platform::ReadSystemSources());
    if (lines.isEmpty()) {
        ShowMessage("此时系统信息不可用");
        return;
    }
    if (!sysInfo_) {
        sysInfo_ = new QDialog(this);
        sysInfo_->setObjectName("系统信息");
        sysInfo_->setWindowTitle("系统信息");
        sysInfo_->setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(sysInfo_);
        auto* text = new QPlainTextEdit(sysInfo_);
        text->setObjectName("txtSysInfo");
        text->setReadOnly(true);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, sysInfo_);
        buttons->button(QDialogButtonBox::Close)->setText("关闭");
        connect(buttons, &QDialogButtonBox::rejected, sysInfo_, &QDialog::close);
        layout->addWidget(buttons);
        sysInfo_->resize(520, 300);
    }
    sysInfo_->findChild<QPlainTextEdit*>("txtSysInfo")->setPlainText(lines.join('\n'));
    sysInfo_->show();
    sysInfo_->raise();
}

}  // namespace zelkano::gui
