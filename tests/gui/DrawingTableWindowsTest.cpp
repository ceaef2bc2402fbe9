// "2.9 宅基地" end to end: the window as designed, each job writing the bytes of its command's
// golden case and closing the main window.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
        program->ExpectTexts<QGroupBox>(
            form, {{"Frame1", "宅基地图信息出表"}, {"Frame2", "根据宗地图提取调查表信息"}, {"Frame3", "宗地图DXF文件字体批量替换"}});
        program->ExpectTexts<QLabel>(form, {{"Label1", "权利人图层名:"},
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
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::DrawingTableWindowsTest)
#include "DrawingTableWindowsTest.moc"
