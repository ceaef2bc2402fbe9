// "3.9 统改属性" end to end: the controls as designed; the land-class change, which writes the
// chosen output and closes the window and the main window; the parcel attribute check, which
// writes the output and "错误记录.txt" into the output folder and stays open.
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

class BatchAttributesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
    QPointer<MainWindow> main;
    QPointer<QWidget> form;

    QString Temp(const QString& name) const { return program->Path(name); }
    static QString Case(const QString& path) { return QString(ZELKANO_TEST_DATA) + "/cli/drawing/" + path; }

private slots:
    void init() {
        program = std::make_unique<Program>();
        dialogs = &program->dialogs;
        main = program->main;
        platform::SetOutputFolder(Temp("输出"));
        form = program->windows->Open("Form22");
        QVERIFY(form);
    }
    void cleanup() { program.reset(); }

    void showsTheDesignedControls() {
        QCOMPARE(form->objectName(), QString("Form22"));
        QCOMPARE(form->windowTitle(), QString("3.9 统改属性"));
        QCOMPARE(program->Control<QGroupBox>(form, "Frame1")->title(), QString("批量修改图斑地类代码"));
        QCOMPARE(program->Control<QGroupBox>(form, "Frame2")->title(), QString("批量宗地属性查错"));
        QCOMPARE(program->Control<QGroupBox>(form, "Frame4")->title(), QString("组选项"));
        QVERIFY(program->Control<QLabel>(form, "Label1")->text().contains("文件不得超过5千万行"));
        QVERIFY(program->Control<QLabel>(form, "Label6")->text().contains("“错误记录.txt”"));
        const std::pair<const char*, const char*> fields[] = {{"Text2", "114"}, {"Text3", "013"}, {"Text4", "513229"},
                                                              {"Text5", "201"}, {"Text6", "201"}, {"Text7", "JC"},
                                                              {"Text9", "01"},  {"Text8", "5"}};
        for (const auto& [name, text] : fields)
            QCOMPARE(program->Control<QLineEdit>(form, name)->text(), QString(text));
        const std::pair<const char*, const char*> labels[] = {{"Label3", "将图斑线原线条地类代码"},
                                                              {"Label4", "批量修改为"},
                                                              {"Label5", "县级区划代码:"},
                                                              {"Label9", "乡镇:"},
                                                              {"Label10", "村:"},
                                                              {"Label7", "权属识别码:"},
                                                              {"Label18", "组:"},
                                                              {"Label8", "宗地号长度："}};
        for (const auto& [name, text] : labels) QCOMPARE(program->Control<QLabel>(form, name)->text(), QString(text));
        const std::pair<const char*, const char*> boxes[] = {
            {"Check1", "检查组代码"}, {"Check2", "修改组代码"}, {"Check3", "仅添加县代码"}};
        for (const auto& [name, text] : boxes) {
            QCOMPARE(program->Control<QCheckBox>(form, name)->text(), QString(text));
            QVERIFY(!program->Control<QCheckBox>(form, name)->isChecked());
            QVERIFY(program->Control<QCheckBox>(form, name)->isEnabled());
        }
        const std::pair<const char*, const char*> buttons[] = {
            {"Command1", "选择文件"}, {"Command2", "批量修改"}, {"Command3", "选择文件"}, {"Command4", "批量查错"}};
        for (const auto& [name, text] : buttons)
            QCOMPARE(program->Control<QPushButton>(form, name)->text(), QString(text));
    }

    void landClassChangeWritesTheDrawingAndEndsLikeExitAll() {
        dialogs->openAnswers << Case("dxf-landclass/default-codes/in/in.dxf");
        dialogs->saveAnswers << Temp("新.dxf");
        program->Control<QPushButton>(form, "Command1")->click();
        program->Control<QPushButton>(form, "Command2")->click();
        QCOMPARE(dialogs->filters, (QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*",
                                                "CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*"}));
        QCOMPARE(dialogs->messages, QStringList{"修改完毕！共修改图斑 2 个，请检查！"});
        QCOMPARE(FileBytes(Temp("新.dxf")), FileBytes(Case("dxf-landclass/default-codes/expected/out.dxf")));
        QTRY_VERIFY(!form || !form->isVisible());
        QTRY_VERIFY(!main || !main->isVisible());
    }

    void parcelCheckWritesDrawingAndErrorsAndStaysOpen() {
        dialogs->openAnswers << Case("dxf-parcel-attrs/two-parcels/in/in.dxf");
        dialogs->saveAnswers << Temp("out.dxf");
        program->Control<QPushButton>(form, "Command3")->click();
        program->Control<QPushButton>(form, "Command4")->click();
        QCOMPARE(dialogs->filters.last(), QString("CAD交换文件(*.DXF)|*.DXF"));
        const QString errors = Temp("输出") + "/错误记录.txt";
        QCOMPARE(dialogs->messages,
                 QStringList{"处理完毕！图形中共发现宗地 2 宗，请将修改后的DXF文件在CASS下打开检查！\r\n发现错误 3 "
                             "处，错误记录保存在“" +
                             errors + "”中。"});
        QCOMPARE(FileBytes(Temp("out.dxf")), FileBytes(Case("dxf-parcel-attrs/two-parcels/expected/out.dxf")));
        QCOMPARE(FileBytes(errors), FileBytes(Case("dxf-parcel-attrs/two-parcels/expected/errs/错误记录.txt")));
        QVERIFY(form->isVisible());
        QVERIFY(main->isVisible());
    }

    void groupOptionsAreRead() {
        program->Control<QLineEdit>(form, "Text4")->setText("510101");
        program->Control<QLineEdit>(form, "Text5")->setText("001");
        program->Control<QLineEdit>(form, "Text6")->setText("002");
        program->Control<QLineEdit>(form, "Text7")->setText("JA");
        program->Control<QLineEdit>(form, "Text9")->setText("04");
        program->Control<QCheckBox>(form, "Check1")->setChecked(true);
        program->Control<QCheckBox>(form, "Check2")->setChecked(true);
        dialogs->openAnswers << Case("dxf-parcel-attrs/group-options/in/in.dxf");
        dialogs->saveAnswers << Temp("out.dxf");
        program->Control<QPushButton>(form, "Command3")->click();
        program->Control<QPushButton>(form, "Command4")->click();
        QCOMPARE(FileBytes(Temp("out.dxf")), FileBytes(Case("dxf-parcel-attrs/group-options/expected/out.dxf")));
        QCOMPARE(FileBytes(Temp("输出") + "/错误记录.txt"),
                 FileBytes(Case("dxf-parcel-attrs/group-options/expected/错误记录.txt")));
    }

    void nothingHappensWithoutInputOrOutput() {
        program->Control<QPushButton>(form, "Command2")->click();
        QCOMPARE(dialogs->messages, QStringList{"请先选择要修改的DXF文件！"});
        dialogs->openAnswers << Case("dxf-landclass/default-codes/in/in.dxf");
        program->Control<QPushButton>(form, "Command1")->click();
        program->Control<QPushButton>(form, "Command2")->click();  // save dialog cancelled
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(form->isVisible());
        QVERIFY(QDir(Temp("")).entryList(QDir::Files).isEmpty());
    }

    void refusedInputKeepsTheWindowOpen() {
        dialogs->openAnswers << Temp("没有.dxf");
        dialogs->saveAnswers << Temp("out.dxf");
        program->Control<QPushButton>(form, "Command3")->click();
        program->Control<QPushButton>(form, "Command4")->click();
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages[0].contains("文件不存在"), qPrintable(dialogs->messages[0]));
        QVERIFY(!QFile::exists(Temp("out.dxf")));
        QVERIFY(form->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::BatchAttributesWindowTest)
#include "BatchAttributesWindowTest.moc"
