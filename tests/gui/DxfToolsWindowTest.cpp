// The checks of "2.7 DXF处理" end to end: the check frames as designed, each run writing the bytes
// of its command's golden case and closing the window and the main window, and the refusals that
// keep both open.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

class DxfToolsWindowTest : public QObject {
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

    void dxfToolsWindowShowsItsCheckFrames() {
        QWidget* form = program->Open("Form23");
        QCOMPARE(form->windowTitle(), QString("2.7 DXF处理"));
        program->ExpectTexts<QGroupBox>(form,
                                        {{"Frame6", "回头线检查"}, {"Frame4", "Frame4"}, {"Frame7", "悬挂点检查"}});
        program->ExpectTexts<QLabel>(form,
                                     {{"Label6", "  限制：DXF文件小于5千万行，多段线小于10万条，每条小于1万个点。"},
                                      {"Label2", "村组名所在层名:"},
                                      {"Label3", "文字注记下移行:"},
                                      {"Label4", "注记上行标识符:"},
                                      {"Label9", "  注意：使用本模块前务必先删除图内复合线重复点。"},
                                      {"Label10", "检查层:"}});
        program->ExpectTexts<QLineEdit>(form,
                                        {{"Text2", "村组名"}, {"Text3", "12"}, {"Text4", "  1"}, {"Text7", "JMD"}});
        program->ExpectTexts<QPushButton>(form, {{"Command10", "选择DXF"},
                                                 {"Command11", "检查"},
                                                 {"Command7", "提取村组名并分析错误"},
                                                 {"Command12", "选择DXF"},
                                                 {"Command13", "检查"}});
        QStringList names;
        for (const char* frame : {"Frame6", "Frame4", "Frame7"})
            names << program->Control<QGroupBox>(form, frame)->accessibleName();
        QCOMPARE(names, (QStringList{"回头线检查", "提取村组名并分析错误", "悬挂点检查"}));
    }

    void backtrackCheckWritesItsFindings() {
        QPointer<QWidget> form = program->Open("Form23");
        program->Click(form, "Command11");
        QCOMPARE(dialogs->messages, QStringList{"请先选择要检查的DXF文件！"});
        dialogs->openAnswers << Case("backtrack-check/out-and-back/in/a.dxf");
        program->Click(form, "Command10");
        dialogs->saveAnswers << program->Path("回头线.txt");
        program->Click(form, "Command11");
        QCOMPARE(dialogs->filters,
                 (QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*", "回头线错误记录(*.txt)|*.txt"}));
        QCOMPARE(dialogs->messages.last(), QString("完毕！请检查！"));
        QCOMPARE(FileBytes(program->Path("回头线.txt")),
                 FileBytes(Case("backtrack-check/out-and-back/expected/回头线.txt")));
        program->ExpectClosed(form);
    }

    void danglingCheckReadsTheLayerBox() {
        QPointer<QWidget> form = program->Open("Form23");
        dialogs->openAnswers << Case("dangling-check/t-junction/in/a.dxf");
        program->Click(form, "Command12");
        TypeInto(program->Control<QLineEdit>(form, "Text7"), "JMX");
        dialogs->saveAnswers << program->Path("悬挂点.txt");
        program->Click(form, "Command13");
        QVERIFY2(dialogs->messages.last().contains("层上没有直线或多段线"), qPrintable(dialogs->messages.last()));
        QVERIFY(!QFile::exists(program->Path("悬挂点.txt")));
        QVERIFY(form->isVisible());
        TypeInto(program->Control<QLineEdit>(form, "Text7"), "JMD");
        dialogs->saveAnswers << program->Path("悬挂点.txt");
        program->Click(form, "Command13");
        QCOMPARE(dialogs->filters.last(), QString("悬挂点(*.txt)|*.txt"));
        QCOMPARE(dialogs->messages.last(), QString("完毕！请检查！"));
        QCOMPARE(FileBytes(program->Path("悬挂点.txt")),
                 FileBytes(Case("dangling-check/t-junction/expected/悬挂点.txt")));
        program->ExpectClosed(form);
    }

    void villageCheckAsksForThreeFilesInTurn() {
        QPointer<QWidget> form = program->Open("Form23");
        dialogs->openAnswers << Case("village-check/wrong-names/in/a.dxf")
                             << Case("village-check/wrong-names/in/names.txt");
        dialogs->saveAnswers << program->Path("错误村组名.txt");
        program->Click(form, "Command7");
        QCOMPARE(dialogs->filters, (QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*", "记事本文件(*.txt)|*.txt",
                                                "记事本文件(*.txt)|*.txt"}));
        QCOMPARE(dialogs->messages, QStringList{"处理完毕！共查出错误权属单位名 3 个，请检查提取文件！"});
        QCOMPARE(FileBytes(program->Path("错误村组名.txt")),
                 FileBytes(Case("village-check/wrong-names/expected/错误村组名.txt")));
        program->ExpectClosed(form);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::DxfToolsWindowTest)
#include "DxfToolsWindowTest.moc"
