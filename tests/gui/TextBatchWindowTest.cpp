// "7.5 文本批量处理" end to end: its controls, each operation on a small file through the scripted
// dialogs, and the two runs that close the window and the main window.
#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {
namespace {

// ASCII lines as a file holds them.
QByteArray CrLf(const QStringList& lines) {
    // Each line, the last one included, ends in CR LF; an empty list gives no bytes at all.
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toLatin1() + "\r\n";
    return bytes;
}

}  // namespace

class TextBatchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void showsItsControls() {
        Program program;
        QWidget* form = program.Open("文本处理工具");
        QCOMPARE(form->windowTitle(), QString("7.5 文本批量处理"));
        program.ExpectTexts<QPushButton>(form, {{"Command1", "选择原始数据文件"},
                                                {"Command2", "提取奇数行"},
                                                {"Command3", "提取偶数行"},
                                                {"Command4", "提取"},
                                                {"Command5", "源文件.."},
                                                {"Command6", "替换"},
                                                {"Command7", "繁转简"},
                                                {"Command8", "简转繁"},
                                                {"Command9", "提取至文件"},
                                                {"Command10", "退出模块"},
                                                {"Command11", "退出Zelkano"},
                                                {"Command12", "退出所有"},
                                                {"Command13", "源文件.."},
                                                {"Command14", "替换"},
                                                {"Command15", "选择文件"},
                                                {"Command16", "查错"},
                                                {"Command17", "选择文件夹"},
                                                {"Command18", "批量提取"}});
        program.ExpectTexts<QGroupBox>(form, {{"Frame1", "间隔行提取"},
                                              {"Frame2", "单字符文本替换"},
                                              {"Frame3", "繁简转换"},
                                              {"Frame4", "连续行提取"},
                                              {"Frame5", "整行字符串替换"},
                                              {"Frame6", "面积表村组名查错"},
                                              {"Frame7", "批量文件文本提取"}});
        // Every text box starts out empty.
        for (const char* box :
             {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10"})
            QVERIFY(program.Control<QLineEdit>(form, box)->text().isEmpty());
    }

    void extractsReplacesAndConverts() {
        Program program;
        QWidget* form = program.Open("文本处理工具");
        QStringList ten;
        // Ten lines, "P1,100.1" to "P10,100.10", where the line number equals i.
        for (int i = 1; i <= 10; ++i) ten << QString("P%1,100.%1").arg(i);
        WriteBytes(program.Path("a.txt"), CrLf(ten));

        // Nothing chosen yet: a message, no dialog.
        program.Click(form, "Command2");
        // value(0) gives an empty string if nothing was shown, so the comparison fails instead of
        // crashing.
        QCOMPARE(program.dialogs.messages.value(0), QString("请先选择原始数据文件！"));

        program.dialogs.openAnswers << program.Path("a.txt");
        program.Click(form, "Command1");
        // Four save answers, one for each of the four runs below, in the order they ask.
        program.dialogs.saveAnswers << program.Path("odd.txt") << program.Path("gap.txt") << program.Path("semi.txt")
                                    << program.Path("lines.txt");
        program.Click(form, "Command2");
        QCOMPARE(FileBytes(program.Path("odd.txt")), CrLf({ten[0], ten[2], ten[4], ten[6], ten[8]}));
        TypeInto(program.Control<QLineEdit>(form, "Text1"), "2");
        TypeInto(program.Control<QLineEdit>(form, "Text2"), "2");
        program.Click(form, "Command4");
        QCOMPARE(FileBytes(program.Path("gap.txt")), CrLf({ten[1], ten[4], ten[7]}));
        TypeInto(program.Control<QLineEdit>(form, "Text3"), ",");
        TypeInto(program.Control<QLineEdit>(form, "Text4"), ";");
        program.Click(form, "Command6");
        // Each comma becomes a semicolon; the first 12 bytes cover the whole first line and the
        // start of the second.
        QCOMPARE(FileBytes(program.Path("semi.txt")).left(12), QByteArray("P1;100.1\r\nP2"));
        TypeInto(program.Control<QLineEdit>(form, "Text7"), "P3,100.3");
        program.Click(form, "Command14");
        QStringList replaced = ten;
        // Text8 stays empty, so the one matching line becomes an empty line rather than being
        // removed.
        replaced[2] = "";  // an empty replacement line
        QCOMPARE(FileBytes(program.Path("lines.txt")), CrLf(replaced));
        QVERIFY(program.dialogs.messages.contains("替换完毕！共替换 1 行，请检查！"));

        // The range asks for its own input; lines past the end are empty lines.
        TypeInto(program.Control<QLineEdit>(form, "Text5"), "9");
        TypeInto(program.Control<QLineEdit>(form, "Text6"), "11");
        program.dialogs.openAnswers << program.Path("a.txt");
        program.dialogs.saveAnswers << program.Path("range.txt");
        program.Click(form, "Command9");
        QCOMPARE(FileBytes(program.Path("range.txt")), CrLf({ten[8], ten[9], ""}));

        // A start below 1 is refused and writes nothing.
        TypeInto(program.Control<QLineEdit>(form, "Text1"), "0");
        program.dialogs.saveAnswers << program.Path("none.txt");
        // The start of 0 comes from Text1, while Text2 still holds 2 from before.
        program.Click(form, "Command4");
        QVERIFY(!QFile::exists(program.Path("none.txt")));
        QVERIFY(program.dialogs.messages.last().contains("起始行号"));
        // The source file is unchanged after all of the runs above.
        QCOMPARE(FileBytes(program.Path("a.txt")), CrLf(ten));
    }

    void checksVillageNamesThenClosesWithTheMainWindow() {
        Program program;
        QPointer<QWidget> form = program.Open("文本处理工具");
        WriteBytes(program.Path("names.txt"), QByteArray("A1\r\nB2 \r\nC3\r\n"));
        WriteBytes(program.Path("standard.txt"), QByteArray("A1\r\nB2\r\n"));
        // Queued in the order the two buttons ask: the names first, then the standard list.
        program.dialogs.openAnswers << program.Path("names.txt") << program.Path("standard.txt");
        program.dialogs.saveAnswers << program.Path("wrong.txt");
        program.Click(form, "Command15");
        program.Click(form, "Command16");
        // Names are compared whole: "B2 " differs from "B2" by its trailing space, and C3 is
        // missing from the standard, so both lines are written, exactly as read.
        QCOMPARE(FileBytes(program.Path("wrong.txt")), QByteArray("B2 \r\nC3\r\n"));
        QCOMPARE(program.dialogs.messages.value(0), QString("处理完毕！共查出错误权属单位名 2 个，请检查提取文件！"));
        // After a successful check, this window closes along with the main window.
        program.ExpectClosed(form);
    }

    void listsTheSheetFieldsOfAFolder() {
        Program program;
        // The result file is written under the output folder, not in a folder the user chooses.
        platform::SetOutputFolder(program.Path("out"));
        QPointer<QWidget> form = program.Open("文本处理工具");
        QDir().mkpath(program.Path("forms"));
        WriteBytes(program.Path("forms/J1.txt"),
                   QByteArray("x\r\n\xCD\xBC    \xBA\xC5 50-36  \xB5\xF7\xB2\xE9\xB1\xED\xBA\xC5 1\r\n"));
        program.dialogs.folderAnswers << program.Path("forms");
        program.Click(form, "Command17");
        // The chosen folder is shown in Text9, and the batch run then reads from it.
        QCOMPARE(program.Control<QLineEdit>(form, "Text9")->text(), program.Path("forms"));
        program.Click(form, "Command18");
        // One line per file: the file name, a space and the extracted field, ending in CR LF.
        QCOMPARE(FileBytes(program.Path("out/tuhao.TXT")), QByteArray("J1.txt 50-36\r\n"));
        QCOMPARE(program.dialogs.messages.value(0), QString("共处理文件 1 个，请检查处理后的结果。"));
        program.ExpectClosed(form);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::TextBatchWindowTest)
#include "TextBatchWindowTest.moc"
