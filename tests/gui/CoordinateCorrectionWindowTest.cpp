// "1.7 坐标修正" end to end: the constants and code options as the window offers them, the file
// written, the message; the window stays open for the next file.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {

class CoordinateCorrectionWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsItsDefaults() {
        Program program;
        QWidget* form = program.windows->Open("坐标修正");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QString("坐标修正"));
        QCOMPARE(form->windowTitle(), QString("1.7 坐标修正"));
        QCOMPARE(program.Control<QGroupBox>(form, "Frame1")->title(), QString("加常数修正"));
        const QString note = program.Control<QLabel>(form, "Label1")->text();
        QVERIFY(note.startsWith("说明：") && note.endsWith("您可以选择是否去除编码左端的数字序号。"));
        QCOMPARE(program.Control<QLabel>(form, "Label2")->text(), QString("Y(东坐标E)加常数(第三列):"));
        QCOMPARE(program.Control<QLabel>(form, "Label3")->text(), QString("X(北坐标N)加常数(第四列):"));
        QCOMPARE(program.Control<QLabel>(form, "Label4")->text(), QString("Z(高程值H)加常数(第五列):"));
        QCOMPARE(program.Control<QLineEdit>(form, "Text1")->text(), QString("400000"));
        QCOMPARE(program.Control<QLineEdit>(form, "Text2")->text(), QString("3000000"));
        QCOMPARE(program.Control<QLineEdit>(form, "Text3")->text(), QString("0"));
        const QStringList options{"保留编码左端数字", "去除编码左端数字", "合并点号与编码", "加点编码高程置零"};
        for (int i = 0; i < options.size(); ++i) {
            auto* option = program.Control<QRadioButton>(form, QString("Option%1").arg(i + 1).toUtf8());
            QCOMPARE(option->text(), options[i]);
            QCOMPARE(option->isChecked(), i == 0);
        }
        QCOMPARE(program.Control<QPushButton>(form, "Command1")->text(), QString("选择原始文件"));
        QCOMPARE(program.Control<QPushButton>(form, "Command2")->text(), QString("修正"));
        QCOMPARE(program.Control<QPushButton>(form, "Command6")->text(), QString("加常数置零"));
    }

    void correctsAsChosen_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("constants");  // Y, X, Z typed; empty: "加常数置零" clicked
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("defaults") << "Option1" << QStringList{"400000", "3000000", "0"}
                                  << FileBytes(Golden("convert/correct/local.dat"))
                                  << QByteArray(
                                         "1,1DXD,650991.594,3239195.566,452.756\r\n"
                                         "12,12DX,650998.250,3239201.300,453.100\r\n"
                                         "K7,123,400050.500,2999980.000,0.000\r\n"
                                         "A1,DX1,650630.745,3239194.201,0.000\r\n"
                                         "3,,650630.700,3239194.000,453.460\r\n");
        QTest::newRow("strip digits") << "Option2" << QStringList{"400000", "3000000", "0"}
                                      << FileBytes(Golden("convert/correct/local.dat"))
                                      << FileBytes(Golden("convert/correct/local-strip-digits.dat"));
        QTest::newRow("merge after zeroing")
            << "Option3" << QStringList{} << QByteArray("7,DX,250998.25,239201.3,453.1\r\nA1,,1,2,\r\n")
            << QByteArray(
                   "7,7DX,250998.250,239201.300,453.100\r\n"
                   "A1,A1,1.000,2.000,0.000\r\n");
        QTest::newRow("empty code, typed constants")
            << "Option4" << QStringList{"-250000", "1e3", " 10 "} << QByteArray("7,DX,250998.25,239201.3,453.1\r\n")
            << QByteArray("7,,998.250,240201.300,463.100\r\n");
    }
    void correctsAsChosen() {
        QFETCH(QString, option);
        QFETCH(QStringList, constants);
        QFETCH(QByteArray, input);
        QFETCH(QByteArray, expected);
        Program program;
        QPointer<QWidget> form = program.windows->Open("坐标修正");
        WriteBytes(program.Path("in.dat"), input);
        if (constants.isEmpty()) {
            program.Control<QPushButton>(form, "Command6")->click();
        } else {
            program.Control<QLineEdit>(form, "Text1")->setText(constants[0]);
            program.Control<QLineEdit>(form, "Text2")->setText(constants[1]);
            program.Control<QLineEdit>(form, "Text3")->setText(constants[2]);
        }
        program.Control<QRadioButton>(form, option.toUtf8())->setChecked(true);
        program.dialogs.openAnswers << program.Path("in.dat");
        program.dialogs.saveAnswers << program.Path("out.dat");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(FileBytes(program.Path("out.dat")), expected);
        QCOMPARE(program.dialogs.messages, QStringList{"修正完成！请检查转换后的数据是否符合要求！"});
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"所有文件(*.*)|*.*|CASS数据文件(*.dat)|*.dat|文本文件(*.txt)|*.txt",
                              "CASS数据文件(*.dat)|*.dat|文本文件(*.txt)|*.txt"}));
        QVERIFY(form && form->isVisible());
        QVERIFY(program.main && program.main->isVisible());
    }

    // "10m" used to be added as 10: a constant that is not wholly a number is named, before the
    // save dialog, and nothing is written.
    void refusesAConstantThatIsNotANumber() {
        Program program;
        QPointer<QWidget> form = program.windows->Open("坐标修正");
        WriteBytes(program.Path("in.dat"), "1,DX,1,2,3\r\n");
        program.Control<QLineEdit>(form, "Text3")->setText("10m");
        program.dialogs.openAnswers << program.Path("in.dat");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(program.dialogs.messages, QStringList{"“Z(高程值H)加常数(第五列)”不是数字，请重新输入！"});
        QCOMPARE(program.dialogs.filters.size(), 1);  // the open dialog only
        QVERIFY(form && form->isVisible());
    }

    void refusesAShortLineAndKeepsTheOldOutput() {
        Program program;
        QPointer<QWidget> form = program.windows->Open("坐标修正");
        WriteBytes(program.Path("in.dat"), "1,DX,1,2,3\r\n2,DX,1,2\r\n");
        WriteBytes(program.Path("out.dat"), "old\r\n");
        program.dialogs.openAnswers << program.Path("in.dat");
        program.dialogs.saveAnswers << program.Path("out.dat");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains("第 2 行"), qPrintable(program.dialogs.messages[0]));
        QCOMPARE(FileBytes(program.Path("out.dat")), QByteArray("old\r\n"));
        QVERIFY(form && form->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::CoordinateCorrectionWindowTest)
#include "CoordinateCorrectionWindowTest.moc"
