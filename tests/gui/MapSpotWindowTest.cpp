// "3.1 图斑错误文件转换" end to end: the controls as designed, each run writing the bytes of its
// command's golden case and closing the window and the main window, and the refusals that keep
// both open.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

class MapSpotWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
    QPointer<MainWindow> main;

    static QString Case(const QString& relative) { return Golden("cli/drawing/" + relative); }

private slots:
    void init() {
        program = std::make_unique<Program>();
        dialogs = &program->dialogs;
        main = program->main;
        platform::SetOutputFolder(program->Path("out"));
    }
    void cleanup() { program.reset(); }

    void mapSpotWindowShowsTheDesignedControls() {
        QWidget* form = program->Open("图斑错误文件转换");
        QCOMPARE(form->windowTitle(), QString("3.1 图斑错误文件转换"));
        program->ExpectTexts<QPushButton>(form, {{"Command1", "选择原始文件"},
                                                 {"Command2", "生成交换文件"},
                                                 {"Command3", "选择原始文件"},
                                                 {"Command4", "生成交换文件"},
                                                 {"Command5", "生成LISP代码"}});
        program->ExpectTexts<QGroupBox>(form, {{"Frame1", "地类图斑画圆坐标提取"}, {"Frame2", "生成画圆LISP代码"}});
        program->ExpectTexts<QLabel>(
            form, {{"Label4", "最大画圆数:"},
                   {"Label5", "半径:"},
                   {"Label2", "    程序读取DXF文件中的地类信息，转换为供LISP应用程序读取的交换文件，画圆另有程序。"},
                   {"Label3",
                    "    错误画圆需要读取原始数据文件C:\\\\图斑错误.txt，地类画圆需要读取原始数据文件"
                    "C:\\\\地类画圆.txt。"}});
        QVERIFY(program->Control<QLabel>(form, "Label1")->text().startsWith("说明：" + QString(43, ' ') + "本程序"));
        program->ExpectTexts<QLineEdit>(form, {{"Text1", "10000"}, {"Text2", "2"}});
        program->ExpectTexts<QRadioButton>(form, {{"Option1", "图斑错误画圆"}, {"Option2", "地类标记画圆"}});
        QVERIFY(!program->Control<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(!program->Control<QRadioButton>(form, "Option2")->isChecked());
        for (const char* frame : {"Frame1", "Frame2"})
            QVERIFY(!program->Control<QGroupBox>(form, frame)->accessibleName().isEmpty());
    }

    void logConversionWritesTheExchangeFileAndItsWarning() {
        QPointer<QWidget> form = program->Open("图斑错误文件转换");
        dialogs->openAnswers << Case("tuban-log/gaps-and-crossings/in/CheckTuban.log");
        program->Click(form, "Command1");
        dialogs->saveAnswers << program->Path("图斑错误.txt");
        program->Click(form, "Command2");
        QCOMPARE(dialogs->filters, (QStringList{"图斑错误文件(*.log)|*.log", "图斑错误交换文件(*.txt)|*.txt"}));
        QCOMPARE(dialogs->defaultNames.last(), QString("图斑错误.txt"));
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(dialogs->messages[0], QString("文件已成功转换完毕！"));
        QVERIFY2(dialogs->messages[1].contains("第 6 行"), qPrintable(dialogs->messages[1]));
        QCOMPARE(FileBytes(program->Path("图斑错误.txt")),
                 FileBytes(Case("tuban-log/gaps-and-crossings/expected/图斑错误.txt")));
        program->ExpectClosed(form);
    }

    void drawingConversionWritesTheMidpoints() {
        QPointer<QWidget> form = program->Open("图斑错误文件转换");
        dialogs->openAnswers << Case("tuban-dxf/fsx-and-dlj/in/a.dxf");
        program->Click(form, "Command3");
        QCOMPARE(dialogs->filters, QStringList{"Auto CAD DXF交换文件(*.DXF)|*.DXF"});
        dialogs->saveAnswers << program->Path("地类画圆.txt");
        program->Click(form, "Command4");
        QCOMPARE(dialogs->messages, QStringList{"文件已成功转换完毕！共转换坐标 3个，请检查转换后的数据！"});
        QCOMPARE(FileBytes(program->Path("地类画圆.txt")),
                 FileBytes(Case("tuban-dxf/fsx-and-dlj/expected/地类画圆.txt")));
        program->ExpectClosed(form);
    }

    void scriptAsksForItsKindThenAppendsToTheOutputFolder() {
        QPointer<QWidget> form = program->Open("图斑错误文件转换");
        program->Click(form, "Command5");
        QCOMPARE(dialogs->messages, QStringList{"请先选择“图斑错误画圆”或“地类标记画圆”！"});
        QVERIFY(form->isVisible());
        QDir().mkpath(program->Path("out"));
        const QString script = program->Path("out/图斑错误画圆.LSP");
        WriteBytes(script, FileBytes(Case("tuban-lisp/error-circles-appended/in/图斑错误画圆.LSP")));
        program->Control<QRadioButton>(form, "Option1")->click();
        TypeInto(program->Control<QLineEdit>(form, "Text1"), "3");
        TypeInto(program->Control<QLineEdit>(form, "Text2"), "2.5");
        program->Click(form, "Command5");
        QCOMPARE(dialogs->messages.last(), "LISP文件已成功生成到“" + program->Path("out") + "/”，请检查！");
        QCOMPARE(FileBytes(script), FileBytes(Case("tuban-lisp/error-circles-appended/expected/图斑错误画圆.LSP")));
        program->ExpectClosed(form);
    }

    void scriptRefusesACountBeyondItsCapacity() {
        QPointer<QWidget> form = program->Open("图斑错误文件转换");
        program->Control<QRadioButton>(form, "Option2")->click();
        TypeInto(program->Control<QLineEdit>(form, "Text1"), "1000001");
        program->Click(form, "Command5");
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages[0].contains("1000000"), qPrintable(dialogs->messages[0]));
        QVERIFY(!QFile::exists(program->Path("out/地类标记画圆.LSP")));
        QVERIFY(form->isVisible() && main->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::MapSpotWindowTest)
#include "MapSpotWindowTest.moc"
