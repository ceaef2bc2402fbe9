// "2.7 DXF处理" end to end: the frames as designed; each check and point job writing the bytes of
// its command's golden case and closing the window and the main window, the elevation merge
// closing the main window only; and the refusals that keep both open.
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

    void pointFramesAsDesigned() {
        QWidget* form = program->Open("Form23");
        program->ExpectTexts<QGroupBox>(form, {{"Frame1", "提取文字定位点坐标至DAT"},
                                               {"Frame2", "高程赋值匹配"},
                                               {"Frame3", "提取点坐标至DAT"},
                                               {"Frame8", "展点生成DAT"}});
        program->ExpectTexts<QLabel>(
            form, {{"Label1", "识别字符串:"},
                   {"Label11",
                    "  此模块为DAT展点的逆过程，即通过展点点位和展点号生成DAT展点文件。主要用于展点后原始数据"
                    "文件删除或遗失的情况下快速恢复展点DAT文件。"},
                   {"Label12", "点位层:"},
                   {"Label13", "点号层:"},
                   {"Label14", "识别符:"},
                   {"Label15", "识别符:"},
                   {"Label16", "识别半径"},
                   {"Label17", "米"}});
        program->ExpectTexts<QLineEdit>(form, {{"Text1", "AcDbPoint"},
                                               {"Text8", "ZDH"},
                                               {"Text9", "ZDH"},
                                               {"Text10", "AcDbPoint"},
                                               {"Text11", "AcDbText"},
                                               {"Text12", "0.5"}});
        program->ExpectTexts<QPushButton>(form, {{"Command1", "选择DXF"},
                                                 {"Command2", "生成DAT"},
                                                 {"Command3", "选择DAT"},
                                                 {"Command4", "合并高程"},
                                                 {"Command5", "选择DXF"},
                                                 {"Command6", "提至DAT"},
                                                 {"Command14", "选择DXF"},
                                                 {"Command15", "生成DAT"}});
        QStringList names;
        for (const char* frame : {"Frame1", "Frame2", "Frame3", "Frame8"})
            names << program->Control<QGroupBox>(form, frame)->accessibleName();
        QCOMPARE(names, (QStringList{"提取文字定位点坐标至DAT", "高程赋值匹配", "提取点坐标至DAT", "展点生成DAT"}));
    }

    void heightTextsBecomeAPointFile() {
        QPointer<QWidget> form = program->Open("Form23");
        program->Click(form, "Command2");
        QCOMPARE(dialogs->messages, QStringList{"请先选择DXF文件！"});
        dialogs->openAnswers << Case("dxf-mtext2dat/heights-in-window/in/a.dxf");
        program->Click(form, "Command1");
        dialogs->saveAnswers << program->Path("高程点.dat");
        program->Click(form, "Command2");
        QCOMPARE(dialogs->filters,
                 (QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*", "CASS展点文件(*.dat)|*.dat"}));
        QCOMPARE(dialogs->messages.last(), QString("处理完毕！共提取坐标点 2 个，请检查提取文件！"));
        QCOMPARE(FileBytes(program->Path("高程点.dat")),
                 FileBytes(Case("dxf-mtext2dat/heights-in-window/expected/高程点.dat")));
        program->ExpectClosed(form);
    }

    void pointEntitiesWithTheTypedMarker() {
        QPointer<QWidget> form = program->Open("Form23");
        dialogs->openAnswers << Case("dxf-points2dat/typed-marker/in/a.dxf");
        program->Click(form, "Command5");
        TypeInto(program->Control<QLineEdit>(form, "Text1"), "AcDbBlockReference");
        dialogs->saveAnswers << program->Path("点.dat");
        program->Click(form, "Command6");
        QCOMPARE(FileBytes(program->Path("点.dat")), FileBytes(Case("dxf-points2dat/typed-marker/expected/点.dat")));
        program->ExpectClosed(form);
    }

    void plottedPointsPairedWithTheirNames() {
        QPointer<QWidget> form = program->Open("Form23");
        dialogs->openAnswers << Case("dxf-plot2dat/nearest-first/in/a.dxf");
        program->Click(form, "Command14");
        TypeInto(program->Control<QLineEdit>(form, "Text12"), "0");
        dialogs->saveAnswers << program->Path("展点.dat");
        program->Click(form, "Command15");
        QVERIFY2(dialogs->messages.last().contains("识别半径"), qPrintable(dialogs->messages.last()));
        QVERIFY(!QFile::exists(program->Path("展点.dat")));
        TypeInto(program->Control<QLineEdit>(form, "Text12"), "0.5");
        dialogs->saveAnswers << program->Path("展点.dat");
        program->Click(form, "Command15");
        QCOMPARE(dialogs->messages.last(),
                 QString("处理完毕！共生成坐标点 2 个，未配对点位 1 个，未配对点号 1 个，请检查生成的DAT文件！"));
        QCOMPARE(FileBytes(program->Path("展点.dat")), FileBytes(Case("dxf-plot2dat/nearest-first/expected/展点.dat")));
        program->ExpectClosed(form);
    }

    void elevationMergeAppendsAndKeepsTheWindow() {
        QPointer<QWidget> form = program->Open("Form23");
        const QString in = Case("elevation-merge/appends-and-remainders/in/");
        dialogs->openAnswers << in + "块.dat" << in + "文字.dat";
        program->Click(form, "Command3");
        QFile::copy(in + "高程.dat", program->Path("高程.dat"));
        QFile(program->Path("高程.dat")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        dialogs->saveAnswers << program->Path("高程.dat");
        program->Click(form, "Command4");
        QCOMPARE(dialogs->filters,
                 (QStringList{"CASS展点文件(*.DAT)|*.DAT|所有文件(*.*)|*.*",
                              "CASS展点文件(*.DAT)|*.DAT|所有文件(*.*)|*.*", "CASS展点文件(*.dat)|*.dat"}));
        QCOMPARE(dialogs->messages.last(), QString("处理完毕！"));
        const QString expected = Case("elevation-merge/appends-and-remainders/expected/");
        QCOMPARE(FileBytes(program->Path("高程.dat")), FileBytes(expected + "高程.dat"));
        QCOMPARE(FileBytes(program->Path("out/剩余块坐标值.txt")), FileBytes(expected + "剩余/剩余块坐标值.txt"));
        QCOMPARE(FileBytes(program->Path("out/剩余文字坐标值.txt")), FileBytes(expected + "剩余/剩余文字坐标值.txt"));
        QTRY_VERIFY(!main || !main->isVisible());
        QVERIFY(form && form->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::DxfToolsWindowTest)
#include "DxfToolsWindowTest.moc"
