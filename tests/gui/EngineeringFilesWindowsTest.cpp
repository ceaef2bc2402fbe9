// The engineering windows that convert files, end to end: controls as designed, the dialogs in
// their order, the files written and the messages shown.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "WindowTestSupport.hpp"
#include "core/common/Encoding.hpp"

namespace zelkano::gui {
namespace {

// Returns what a control shows to the user, so one expected string can cover frames, labels,
// boxes, buttons and combos; any other type yields its class name in angle brackets, which no
// designed caption matches, so a failure shows which type was found.
QString ShownText(QWidget* control) {
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    // For a combo only the current item is compared, not the list behind it.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return "<" + QString(control->metaObject()->className()) + ">";
}

// Every named control shows its designed text; each frame is named by its own title.
void CheckDesign(Program& program, QWidget* window,
                 std::initializer_list<std::pair<const char*, const char*>> controls) {
    // Each control is looked up by object name through Program::Control; a failed QCOMPARE returns
    // from this helper only, but the failure is already recorded, so the calling test still fails.
    for (const auto& [name, text] : controls) {
        QWidget* control = program.Control(window, name);
        QCOMPARE(ShownText(control), QString(text));
        // A frame whose title is right still fails if its accessible name differs from that title.
        if (auto* frame = qobject_cast<QGroupBox*>(control)) QCOMPARE(frame->accessibleName(), frame->title());
    }
}

// Searches every button of the window at any depth and fails if one shows any of the three exit
// captions; these windows are expected to have none.
void NoExitButtons(QWidget* window) {
    for (const char* caption : {"退出本模块", "退出Zelkano", "退出所有"})
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) QVERIFY(button->text() != caption);
}

}  // namespace

