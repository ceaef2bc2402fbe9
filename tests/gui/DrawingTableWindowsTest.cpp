// "2.9 宅基地" and "2.6 承包地" end to end: each window as designed, each job writing the bytes of
// its command's golden case and closing what it closes, and the mode fields of the plot number
// check.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

class DrawingTableWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    ScriptedDialogs* dialogs = nullptr;
    QPointer<MainWindow> main;

    static QString Case(const QString& relative) { return Golden("cli/drawing/" + relative); }
    void ExpectOnlyMainClosed(QPointer<QWidget> form) {
        QTRY_VERIFY(!main || !main->isVisible());
        QVERIFY(form && form->isVisible());
    }

private slots:
    void init() {
        program = std::make_unique<Program>();
        dialogs = &program->dialogs;
        main = program->main;
        platform::SetOutputFolder(program->Path("out"));
    }
    void cleanup() { program.reset(); }

    void homesteadWindowAsDesigned() {
        QWidget* form = program->Open("Form20");
        QCOMPARE(form->windowTitle(), QString("2.9 宅基地"));
        program->ExpectTexts<QGroupBox>(form, {{"Frame1", "宅基地图信息出表"},
                                               {"Frame2", "根据宗地图提取调查表信息"},
                                               {"Frame3", "宗地图DXF文件字体批量替换"}});
        program->ExpectTexts<QLabel>(
            form, {{"Label1", "权利人图层名:"},
                   {"Label2", "识别半径实地:"},
                   {"Label3", "米"},
                   {"Label4", "  根据宗地图录入的权属信息，提取有用信息至基础信息表，以便于生成地籍调查表。"},
                   {"Label5", "界址线识别符:"},
                   {"Label6", "全路径目标文件夹"},
                   {"Label7", "将所有DXF文件中的字体"}});
        // The folder box stands for the office's check folder: the output folder.
        program->ExpectTexts<QLineEdit>(form, {{"Text1", "户主名"},
                                               {"Text2", "2"},
                                               {"Text3", "AcDb2dVertex"},
                                               {"Text4", QDir::toNativeSeparators(program->Path("out"))},
                                               {"Text5", "HZ"},
                                               {"Text6", "宋体"}});
        program->ExpectTexts<QPushButton>(form, {{"Command1", "选择DXF文件"},
                                                 {"Command2", "生成CSV"},
                                                 {"Command3", "选择DXF"},
                                                 {"Command4", "生成CSV"},
                                                 {"Command5", "替换为"}});
        QVERIFY(form->maximumWidth() > form->width());  // a normal window, not a fixed dialog
    }

    void homesteadTableAndSurveyForm() {
        QPointer<QWidget> form = program->Open("Form20");
        dialogs->openAnswers << Case("homestead-table/shares/in/宗地图.dxf");
        program->Click(form, "Command1");
        dialogs->saveAnswers << program->Path("宅基地.csv");
        program->Click(form, "Command2");
        QCOMPARE(dialogs->filters,
                 (QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*", "逗号分隔文件(*.CSV)|*.CSV"}));
        QCOMPARE(dialogs->messages.last(),
                 QString("处理完毕！共提取有效面积 4 个，有效权利人 4 个，有效输出 4 个，请检查提取的CSV文件！"));
        QCOMPARE(FileBytes(program->Path("宅基地.csv")), FileBytes(Case("homestead-table/shares/expected/宅基地.csv")));
        ExpectOnlyMainClosed(form);

        const QString in = Case("survey-form-data/appends-two-parcels/in/");
        QFile::copy(in + "调查表.txt", program->Path("调查表.txt"));
        QFile(program->Path("调查表.txt")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        dialogs->openAnswers << in + "宗地图.dxf";
        program->Click(form, "Command3");
        dialogs->saveAnswers << program->Path("调查表.txt");
        program->Click(form, "Command4");
        QCOMPARE(dialogs->filters.last(), QString("记事本文件(*.txt)|*.txt"));
        QCOMPARE(dialogs->messages.last(), QString("处理完毕！共处理含共有宗宗地 2 宗，请检查提取的TXT文件！"));
        QCOMPARE(FileBytes(program->Path("调查表.txt")),
                 FileBytes(Case("survey-form-data/appends-two-parcels/expected/调查表.txt")));
    }

    void textStyleReplacedInTheTypedFolder() {
        QPointer<QWidget> form = program->Open("Form20");
        QDir().mkpath(program->Path("图"));
        const QString in = Case("dxf-textstyle/in-place/in/图/");
        for (const char* name : {"a.dxf", "B.DXF", "c.txt"}) {
            QFile::copy(in + name, program->Path("图/") + name);
            QFile(program->Path("图/") + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        TypeInto(program->Control<QLineEdit>(form, "Text4"), program->Path("图"));
        program->Click(form, "Command5");
        QCOMPARE(dialogs->messages.last(), QString("完毕！共处理DXF文件 2 个，请检查处理后的文件！"));
        const QString expected = Case("dxf-textstyle/in-place/expected/图/");
        for (const char* name : {"a.dxf", "B.DXF", "c.txt"})
            QCOMPARE(FileBytes(program->Path("图/") + name), FileBytes(expected + name));
        ExpectOnlyMainClosed(form);
    }

    void contractedLandWindowAsDesigned() {
        QWidget* form = program->Open("Form26");
        QCOMPARE(form->windowTitle(), QString("2.6 承包地"));
        program->ExpectTexts<QGroupBox>(form, {{"Frame2", "查地块号重复"},
                                               {"Frame3", "共有人行转列"},
                                               {"Frame5", "共有人并行"},
                                               {"Frame1", "信息表多行合并"},
                                               {"Frame4", "承包地信息提取"}});
        program->ExpectTexts<QLabel>(
            form, {{"Label1", "前缀字符:"},
                   {"Label2", "地块号位数:"},
                   {"Label3", "删除位数:"},
                   {"Label4", "识别符:"},
                   {"Label5", "下移1:"},
                   {"Label6", "下移2:"},
                   {"Label7",
                    "    原文件为TXT格式，逗号分隔，每行一户，每户不超过11个人。每行从第一列起依次为：二轮承包编号，"
                    "姓名1，性别1，关系1，身份证号1，备注1，姓名2，性别2，关系2，身份证号2，备注2，姓名3..."},
                   {"Label14", "  将所有共有人转到户主行形成每户一行。转前应只有户主有编号。"},
                   {"Label8", "权利人图层"},
                   {"Label9", "地块号图层"},
                   {"Label10", "地块名称层"},
                   {"Label11", "地类编码层"},
                   {"Label12", "界线层"},
                   {"Label13", "  下划线图层为必须图层，后面必须指定图层名称，DXF应保存为CAD04版本。"}});
        program->ExpectTexts<QLineEdit>(form, {{"Text1", "51190211920001"},
                                               {"Text2", "4"},
                                               {"Text3", "14"},
                                               {"Text4", "地块号"},
                                               {"Text5", "6"},
                                               {"Text6", "16"},
                                               {"Text7", "户主编码"},
                                               {"Text8", ""},
                                               {"Text9", "地块名称"},
                                               {"Text10", "地类代码"},
                                               {"Text11", "地块界线"}});
        program->ExpectTexts<QRadioButton>(form, {{"Option1", "查重复"}, {"Option2", "加前缀"}, {"Option3", "删前缀"}});
        program->ExpectTexts<QPushButton>(form, {{"Command3", "选择DXF"},
                                                 {"Command4", "分析处理"},
                                                 {"Command5", "选择文件"},
                                                 {"Command6", "转换"},
                                                 {"Command9", "选择文件"},
                                                 {"Command10", "转换"},
                                                 {"Command1", "选择文件"},
                                                 {"Command2", "合并"},
                                                 {"Command7", "选择DXF"},
                                                 {"Command8", "生成表格"}});
        QVERIFY(program->Control<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(!program->Control<QGroupBox>(form, "Frame4")->isEnabled());
        QVERIFY(program->Control<QGroupBox>(form, "Frame1")->isEnabled());
        for (const char* label : {"Label8", "Label9", "Label12"})
            QVERIFY(program->Control<QLabel>(form, label)->font().underline());

        const auto enabled = [&] {
            QString states;
            for (const char* box : {"Text1", "Text2", "Text3"})
                states += program->Control<QLineEdit>(form, box)->isEnabled() ? "1" : "0";
            return states;
        };
        QCOMPARE(enabled(), QString("111"));
        program->Control<QRadioButton>(form, "Option2")->click();
        QCOMPARE(enabled(), QString("100"));
        program->Control<QRadioButton>(form, "Option3")->click();
        QCOMPARE(enabled(), QString("011"));
        program->Control<QRadioButton>(form, "Option1")->click();
        QCOMPARE(enabled(), QString("000"));
    }

    void plotNumberCheckWritesItsListsToTheOutputFolder() {
        QPointer<QWidget> form = program->Open("Form26");
        dialogs->openAnswers << Case("plot-numbers/duplicates/in/图.dxf");
        program->Click(form, "Command3");
        program->Click(form, "Command4");
        QCOMPARE(dialogs->filters, QStringList{"CAD交换文件(*.DXF)|*.DXF|所有文件(*.*)|*.*"});
        QVERIFY2(dialogs->messages.first().startsWith("………查找结束！共发现重复记录 1 个，地块总数 4 个"),
                 qPrintable(dialogs->messages.first()));
        QVERIFY(dialogs->messages.contains("非法数据！地块编号 00012 位数错误，请检查！"));
        for (const char* name : {"地块号清单.txt", "地块号重复记录.txt"})
            QCOMPARE(FileBytes(program->Path("out/") + name),
                     FileBytes(Case("plot-numbers/duplicates/expected/报告/") + name));
        program->ExpectClosed(form);
    }

    void prefixAddedToANewDrawing() {
        QPointer<QWidget> form = program->Open("Form26");
        dialogs->openAnswers << Case("plot-numbers/add-prefix/in/图.dxf");
        program->Click(form, "Command3");
        program->Control<QRadioButton>(form, "Option2")->click();
        dialogs->saveAnswers << program->Path("新图.dxf");
        program->Click(form, "Command4");
        QCOMPARE(FileBytes(program->Path("新图.dxf")), FileBytes(Case("plot-numbers/add-prefix/expected/新图.dxf")));
        program->ExpectClosed(form);
    }

    void householdTables() {
        QPointer<QWidget> form = program->Open("Form26");
        program->Click(form, "Command6");
        QCOMPARE(dialogs->messages.last(), QString("请先选择文件！"));
        dialogs->openAnswers << Case("coowners-rows/end-mark-and-gaps/in/户.txt");
        program->Click(form, "Command5");
        dialogs->saveAnswers << program->Path("共有人.txt");
        program->Click(form, "Command6");
        QCOMPARE(dialogs->messages.last(), QString("完毕！共发现有效共有人 4 人，请检查转换后数据！"));
        QCOMPARE(FileBytes(program->Path("共有人.txt")),
                 FileBytes(Case("coowners-rows/end-mark-and-gaps/expected/共有人.txt")));
        ExpectOnlyMainClosed(form);

        dialogs->openAnswers << Case("info-table-merge/runs-of-numbers/in/信息表.txt");
        program->Click(form, "Command1");
        dialogs->saveAnswers << program->Path("合并.txt");
        program->Click(form, "Command2");
        QCOMPARE(FileBytes(program->Path("合并.txt")),
                 FileBytes(Case("info-table-merge/runs-of-numbers/expected/合并.txt")));
        QVERIFY(form->isVisible());

        dialogs->openAnswers << Case("coowners-join/heads-and-coowners/in/表.txt");
        program->Click(form, "Command9");
        dialogs->saveAnswers << program->Path("并行.txt");
        program->Click(form, "Command10");
        QCOMPARE(dialogs->messages.last(), QString("完毕！"));
        QCOMPARE(FileBytes(program->Path("并行.txt")),
                 FileBytes(Case("coowners-join/heads-and-coowners/expected/并行.txt")));
        QCOMPARE(dialogs->filters,
                 (QStringList{"记事本文件(*.TXT)|*.TXT|所有文件(*.*)|*.*", "共有人行转列结果(*.txt)|*.txt",
                              "信息表文件(*.txt)|*.txt|所有文件(*.*)|*.*", "信息合并文件(*.txt)|*.txt",
                              "承包地信息文件(*.txt)|*.txt|所有文件(*.*)|*.*", "共有人并行文件(*.txt)|*.txt"}));
        program->ExpectClosed(form);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::DrawingTableWindowsTest)
#include "DrawingTableWindowsTest.moc"
