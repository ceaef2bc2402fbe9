// "1.5 NOT->DAT" end to end: choose the NOT file, convert, the DAT file, the counts, the warning
// about annotations below the first line; the main window closes, this window stays.
#include "WindowTestSupport.hpp"

namespace zelkano::gui {

class NotToDatWindowTest : public QObject {
    Q_OBJECT

private slots:
    void convertsReportsAndClosesTheMainWindow() {
        Program program;
        QPointer<QWidget> form = program.windows->Open("Form21");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("1.5 NOT->DAT"));
        QCOMPARE(program.Control<QPushButton>(form, "Command1")->text(), QString("选择文件"));
        QCOMPARE(program.Control<QPushButton>(form, "Command2")->text(), QString("转换"));
        QFile::copy(Golden("convert/not/map.NOT"), program.Path("map.NOT"));
        program.dialogs.openAnswers << program.Path("map.NOT");
        program.dialogs.saveAnswers << program.Path("map.DAT");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(FileBytes(program.Path("map.DAT")), FileBytes(Golden("convert/not/map.dat")));
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"记事本文件(*.TXT)|*.TXT|瑞德高程注记NOT文件(*.NOT)|*.NOT", "南方DAT文件(*.DAT)|*.DAT"}));
        QCOMPARE(program.dialogs.messages.size(), 2);
        QCOMPARE(program.dialogs.messages[0],
                 QString("转换完毕！原文件高程点总数 5 个，发现并剔除重复高程点 2 个，实际有效高程点 3 个。"));
        QVERIFY2(program.dialogs.messages[1].contains("另有 1 个"), qPrintable(program.dialogs.messages[1]));
        QTRY_VERIFY(!program.main);
        QVERIFY(form && form->isVisible());
    }

    void refusedInputWritesNothingAndLeavesTheMainWindow() {
        Program program;
        QPointer<QWidget> form = program.windows->Open("Form21");
        WriteBytes(program.Path("bad.NOT"), "!" + QByteArray(79, ' ') + " 239195.566   250991.594 45?.76 \r\n");
        program.dialogs.openAnswers << program.Path("bad.NOT");
        program.dialogs.saveAnswers << program.Path("bad.DAT");
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, "Command2")->click();

        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains("高程Z"), qPrintable(program.dialogs.messages[0]));
        QVERIFY(!QFile::exists(program.Path("bad.DAT")));
        QVERIFY(program.main && program.main->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::NotToDatWindowTest)
#include "NotToDatWindowTest.moc"