// Each private slot is one test and builds its own Program, so open windows, queued dialog answers
// and recorded messages never carry over from one test to the next.
class EngineeringFilesWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void sectionsWindowAsDesigned() {
        Program program;
        QWidget* w = program.Open("断面处理");
        QCOMPARE(w->windowTitle(), QString("2.5 断面处理"));
        CheckDesign(program, w,
                    {{"Frame1", "横断面数据转换"},
                     {"Command1", "选择文件"},
                     {"Command2", "转换"},
                     {"Frame2", "纵断面数据转换"},
                     {"Label2", "中桩起始里程:"},
                     {"Text1", "0.0"},
                     {"Command3", "选择文件"},
                     {"Command4", "转换"}});
        // Only the two ends of the long format note are checked, so its middle can change without
        // breaking the test.
        const QString note = program.Control<QLabel>(w, "Label1")->text();
        QVERIFY(note.startsWith("  原始中桩数据格式为：") && note.endsWith("请保证纵断面数据中桩点号正确。"));
        NoExitButtons(w);
    }

    void crossSectionsAndProfile() {
        Program program;
        QPointer<QWidget> w = program.Open("断面处理");
        // Converting before any file is chosen records only the prompt and asks for no save path;
        // the filter list checked later holds exactly the two open filters and one save filter.
        program.Click(w, "Command2");  // nothing chosen yet
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择横断面文件和中线断面文件！"});

        // The cross-section file lists offset,height pairs; the offsets rise 0, 2, 5 and then fall
        // to 3, and the expected output shows that fall starting a second line for the same
        // station.
        WriteBytes(program.Path("h.txt"), "0,100\r\n2,99.5\r\n5,99\r\n3,99.8\r\n6,99.4\r\n");
        WriteBytes(program.Path("c.txt"), "1250,100.2\r\n");
        // Command1 takes the two queued open answers in order, the cross-section file first and
        // then the centre-line file, which matches the order of the first two recorded filters.
        program.dialogs.openAnswers << program.Path("h.txt") << program.Path("c.txt");
        program.Click(w, "Command1");
        program.dialogs.saveAnswers << program.Path("std.txt");
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"横断面文件(*.txt)|*.txt|所有文件(*.*)|*.*",
                              "中线断面文件(*.txt)|*.txt|所有文件(*.*)|*.*", "标准横断面文件(*.txt)|*.txt"}));
        // Traced: station 1250 comes from the centre-line file, each line starts with offset 0 at
        // the centre height 100.2 instead of the file's 100, followed by 2 99.5 5 99 on the first
        // line and 3 99.8 6 99.4 on the second; the 0 rows are not counted, which gives 4
        // cross-section points and 1 centre-line point.
        QCOMPARE(FileBytes(program.Path("std.txt")),
                 QByteArray("1250\r\n0 100.2 2 99.5 5 99\r\n0 100.2 3 99.8 6 99.4\r\n"));
        QCOMPARE(program.dialogs.messages.last(), QString("转换完毕！共转换横断面点 4 个，中线断面点 1 个，请检查！"));

        // A second centre-line record: the counts differ, the run stops, the old output stays and
        // the window stays open.
        WriteBytes(program.Path("c.txt"), "1250,100.2\r\n1270,101\r\n");
        // Command2 reads the already chosen files again without new open dialogs, so rewriting
        // c.txt is enough to set one cross-section station against two centre-line records.
        program.dialogs.saveAnswers << program.Path("std.txt");
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.messages.last(), QString("横断面文件中横断面数与中线文件横断面数不匹配，请检查！"));
        QVERIFY(FileBytes(program.Path("std.txt")).startsWith("1250\r\n"));
        QVERIFY(w && w->isVisible());

        // z.txt holds the centre stakes A and B as name,x,y,height, and q.txt holds every profile
        // point, with O before A and P between A and B.
        WriteBytes(program.Path("z.txt"), "A,0,0,10\r\nB,30,40,11\r\n");
        WriteBytes(program.Path("q.txt"), "O,-3,-4,9\r\nA,0,0,10\r\nP,3,4,10.44\r\nB,30,40,11\r\n");
        program.dialogs.openAnswers << program.Path("z.txt") << program.Path("q.txt");
        program.Click(w, "Command3");
        // The start chainage 100 is given to A, the first centre stake.
        TypeInto(program.Control<QLineEdit>(w, "Text1"), "100");
        program.dialogs.saveAnswers << program.Path("zdm.txt");
        // Only the messages from this run are compared, counted from this index.
        const qsizetype before = program.dialogs.messages.size();
        program.Click(w, "Command4");
        QCOMPARE(program.dialogs.filters.last(), QString("纵断面文件(*.txt)|*.txt"));
        // Traced: O lies before A and is written as chainage 0 and height 0; A gets 100 and 10; P
        // is 5 from A at (3,4), so it gets 105, and its height 10.44 is written as 10.4; B is 50
        // from A at (30,40), so it gets 150 and 11. Each point is written as a 00000 line, a
        // chainage line and a height line.
        QCOMPARE(FileBytes(program.Path("zdm.txt")),
                 QByteArray("00000\r\n0\r\n0\r\n00000\r\n100\r\n10\r\n00000\r\n105\r\n10.4\r\n00000\r\n150\r\n11\r\n"));
        // The summary comes before the warning about O, and its count of 4 includes O.
        QCOMPARE(program.dialogs.messages.mid(before),
                 (QStringList{"转换完毕！共转换纵断面点 4 个，其中包括中桩点 2 个，请检查！",
                              "纵断面点 O 在第一个中桩之前或最后一个中桩之后，里程和高程写为 0"}));
        // A finished profile conversion closes the window, unlike the refused run above; the
        // QPointer turns null if the window is deleted, so a hidden or a deleted window both pass
        // while QTRY_VERIFY waits.
        QTRY_VERIFY(!w || !w->isVisible());
    }

    void gpsSearchWindowAsDesigned() {
        Program program;
        QWidget* w = program.Open("Form24");
        QCOMPARE(w->windowTitle(), QString("2.8 GPS验算项数据搜索"));
        CheckDesign(program, w,
                    {{"Frame1", "南方GPS"},
                     {"Option9", "同步环"},
                     {"Option1", "异步环"},
                     {"Option2", "重复基线"},
                     {"Command1", "选择文件"},
                     {"Command2", "搜索"},
                     {"Frame2", "拓普康GPS"},
                     {"Option3", "闭合环"},
                     {"Option4", "重复基线"},
                     {"Command3", "选择文件"},
                     {"Command4", "搜索"},
                     {"Frame3", "中海达GPS"},
                     {"Option5", "同步环"},
                     {"Option6", "异步环"},
                     {"Option7", "重复基线"},
                     {"Option8", "自由网基改"},
                     {"Command5", "选择文件"},
                     {"Command6", "搜索"}});
        // No search type is preselected in any frame, so each search needs an explicit choice
        // first.
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) QVERIFY(!option->isChecked());
        NoExitButtons(w);
    }

    void gpsSearchAppendsTopconAndReplacesTheRest() {
        Program program;
        QWidget* w = program.Open("Form24");
        // Command4 with no option checked shows no message and opens no dialog.
        program.Click(w, "Command4");  // no option chosen: nothing happens
        QVERIFY(program.dialogs.messages.isEmpty() && program.dialogs.filters.isEmpty());

        // The Topcon report is chosen once and used by both runs below.
        program.dialogs.openAnswers << Golden("engineering/gps/topcon.txt");
        program.Click(w, "Command3");
        program.Control<QAbstractButton>(w, "Option3")->click();
        // Each run asks for the synchronous loop file and then the asynchronous one, which is why
        // the filter list repeats that pair after the single open filter.
        for (int run = 0; run < 2; ++run) {
            program.dialogs.saveAnswers << program.Path("sync.csv") << program.Path("async.csv");
            program.Click(w, "Command4");
        }
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"所有文件(*.*)|*.*|拓普康GPS环闭合差文件(*.txt)|*.txt|拓普康GPS基线成果(*.rep)|*.rep",
                              "同步环文件(*.csv)|*.csv", "异步环文件(*.csv)|*.csv", "同步环文件(*.csv)|*.csv",
                              "异步环文件(*.csv)|*.csv"}));
        // EncodeText turns the expected line into the bytes the program writes, because the line
        // holds non-ASCII text.
        const QByteArray async = QByteArray::fromStdString(
            EncodeText("P002-P003-P004,1876.54,3,0561、0562、0562,-0.0025,0.0095,-0.0105\r\n"));
        // The asynchronous file holds the one loop twice, so the second run appended to the first
        // run's output instead of replacing it.
        QCOMPARE(FileBytes(program.Path("async.csv")), async + async);
        // Two synchronous loops per run over two runs give 4 line ends, which is again appended
        // output.
        QCOMPARE(FileBytes(program.Path("sync.csv")).count("\r\n"), 4);
        QCOMPARE(program.dialogs.messages,
                 (QStringList(2, "转换完毕！共转换同步环 2 个，异步环 1 个，请检查转换后的文件！")));

        // Hi-Target repeated baselines replace their output.
        WriteBytes(program.Path("rep.csv"), "old\r\n");
        // rep.csv is seeded with an old line so the checks below can show it was overwritten.
        program.dialogs.openAnswers << Golden("engineering/gps/hitarget.isc");
        program.Click(w, "Command5");
        program.Control<QAbstractButton>(w, "Option7")->click();
        program.dialogs.saveAnswers << program.Path("rep.csv");
        program.Click(w, "Command6");
        QCOMPARE(program.dialogs.filters.last(), QString("重复基线文件(*.csv)|*.csv"));
        // 3 line ends for 2 baselines, and the file now starts with the first baseline instead of
        // the old line, so this output replaced the file.
        QCOMPARE(FileBytes(program.Path("rep.csv")).count("\r\n"), 3);
        QVERIFY(FileBytes(program.Path("rep.csv")).startsWith("P001-P002.0563,2796.8812,"));
        QCOMPARE(program.dialogs.messages.last(), QString("转换完毕！共转换重复基线 2 条，请检查转换后的文件！"));

        // South: a search before any report is chosen asks for one.
        program.Control<QAbstractButton>(w, "Option2")->click();
        // With a South option checked but no report chosen, the search stops at the prompt.
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.messages.last(), QString("请先选择文件！"));
    }

    void traverseWindowAsDesigned() {
        Program program;
        QWidget* w = program.Open("附合导线计算");
        QCOMPARE(w->windowTitle(), QString("附合导线计算(数据格式转换 For PA2004)"));
        CheckDesign(program, w,
                    {{"Frame1", "控制网属性"},
                     {"Label8", "控制网名："},
                     {"Label14", "测量单位："},
                     {"Label9", "测量日期："},
                     {"Text2", "2008-5-12"},
                     {"Label10", "备注："},
                     {"Label11", "观测者："},
                     {"Label12", "记录者："},
                     {"Label13", "计算者："},
                     {"Frame3", "中误差及仪器参数"},
                     {"Label15", "验前单位权中误差(s)"},
                     {"Label17", "测距仪固定误差(mm)"},
                     {"Label18", "测距仪比例误差(ppm)"},
                     {"Label19", "边长中误差(mm)"},
                     {"Label16", "边长定权方式"},
                     {"Combo7", "测距仪"},
                     {"Frame4", "平差方法"},
                     {"Option1", "单次平差"},
                     {"Option2", "迭代平差"},
                     {"Frame2", "计算方案"},
                     {"Label22", "水准定权方式"},
                     {"Combo8", "按距离"},
                     {"Frame6", "高程平差"},
                     {"Option3", "一般水准"},
                     {"Option4", "三角高程"},
                     {"Option5", "单向观测"},
                     {"Option6", "对向观测"},
                     {"Frame5", "限差及等级"},
                     {"Label20", "平面网等级"},
                     {"Combo9", "国家二等"},
                     {"Label21", "水准网等级"},
                     {"Combo10", "国家二等"},
                     {"Label23", "角度闭合差限差倍数"},
                     {"Label24", "高差闭合差"},
                     {"Label25", "*√L"},
                     {"Check1", "固定"},
                     {"Frame8", "测回数"},
                     {"Frame9", "观测方式"},
                     {"Label1", "计算等级"},
                     {"Combo1", "一级导线"},
                     {"Label2", "测角中误差"},
                     {"Combo2", "±5秒"},
                     {"Label5", "全长相对差"},
                     {"Combo5", "1/14000"},
                     {"Label6", "测距中误差"},
                     {"Combo6", "±15mm"},
                     {"Label3", "测距仪等级"},
                     {"Label4", "一测回较差"},
                     {"Combo4", "5mm"},
                     {"Command1", "选择数据文件"},
                     {"Command2", "计算"},
                     {"Command4", "退出"}});
        // The plane network grade list has 7 entries; index 5 is used in the run test below.
        QCOMPARE(program.Control<QComboBox>(w, "Combo9")->count(), 7);
        QVERIFY(program.Control<QLabel>(w, "Label7")->text().startsWith("使用说明："));
        QVERIFY(program.Control<QLabel>(w, "Label7")->text().contains("《地籍测绘规范CH5002-1994》"));
        // Exactly two radio buttons start checked across the window; sorting the captions makes
        // the comparison independent of the order findChildren returns.
        QStringList checked;
        for (QRadioButton* option : w->findChildren<QRadioButton*>())
            if (option->isChecked()) checked << option->text();
        checked.sort();
        QCOMPARE(checked, (QStringList{"1测回", "后后前前"}));

        // The reference panel follows the grades.
        program.Control<QComboBox>(w, "Combo1")->setCurrentIndex(2);
        // Choosing the third traverse grade, index 2, refills the angle, relative-closure and
        // distance error boxes.
        QCOMPARE(program.Control<QComboBox>(w, "Combo2")->currentText(), QString("±12秒"));
        QCOMPARE(program.Control<QComboBox>(w, "Combo5")->currentText(), QString("1/6000"));
        QCOMPARE(program.Control<QComboBox>(w, "Combo6")->currentText(), QString("±12mm"));
        // Combo3 is not in the design list, but its second entry drives Combo4 to 10mm.
        program.Control<QComboBox>(w, "Combo3")->setCurrentIndex(1);
        QCOMPARE(program.Control<QComboBox>(w, "Combo4")->currentText(), QString("10mm"));
    }

    void traverseAppendsToTheDataFileAndEndsTheProgram() {
        Program program;
        QPointer<QWidget> w = program.Open("附合导线计算");
        // Calculating before any file is chosen stops at the prompt; that first message is skipped
        // later with mid(1).
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择已知点文件和观测数据文件！"});
        // Command1 takes two open answers, the known-point file and then the observation file,
        // matching the first two filters.
        program.dialogs.openAnswers << Golden("engineering/traverse/known.dat")
                                    << Golden("engineering/traverse/obs.gts");
        program.Click(w, "Command1");
        TypeInto(program.Control<QLineEdit>(w, "Text1"), "城东导线");
        // Grade index 5 appears in the output as Level:5, and the Option2 choice appears as
        // Mothed:1.
        program.Control<QComboBox>(w, "Combo9")->setCurrentIndex(5);
        program.Control<QAbstractButton>(w, "Option2")->click();
        // pa.txt already holds a line, so the new output is appended after it with an empty line
        // before the [NET] section.
        WriteBytes(program.Path("pa.txt"), "earlier\r\n");
        program.dialogs.saveAnswers << program.Path("pa.txt");
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.filters, (QStringList{"已知点(*.txt)|*.txt|已知点(*.dat)|*.dat|已知点(*.*)|*.*",
                                                       "观测数据(*.gts)|*.gts|观测数据(*.txt)|*.txt|观测数据(*.*)|*.*",
                                                       "南方平差易数据文件(*.txt)|*.txt"}));
        // The bytes are decoded with DecodeText before splitting, because the network name holds
        // non-ASCII text.
        const QStringList lines =
            QString::fromStdString(DecodeText(FileBytes(program.Path("pa.txt")).toStdString())).split("\r\n");
        QCOMPARE(lines.mid(0, 4), (QStringList{"earlier", "", "[NET]", "Name:城东导线"}));
        QVERIFY(lines.contains("Mothed:1") && lines.contains("Level:5") && lines.contains("LevelTrigon:"));
        // Only a few whole lines are looked up, so the order of the other lines is left free.
        QVERIFY(lines.contains("K2,00,,,,,,") && lines.contains("K4,301.450,310.1030,89.5959,1.500"));
        // After the completion message, a warning names station T9, whose data block is too short
        // and which is dropped.
        QCOMPARE(program.dialogs.messages.mid(1),
                 (QStringList{"数据格式转换完成！", "观测数据中测站“T9”的数据块不足 200 个字符，没有观测，已舍去"}));
        // A finished traverse conversion ends the program, so the window is expected to close.
        program.ExpectClosed(w);
    }
};

}  // namespace zelkano::gui

// QTEST_MAIN supplies main(), creates the application and runs each private slot as a test; the
// moc file is included because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(zelkano::gui::EngineeringFilesWindowsTest)
#include "EngineeringFilesWindowsTest.moc"
