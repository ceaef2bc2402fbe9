// "1.4 宾得->DAT" end to end: choose the Pentax file, convert, the DAT file, the message, the
// skipped lines reported after it, and the end of the program.
#include <QGroupBox>
#include <QLabel>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {

class PentaxToDatWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheFormatSketchesAndButtons() {
        Program program;
        QWidget* form = program.windows->Open("Form16");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("1.4 宾得->DAT"));
        const QStringList labels{"宾得全站仪数据格式为:     ",
                                 "点号1:编码1:X坐标:Y坐标:Z坐标:",
                                 "点号2:编码2:X坐标:Y坐标:Z坐标:",
                                 "点号3:编码3:X坐标:Y坐标:Z坐标:",
                                 "......",
                                 "南方CASS展点DAT数据格式为:     ",
                                 "点号1,编码1,Y坐标,X坐标,Z坐标",
                                 "点号2,编码2,Y坐标,X坐标,Z坐标",
                                 "点号3,编码3,Y坐标,X坐标,Z坐标",
                                 "......"};
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(program.Control<QLabel>(form, QString("Label%1").arg(i + 1).toUtf8())->text(), labels[i]);
        QCOMPARE(program.Control<QPushButton>(form, "Command1")->text(), QString("选择原始文件"));
        QCOMPARE(program.Control<QPushButton>(form, "Command2")->text(), QString("转换为DAT"));
        auto* frame = program.Control<QGroupBox>(form, "Frame1");
        QCOMPARE(frame->title(), QString("退出方式"));
        QStringList exits;
        for (auto* b : frame->findChildren<QPushButton*>()) exits << b->text();
        QCOMPARE(exits, (QStringList{"退出本模块", "退出Zelkano", "退出所有"}));
    }

    void convertsReportsAndEndsTheProgram() {
        Program program;
        program.windows->Open("Form10");  // another tool: it closes too
        QPointer<QWidget> other = program.windows->Find("Form10");
        QPointer<QWidget> form = program.windows->Open("Form16");
        QFile::copy(Golden("convert/pentax/field.txt"), program.Path("field.txt"));
        program.dialogs.openAnswers << program.Path("field.txt");
        program.dialogs.saveAnswers << program.Path("field.dat");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(FileBytes(program.Path("field.dat")), FileBytes(Golden("convert/pentax/field.dat")));
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"宾得数据(*.txt)|*.txt|所有文件(*.*)|*.*", "南方DAT文件(*.dat)|*.dat"}));
        QCOMPARE(program.dialogs.messages.size(), 2);
        QCOMPARE(program.dialogs.messages[0],
                 QString("格式转换完毕！共转换点5个，请检查转换后的DAT数据文件的正确性！"));
        QVERIFY2(program.dialogs.messages[1].contains("第 3、6 行"), qPrintable(program.dialogs.messages[1]));
        QTRY_VERIFY(!form);
        QTRY_VERIFY(!other);
        QTRY_VERIFY(!program.main);
    }

    void refusedInputWritesNothingAndTheProgramGoesOn() {
        Program program;
        QPointer<QWidget> form = program.windows->Open("Form16");
        WriteBytes(program.Path("bad.txt"), "A1:DX:1:2:3:\r\nA2:D,X:1:2:3:\r\n");
        WriteBytes(program.Path("old.dat"), "1,DX,1.000,2.000,3.000\r\n");
        program.dialogs.openAnswers << program.Path("bad.txt");
        program.dialogs.saveAnswers << program.Path("old.dat");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains("第 2 行"), qPrintable(program.dialogs.messages[0]));
        QCOMPARE(FileBytes(program.Path("old.dat")), QByteArray("1,DX,1.000,2.000,3.000\r\n"));
        QVERIFY(form && form->isVisible());
        QVERIFY(program.main && program.main->isVisible());
    }

    void asksForTheInputFirst() {
        Program program;
        QWidget* form = program.windows->Open("Form16");
        program.Control<QPushButton>(form, "Command2")->click();
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择原始文件！"});
        QVERIFY(program.dialogs.filters.isEmpty());  // no save dialog
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::PentaxToDatWindowTest)
#include "PentaxToDatWindowTest.moc"
