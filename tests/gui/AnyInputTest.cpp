// Any typing and clicking, in every window of the program: each hostile text typed into every box
// (empty, letters, a number beyond the range of a double, negative zero, full-width digits, ten
// thousand characters), every option clicked and every button pressed but the exit buttons, with
// every file dialog cancelled. The program must live through it: a handler that lets an exception
// escape ends this test program, and a refusal is a message box. An error that the guard shows as
// "出错：" is a failure nobody foresaw and fails the case too.
#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"
#include "platform/StartupFolder.hpp"
#include "platform/Trash.hpp"

namespace zelkano::gui {
namespace {

const QStringList kExitCaptions{"退出本模块", "退出模块", "退出Zelkano", "退出所有", "退出截图", "退出数学工具"};

QString LongText() {
    QString text;
    while (text.size() < 10000) text += "界址点J1,250991.594;";
    return text.left(10000);
}

// What the user can type into: enabled, writable boxes of every kind.
void TypeEverywhere(QWidget* window, const QString& text) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!box->isEnabled() || box->isReadOnly()) continue;
        // Short texts key by key, so that handlers following every keystroke see each prefix.
        if (text.size() < 100)
            TypeInto(box, text);
        else
            box->setText(text);
    }
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        if (box->isEnabled() && !box->isReadOnly()) box->setPlainText(text);
    for (QPlainTextEdit* box : window->findChildren<QPlainTextEdit*>())
        if (box->isEnabled() && !box->isReadOnly()) box->setPlainText(text);
    for (QComboBox* box : window->findChildren<QComboBox*>())
        if (box->isEnabled() && box->isEditable()) box->setEditText(text);
}

}  // namespace

class AnyInputTest : public QObject {
    Q_OBJECT

private slots:
    // Some tools end the program or close the main window after a run; here that must not stop
    // the test program's application object.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void everyWindowLivesThroughAnyText_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        const std::pair<const char*, QString> texts[] = {
            {"empty", ""},           {"letters", "abc"},       {"overflow", "1e999"},
            {"negative zero", "-0"}, {"full-width", "１２３"}, {"10000 characters", LongText()}};
        for (const QString& window : AllWindows().Names())
            for (const auto& [name, text] : texts) QTest::newRow(qPrintable(window + ", " + name)) << window << text;
    }
    void everyWindowLivesThroughAnyText() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        Program program;
        platform::SetOutputFolder(program.Path("out"));
        // The buttons of the system tools write the autostart entry and use the trash: both in the
        // test's own folder.
        struct TemporaryStartup : platform::StartupFolder {
            QString folder;
            QString Folder() override { return folder; }
        } startup;
        startup.folder = program.Path("autostart");
        platform::SetStartupFolder(&startup);
        const std::unique_ptr<platform::Trash> trash = platform::HomeTrash(program.Path("data"));
        platform::SetTrash(trash.get());
        const auto restore = qScopeGuard([] {
            CloseAllWindows();
            platform::SetStartupFolder(nullptr);
            platform::SetTrash(nullptr);
        });
        QPointer<QWidget> form = program.windows->Open(window);
        QVERIFY(form);
        const auto alive = [&] { return form && form->isVisible(); };

        for (QAbstractButton* option : form->findChildren<QAbstractButton*>())
            if (!qobject_cast<QPushButton*>(option) && alive()) option->click();
        if (alive()) TypeEverywhere(form, text);
        QList<QPointer<QPushButton>> buttons;
        for (QPushButton* button : form->findChildren<QPushButton*>())
            if (!kExitCaptions.contains(button->text())) buttons << button;
        for (const QPointer<QPushButton>& button : buttons)
            if (alive() && button) button->click();

        for (const QString& message : program.dialogs.messages)
            QVERIFY2(!message.startsWith("出错："), qPrintable(message));
        if (text == "-0") {  // a number: no box may call it otherwise
            for (const QString& message : program.dialogs.messages)
                QVERIFY2(!message.contains("不是数字"), qPrintable(message));
        }
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::AnyInputTest)
#include "AnyInputTest.moc"
