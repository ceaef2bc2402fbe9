// The windows of the cadastral point and line file tools, end to end: files chosen through the
// dialog seam, outputs written, messages shown.
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>

#include "ScriptedDialogs.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/MessageWindow.hpp"
#include "gui/shell/ToolWindow.hpp"
#include "gui/shell/WindowManager.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

namespace fs = std::filesystem;

class CadastreWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<WindowManager> windows;

    QString Path(const QString& name) const { return work->filePath(name); }
    QString OutFolder() const { return work->filePath("out"); }
    void Write(const QString& name, const std::vector<std::string>& lines) {
        WriteTextLines(FromQ(Path(name)), lines, TextEncoding::Cp936);
    }
    static std::vector<std::string> Read(const QString& path) {
        const LineList lines = ReadTextLines(FromQ(path));
        std::vector<std::string> out;
        for (std::size_t i = 0; i < lines.size(); ++i) out.emplace_back(lines[i]);
        return out;
    }
    template <class T>
    static T* Control(QWidget* w, const char* name) {
        T* control = w->findChild<T*>(name);
        if (!control) qFatal("no control %s", name);
        return control;
    }
    static void Click(QWidget* w, const char* name) { Control<QPushButton>(w, name)->click(); }

private slots:
    void init() {
        work = std::make_unique<QTemporaryDir>();
        dialogs = std::make_unique<ScriptedDialogs>();
        platform::SetOutputFolder(OutFolder());
        windows = std::make_unique<WindowManager>(AllWindows());
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        windows.reset();
        dialogs.reset();
        work.reset();
    }

    void blockRunWritesFilesReportsAndTheMessageWindow() {
        const fs::path data = fs::path(ZELKANO_TEST_DATA) / "cli/cadastre/block-process/checks-and-reports";
        for (const char* name : {"blk.lab", "blk.line", "outer.txt"})
            fs::copy_file(data / "in" / name, fs::path(FromQ(Path(name))));
        QWidget* form = windows->Open("街坊点线文件处理");
        QVERIFY(form);
        QCOMPARE(Control<QLineEdit>(form, "Text1")->text(), QString("100"));
        QCOMPARE(Control<QLineEdit>(form, "Text2")->text(), QString("150"));
        dialogs->openAnswers = {Path("blk.lab"), Path("blk.line"), Path("outer.txt")};
        Click(form, "Command1");
        Click(form, "Command2");  // both save dialogs cancelled: the proposals hold
        QCOMPARE(dialogs->defaultNames, (QStringList{Path("blk.xy"), Path("blk.lin")}));
        QCOMPARE(Read(Path("blk.xy")), Read(ToQ((data / "expected/blk.xy").string())));
        QCOMPARE(Read(Path("blk.lin")), Read(ToQ((data / "expected/blk.lin").string())));
        for (const char* report : {"lab文件重复点.txt", "宗地超限边.txt", "line文件重复点.txt", "街坊界址孤点坐标.txt"})
            QVERIFY2(QFile::exists(OutFolder() + "/" + report), report);
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(dialogs->messages[0], QString(" line文件宗地信息行出错!所在行号:6"));
        QVERIFY(dialogs->messages[1].startsWith("本街坊处理信息：\r\n警告： 存在超出限差的界址边！"));
        QVERIFY(dialogs->messages[1].endsWith("检查报告已保存在文件夹“" + OutFolder() + "”中"));
        auto* form1 = qobject_cast<MessageWindow*>(windows->Find("form1"));
        QVERIFY(form1);
        QCOMPARE(form1->Lines().size(), 4);
        QCOMPARE(form1->Lines()[2], QString("    J03-9"));
        Click(form, "Command2");  // a second run prints below the first
        QCOMPARE(form1->Lines().size(), 8);
    }

    // The xy file, the lin file and the reports are committed together: when the last report
    // cannot be written (a folder stands under its name), the run leaves every file as it was.
    void blockRunCommitsAllItsFilesOrNone() {
        const fs::path data = fs::path(ZELKANO_TEST_DATA) / "cli/cadastre/block-process/checks-and-reports";
        for (const char* name : {"blk.lab", "blk.line", "outer.txt"})
            fs::copy_file(data / "in" / name, fs::path(FromQ(Path(name))));
        Write("blk.xy", {"旧的xy"});
        Write("blk.lin", {"旧的lin"});
        QVERIFY(QDir().mkpath(OutFolder() + "/街坊界址孤点坐标.txt"));
        const auto entries = [](const QString& folder) {
            return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        };
        const QStringList work = entries(Path(".")), out = entries(OutFolder());
        QWidget* form = windows->Open("街坊点线文件处理");
        dialogs->openAnswers = {Path("blk.lab"), Path("blk.line"), Path("outer.txt")};
        dialogs->saveAnswers = {Path("blk.xy"), Path("blk.lin")};
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages[0].contains("街坊界址孤点坐标.txt"), qPrintable(dialogs->messages[0]));
        QCOMPARE(Read(Path("blk.xy")), std::vector<std::string>{"旧的xy"});
        QCOMPARE(Read(Path("blk.lin")), std::vector<std::string>{"旧的lin"});
        QCOMPARE(entries(Path(".")), work);
        QCOMPARE(entries(OutFolder()), out);
    }

    void blockRunWithoutInputsIsRefused() {
        QWidget* form = windows->Open("街坊点线文件处理");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY(dialogs->messages[0].contains("没有选择文件"));
        QVERIFY(!QFile::exists(OutFolder() + "/.xy"));
    }

    void landClassesConvertAndAnalyse() {
        Write("a.lin", {"J01-02-7,221,1,5,张三", "J01-02-8,201,1,6,李四", "J01-02-9,011,0,王五"});
        QWidget* reclass = windows->Open("lin文件地类转换");
        dialogs->openAnswers = {Path("a.lin")};
        dialogs->saveAnswers = {Path("b.lin")};
        Click(reclass, "Command1");
        Click(reclass, "Command2");
        QCOMPARE(dialogs->defaultNames.last(), Path("a"));
        QCOMPARE(Read(Path("b.lin")),
                 (std::vector<std::string>{"J01-02-7,061,1,5,张三", "J01-02-8,需手动修改的地类201,1,6,李四",
                                           "J01-02-9,需手动修改的地类011,0,王五"}));
        QCOMPARE(dialogs->messages.last(), QString("提示：地类号已按第二次全国土地分类标准转换完成！\r\n"
                                                   "务必注意：---请手动修改转换后的文件中有撤并和分割的地类！---"));
        QWidget* analysis = windows->Open("lin文件地类分析");
        dialogs->openAnswers = {Path("a.lin")};
        Click(analysis, "Command1");
        Click(analysis, "Command2");  // cancelled: "a地类分析" beside the input
        QCOMPARE(dialogs->filters.last(), QString("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*"));
        QCOMPARE(Read(Path("a地类分析")),
                 (std::vector<std::string>{"-----本街坊内包含地类及对应新地类如下（省略重复地类）-----", " 11 ",
                                           " 201 ", " 221 "}));
        QCOMPARE(dialogs->messages.last(), QString("分析结束！地类号已按从小到大排序！"));
    }

    void sortWindowsSortBothWays() {
        Write("a.lin", {"J01-02-10,221,0,甲", "J01-02-9,221,0,乙", "J02-01-0009,221,0,丁"});
        QWidget* lin = windows->Open("lin文件排序");
        dialogs->openAnswers = {Path("a.lin")};
        dialogs->saveAnswers = {Path("up.lin"), Path("down.lin")};
        Click(lin, "Command1");
        Click(lin, "Command2");
        Click(lin, "Command3");
        QCOMPARE(dialogs->filters, (QStringList{"宗地连线文件（*.lin）|*.lin", "宗地连线文件(*.lin)|*.lin",
                                                "宗地连线文件(*.lin)|*.lin"}));
        QCOMPARE(Read(Path("up.lin")),
                 (std::vector<std::string>{"J01-02-9,221,0,乙", "J02-01-9,221,0,丁", "J01-02-10,221,0,甲"}));
        QCOMPARE(Read(Path("down.lin")),
                 (std::vector<std::string>{"J01-02-10,221,0,甲", "J01-02-9,221,0,乙", "J02-01-9,221,0,丁"}));
        QCOMPARE(dialogs->messages,
                 (QStringList{"LIN文件已按从小到大顺序排序！请检查！", "LIN文件已按从大到小顺序排序！请检查！"}));

        Write("a.xy", {"0012,1.000,2.000,5", "12.6,3,4,5", "5,7,8,5"});
        QWidget* xy = windows->Open("XY文件排序");
        dialogs->openAnswers = {Path("a.xy")};
        Click(xy, "Command1");
        Click(xy, "Command2");  // cancelled: "a" beside the input
        QCOMPARE(dialogs->defaultNames.last(), Path("a"));
        QCOMPARE(Read(Path("a")), (std::vector<std::string>{"5,7,8,5", "12,1.000,2.000,5", "13,3,4,5"}));
        QCOMPARE(dialogs->messages.last(), QString("XY文件已按从小到大排序！请检查！"));
    }

    // Bytes that are not code page 936 text (here a UTF-8 file's "乙") are refused at their line
    // instead of being sorted into the output as replacement characters.
    void inputThatIsNotCodePage936IsRefusedAtItsLine() {
        QFile file(Path("utf8.lin"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("J01-02-10,221,0,A\r\nJ01-02-9,221,0,\xe4\xb9\x99\r\n");
        file.close();
        QWidget* lin = windows->Open("lin文件排序");
        dialogs->openAnswers = {Path("utf8.lin")};
        dialogs->saveAnswers = {Path("up.lin")};
        Click(lin, "Command1");
        Click(lin, "Command2");
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages[0].contains("utf8.lin") && dialogs->messages[0].contains("第 2 行"),
                 qPrintable(dialogs->messages[0]));
        QVERIFY(!QFile::exists(Path("up.lin")));
    }

    void labPairsWithinTolerances() {
        Write("a.lab", {"1,100.00,200.00", "2,100.25,200.50", "3,400,400"});
        QWidget* form = windows->Open("查lab文件重复点");
        dialogs->openAnswers = {Path("a.lab")};
        Control<QLineEdit>(form, "Text1")->setText("0.5");
        Control<QLineEdit>(form, "Text2")->setText("0.25");
        Click(form, "Command1");
        Click(form, "Command2");  // cancelled: the bare proposal goes into the output folder
        QCOMPARE(dialogs->defaultNames.last(), QString("lab文件重复点"));
        QCOMPARE(Read(OutFolder() + "/lab文件重复点"), (std::vector<std::string>{"1,重复点:1,2"}));
        QCOMPARE(dialogs->messages.last(),
                 "查找完毕！重复点信息已发送至“" + OutFolder() + "/lab文件重复点”中，请检查！");
    }

    void datMethodFollowsTheClickedBoxes() {
        QWidget* form = windows->Open("查重复点");
        auto* radius = Control<QRadioButton>(form, "Option1");
        auto* increments = Control<QRadioButton>(form, "Option2");
        QVERIFY(!radius->isChecked() && !increments->isChecked());
        QTest::mouseClick(Control<QLineEdit>(form, "Text3"), Qt::LeftButton);
        QVERIFY(radius->isChecked());
        QVERIFY(!increments->isEnabled());
        QVERIFY(!Control<QLabel>(form, "Label6")->isEnabled());
        QTest::mouseClick(Control<QLineEdit>(form, "Text1"), Qt::LeftButton);
        QVERIFY(increments->isChecked());
        QVERIFY(!radius->isEnabled());
        QVERIFY(!Control<QLabel>(form, "Label4")->isEnabled());
        QVERIFY(Control<QLabel>(form, "Label6")->isEnabled());
        Control<QLineEdit>(form, "Text1")->setText("0.03");
        Control<QLineEdit>(form, "Text2")->setText("0.04");
        QCOMPARE(Control<QLabel>(form, "Label6")->text(), QString("0.0500"));
    }

    void datSearchCleanUpAndExtraction() {
        Write("a.dat", {"A,,0,0,200", "B,c,3,4,300", "C,,3.03,4,400.5"});
        QWidget* form = windows->Open("查重复点");
        dialogs->openAnswers = {Path("a.dat")};
        Click(form, "Command1");
        dialogs->saveAnswers = {Path("none.txt")};
        Click(form, "Command2");  // no method chosen: nothing compared
        QCOMPARE(Read(Path("none.txt")), std::vector<std::string>{});
        QVERIFY(dialogs->messages.last().contains("共发现重复点 0 个"));
        Control<QLineEdit>(form, "Text3")->setText("5");
        QTest::mouseClick(Control<QLineEdit>(form, "Text3"), Qt::LeftButton);
        dialogs->saveAnswers = {Path("r.txt")};
        Click(form, "Command2");
        QCOMPARE(Read(Path("r.txt")), (std::vector<std::string>{
                                          "1,重复值：A,,0,0,200    B,c,3,4,300    所在行：1,2    点间距：5.000",
                                          "2,重复值：B,c,3,4,300    C,,3.03,4,400.5    所在行：2,3    点间距：0.030"}));
        // The message names the file chosen, not the proposal.
        QCOMPARE(dialogs->messages.last(),
                 "查找完毕！共发现重复点 2 个，重复点信息已发送至“" + Path("r.txt") + "”中，请检查！");

        dialogs->openAnswers = {Path("a.dat"), Path("a.dat")};
        Click(form, "Command6");
        Click(form, "Command7");  // 50 mm: C lies 30 mm from B
        QCOMPARE(Read(OutFolder() + "/剔除重复点结果"), (std::vector<std::string>{"1,,0,0,200", "2,c,3,4,300"}));
        QCOMPARE(dialogs->messages.last(), QString("清理完毕！实际包含有效点 2 个，请检查！"));
        Click(form, "Command8");
        Click(form, "Command9");  // 200 … 400
        QCOMPARE(Read(OutFolder() + "/高程区间提取结果"), (std::vector<std::string>{"1,,0,0,200", "2,c,3,4,300"}));
        QCOMPARE(dialogs->messages.last(), QString("提取完毕！实际包含有效点 2 个，请检查！"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::CadastreWindowsTest)
#include "CadastreWindowsTest.moc"
