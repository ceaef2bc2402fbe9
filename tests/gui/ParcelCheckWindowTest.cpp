// "3.10 宗地检查" end to end: the controls as designed, a check that writes its logs into the
// output folder and closes the window and the main window, refusals that keep it open, and the
// clearing of old logs.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

class ParcelCheckWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
    QPointer<MainWindow> main;
    QPointer<QWidget> form;

    QString LogFolder() const { return program->Path("地籍检查"); }
    static QString Fixture(const char* caseName) {
        return QString(ZELKANO_TEST_DATA) + "/cli/drawing/parcel-check/" + caseName + "/in/a.dxf";
    }

private slots:
    void init() {
        program = std::make_unique<Program>();
        dialogs = &program->dialogs;
        main = program->main;
        platform::SetOutputFolder(LogFolder());
        form = program->windows->Open("Form25");
        QVERIFY(form);
    }
    void cleanup() { program.reset(); }

    void showsTheDesignedControls() {
        QCOMPARE(form->objectName(), QString("Form25"));
        QCOMPARE(form->windowTitle(), QString("3.10 宗地检查"));
        QCOMPARE(program->Control<QGroupBox>(form, "Frame1")->title(), QString("相邻宗地公共边匹配检查"));
        QVERIFY(program->Control<QLabel>(form, "Label1")->text().contains("宗地数最多不超过9999宗"));
        // The logs go into the output folder of this system, not into a folder on drive C.
        QVERIFY(program->Control<QLabel>(form, "Label1")
                    ->text()
                    .contains("检查日志写入“8.其他应用 → 输出文件夹设置…”所选的输出文件夹"));
        const std::pair<const char*, const char*> boxes[] = {
            {"Check1", "界址重复点检查：R ="}, {"Check2", "共边漏点检查"}, {"Check3", "交叉检查"}};
        for (const auto& [name, caption] : boxes) {
            QCheckBox* box = program->Control<QCheckBox>(form, name);
            QCOMPARE(box->text(), QString(caption));
            QVERIFY(box->isChecked());
            QVERIFY(!box->isEnabled());  // all three checks always run
        }
        QCOMPARE(program->Control<QLineEdit>(form, "Text1")->text(), QString("0.05"));
        QCOMPARE(program->Control<QLabel>(form, "Label2")->text(), QString("米"));
        QCOMPARE(program->Control<QLabel>(form, "Label3")->text(), QString("米"));
        QStringList buttons;
        for (auto* b : form->findChildren<QPushButton*>()) buttons << b->text();
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"执行检查", "清除历史日志", "选择文件"}));  // no exit buttons
    }

    void checkWritesTheLogsAndEndsLikeExitAll() {
        dialogs->openAnswers << Fixture("three-parcels");
        program->Control<QPushButton>(form, "Command1")->click();
        QCOMPARE(dialogs->filters, QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*"});
        program->Control<QPushButton>(form, "Command2")->click();
        QCOMPARE(dialogs->messages,
                 QStringList{
                     "完毕！共发现宗地 3 宗，发现宗地漏点 1 个，宗地重复点 1 个，交叉线段 1 条，具体位置信息已发送至“" +
                     LogFolder() + "/”文件夹下，请按照提示修改图形！"});
        const QString expected = QString(ZELKANO_TEST_DATA) + "/cli/drawing/parcel-check/three-parcels/expected/logs/";
        for (const char* log : {"宗地重复点.txt", "宗地漏点.txt", "宗地交叉.scr"})
            QCOMPARE(FileBytes(LogFolder() + "/" + log), FileBytes(expected + log));
        QTRY_VERIFY(!form || !form->isVisible());
        QTRY_VERIFY(!main || !main->isVisible());
    }

    void refusesWithoutClosingAndWritesNoLog() {
        program->Control<QPushButton>(form, "Command2")->click();  // nothing chosen yet
        QCOMPARE(dialogs->messages, QStringList{"请先选择要检查的DXF文件！"});
        dialogs->openAnswers << Fixture("no-polyline");
        program->Control<QPushButton>(form, "Command1")->click();
        program->Control<QPushButton>(form, "Command2")->click();
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY2(dialogs->messages[1].contains("没有多段线"), qPrintable(dialogs->messages[1]));
        QVERIFY(form->isVisible());
        QVERIFY(main->isVisible());
        QVERIFY(QDir(LogFolder()).entryList(QDir::Files).isEmpty());
    }

    void clearsTheOldLogsOnly() {
        QDir().mkpath(LogFolder());
        for (const char* name : {"宗地重复点.txt", "宗地交叉.scr", "其他.txt"}) {
            QFile file(LogFolder() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        program->Control<QPushButton>(form, "Command3")->click();
        QCOMPARE(QDir(LogFolder()).entryList(QDir::Files), QStringList{"其他.txt"});
        QVERIFY(dialogs->messages.isEmpty());
        QVERIFY(form->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ParcelCheckWindowTest)
#include "ParcelCheckWindowTest.moc"
