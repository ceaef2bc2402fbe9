// The engineering windows end to end: their controls as designed, typed values, files and messages.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {
namespace {

// One designed control: its object name, the text it shows ("" for an empty box) and, for a
// frame, the title that is also its accessible name.
struct Designed {
    // Both fields are plain pointers, so each braced {name, text} pair in a test initialises one
    // entry.
    const char* name;
    const char* text;
};

// Unknown types come back as their class name in angle brackets, which no designed caption
// matches, so a mismatch names the type that was found.
QString ShownText(QWidget* control) {
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return "<" + QString(control->metaObject()->className()) + ">";
}

// A failed QCOMPARE returns from this helper only; the failure is still recorded, so the calling
// test still fails.
void CheckDesign(Program& program, QWidget* window, std::initializer_list<Designed> controls) {
    for (const Designed& d : controls) {
        QWidget* control = program.Control(window, d.name);
        QCOMPARE(ShownText(control), QString(d.text));
        if (auto* frame = qobject_cast<QGroupBox*>(control)) QCOMPARE(frame->accessibleName(), frame->title());
    }
}

// Sets each box with setText, which replaces the whole value at once; TypeInto is used instead
// where the window must update other boxes by itself.
void Type(Program& program, QWidget* window, std::initializer_list<std::pair<const char*, const char*>> boxes) {
    for (const auto& [name, text] : boxes) program.Control<QLineEdit>(window, name)->setText(text);
}

// Reads the boxes in the order named, so one QStringList comparison checks several results and
// shows them together on failure.
QStringList Texts(Program& program, QWidget* window, std::initializer_list<const char*> names) {
    QStringList texts;
    for (const char* name : names) texts << program.Control<QLineEdit>(window, name)->text();
    return texts;
}

// Clicks through QAbstractButton::click, which also checks radio buttons, as the turn and format
// options below rely on.
void Click(Program& program, QWidget* window, const char* name) {
    program.Control<QAbstractButton>(window, name)->click();
}

}  // namespace

// Each slot builds its own Program and opens windows through program.windows, so queued dialog
// answers and recorded messages start empty in every test.
class EngineeringWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void stationWindowAsDesigned() {
        Program program;
        QWidget* w = program.windows->Open("测站计算");
        // QVERIFY stops the test here if no window came back, before w is used.
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("2.1 测站计算"));
        CheckDesign(program, w, {{"Frame1", "坐标正算"},  {"Frame2", "坐标反算"},     {"Label1", "测站"},
                                 {"Label6", "后视"},      {"Label9", "前视"},         {"Label10", "左角"},
                                 {"Label11", "竖角"},     {"Label12", "斜距"},        {"Label13", "镜高"},
                                 {"Label14", "前视"},     {"Label17", "H ="},         {"Label18", "ΔH"},
                                 {"Label28", "V="},       {"Label29", "平距"},        {"Label32", "竖角"},
                                 {"Label33", "倒镜"},     {"Label34", "方位角"},      {"Label35", "水平角"},
                                 {"Label36", "圆周补角"}, {"Label37", "倒镜"},        {"Command1", "推算"},
                                 {"Command2", "清除"},    {"Command3", "推算"},       {"Command4", "清除"},
                                 {"Command5", "清除"},    {"Command6", "退出本模块"}, {"Command7", "退出Zelkano"},
                                 {"Command8", "退出所有"}});
        // All 31 boxes start empty, and the object names run from Text1 to Text31 without gaps.
        for (int i = 1; i <= 31; ++i)
            QCOMPARE(program.Control<QLineEdit>(w, QString("Text%1").arg(i).toUtf8())->text(), QString());
    }

    void stationForwardInverseAndAngleRow() {
        Program program;
        QWidget* w = program.windows->Open("测站计算");
        // Forward input: station (1000, 2000) at height 50 with instrument height 1.5, backsight
        // (1100, 2000), left angle 45.3 read as 45°30', vertical angle 90, slope distance 100 and
        // target height 1.2.
        Type(program, w,
             {{"Text1", "1000"},
              {"Text2", "2000"},
              {"Text3", "50"},
              {"Text4", "1.5"},
              {"Text5", "1100"},
              {"Text6", "2000"},
              {"Text7", "45.3"},
              {"Text8", "90"},
              {"Text9", "100"},
              {"Text10", "1.2"}});
        Click(program, w, "Command1");
        // Traced: the backsight lies due +X, so its azimuth is 0, and adding 45°30' gives 45.5; a
        // vertical angle of 90 keeps the full 100 horizontal, so X = 1000 + 100·cos 45.5 =
        // 1070.091 and Y = 2000 + 100·sin 45.5 = 2071.325, while ΔH = 1.5 − 1.2 = 0.300 and H =
        // 50.300.
        QCOMPARE(Texts(program, w, {"Text11", "Text12", "Text13", "Text14"}),
                 (QStringList{"1070.091", "2071.325", "50.300", "0.300"}));
        // Heights left empty are no heights: 0.
        Type(program, w, {{"Text3", ""}, {"Text4", ""}, {"Text10", " "}, {"Text8", "80"}, {"Text7", "90"}});
        // Traced: azimuth 90 puts the point due +Y, and a vertical angle of 80 gives 100·sin 80 =
        // 98.481 horizontally and 100·cos 80 = 17.365 of height; with every height 0, both H and
        // ΔH are 17.365.
        Click(program, w, "Command1");
        QCOMPARE(Texts(program, w, {"Text11", "Text12", "Text13", "Text14"}),
                 (QStringList{"1000.000", "2098.481", "17.365", "17.365"}));
        // Clearing empties the inputs and the results alike.
        Click(program, w, "Command2");
        QCOMPARE(Texts(program, w, {"Text1", "Text9", "Text14"}), (QStringList{"", "", ""}));

        // Inverse from (0, 0) to (−100, −100): the distance is 141.421, and the azimuth in Text25
        // is 225, in the third quadrant because both differences are negative.
        Type(program, w, {{"Text15", "0"}, {"Text16", "0"}, {"Text19", "-100"}, {"Text20", "-100"}});
        Click(program, w, "Command3");
        QCOMPARE(Texts(program, w, {"Text23", "Text24", "Text27", "Text26", "Text29", "Text25"}),
                 (QStringList{"141.421", "141.421", "0.000", "90.000000", "270.000000", "225.000000"}));
        Click(program, w, "Command4");
        QCOMPARE(Texts(program, w, {"Text15", "Text25", "Text29"}), (QStringList{"", "", ""}));

        // The angle row updates as the text changes, without a button: 30.2536, read as 30°25'36",
        // gives 360° − 30°25'36" = 329°34'24" in Text30 and that value minus 180° in Text31.
        TypeInto(program.Control<QLineEdit>(w, "Text28"), "30.2536");
        QCOMPARE(Texts(program, w, {"Text30", "Text31"}), (QStringList{"329.3424", "149.3424"}));
        TypeInto(program.Control<QLineEdit>(w, "Text28"), "90");
        QCOMPARE(Texts(program, w, {"Text30", "Text31"}), (QStringList{"270.0000", "90.0000"}));
        // Typing into Text30 itself recomputes only Text31, as Text30 plus 180°.
        TypeInto(program.Control<QLineEdit>(w, "Text30"), "100");
        QCOMPARE(Texts(program, w, {"Text31"}), (QStringList{"280.0000"}));
        // An angle that does not parse empties both derived boxes and shows no message, as the
        // empty message list below confirms.
        TypeInto(program.Control<QLineEdit>(w, "Text28"), "9x");
        QCOMPARE(Texts(program, w, {"Text30", "Text31"}), (QStringList{"", ""}));
        Click(program, w, "Command5");
        QCOMPARE(Texts(program, w, {"Text28", "Text30", "Text31"}), (QStringList{"", "", ""}));
        QVERIFY(program.dialogs.messages.isEmpty());
    }

    // A box that must hold a number is named by its group and label; nothing is computed.
    void stationNamesABoxThatIsNotANumber() {
        Program program;
        QWidget* w = program.windows->Open("测站计算");
        // Text5 holds the letter O twice instead of zeros, so the backsight X fails to parse; both
        // groups are checked, and their messages arrive in click order.
        Type(program, w,
             {{"Text1", "1000"},
              {"Text2", "2000"},
              {"Text5", "11OO"},
              {"Text6", "2000"},
              {"Text7", "90"},
              {"Text8", "90"},
              {"Text9", "100"}});
        Click(program, w, "Command1");
        Type(program, w, {{"Text15", "0"}, {"Text16", "0"}, {"Text19", "1"}, {"Text20", "1"}, {"Text21", "h"}});
        Click(program, w, "Command3");
        QCOMPARE(program.dialogs.messages,
                 (QStringList{"“后视X”不是数字，请重新输入！", "“前视H”不是数字，请重新输入！"}));
        // Neither group filled its first result box.
        QCOMPARE(Texts(program, w, {"Text11", "Text23"}), (QStringList{"", ""}));
    }

    void rectificationWindowAsDesigned() {
        Program program;
        QWidget* w = program.windows->Open("坐标纠正");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("2.2 坐标纠正"));
        CheckDesign(program, w,
                    {{"两点纠正", "两点纠正"},
                     {"Command1", "选择数据文件"},
                     {"Command2", "纠正"},
                     {"Label1", "旋转基线高差较差限值(厘米/cm):"},
                     {"Text1", "5"},
                     {"Label3", "限制长度差比例(ds/S):1/"},
                     {"Text2", "1000"},
                     {"Label4", "当前伸缩比:"},
                     {"Label5", "1"},
                     {"Label7", "基点A(XA,YA) A'(XA,YA)"},
                     {"Label8", "参考点原坐标B(XB,YB)"},
                     {"Label9", "参考点新坐标B'(XB',YB')"},
                     {"Frame1", "镜像纠正"},
                     {"Command6", "选择数据文件"},
                     {"Command7", "纠正"},
                     {"Label6",
                      "    适用于目标坐标与源坐标呈对称的情况。数据文件应符合南方CASS的DAT格式，文件第一行为源坐标，"
                      "第二行为该点的对称点坐标（目标坐标）。第三行开始为待纠点源坐标。"},
                     {"Command3", "退出本模块"},
                     {"Command4", "退出Zelkano"},
                     {"Command5", "退出所有"}});
        // All five lines are children of the frame named after its own title.
        for (const char* line : {"Line1", "Line2", "Line3", "Line4", "Line5"})
            QCOMPARE(program.Control(w, line)->parentWidget()->objectName(), QString("两点纠正"));
        const QString usage = program.Control<QLabel>(w, "Label2")->text();
        QVERIFY(usage.startsWith("使用说明：") && usage.endsWith("纠正结果保存在“两点纠正结果.dat”中。"));
    }

    void twoPointCorrectionWritesBesideTheInput() {
        Program program;
        QPointer<QWidget> w = program.windows->Open("坐标纠正");
        // A and A' are the base point before and after, and B and B' the reference point; the base
        // line grows from 100 (A to B along +X) to 100.2 (A' to B' along +Y), and P sits halfway
        // along it.
        WriteBytes(program.Path("控制.dat"),
                   "A,K,2000,1000,10\r\nA',K,6000.000,5000,12\r\nB,K,2100,1000,11\r\nB',K,6000,5100.2,13\r\n"
                   "P,K,2050,1000,20\r\n");
        program.dialogs.openAnswers << program.Path("控制.dat");
        Click(program, w, "Command1");
        Click(program, w, "Command2");
        // Traced: the base line turns from +X to +Y and scales by 100.2 / 100 = 1.002, so P, 50
        // from A, lands 50.1 from A' at (6000, 5050.1), and both heights rise by 2, so 20 becomes
        // 22. The targets are written back in shortest number form (6000.000 becomes 6000), A and
        // B are left out, and P gets three decimals.
        QCOMPARE(FileBytes(program.Path("两点纠正结果.dat")),
                 QByteArray("A',K,6000,5000,12\r\nB',K,6000,5100.2,13\r\nP,K,6000.000,5050.100,22.000\r\n"));
        QCOMPARE(program.dialogs.filters, QStringList{"所有文件(*.*)|*.*|CASS数据文件(*.dat)|*.dat"});
        // The whole report is a single message whose lines are joined by CR LF.
        QCOMPARE(program.dialogs.messages.size(), 1);
        // The 20.0cm length difference breaks the 1/1000 limit and brings the warning, while the
        // height offsets at A and B are equal, so their spread is 0.0cm.
        QCOMPARE(program.dialogs.messages[0].split("\r\n"),
                 (QStringList{"当前旋转基线长度差：20.0cm，当前长度差比例：1/500.5，限制长度差比例：1/1000",
                              "   警告：旋转基线长度差超限，请确认旋转基线的正确性！",
                              "当前旋转基线同一点高差均值：0.0cm，限制高差较差：5cm",
                              "   提示：-----旋转基线高差较差未超限！-----", "新旧旋转基线长度伸缩比为：1.0020000000",
                              "………纠正完成！请检查数据是否正确！……"}));
        // Label5 shows the same scale to eight decimals.
        QCOMPARE(program.Control<QLabel>(w, "Label5")->text(), QString("1.00200000"));

        // Coincident control points stop before anything is written; the old result stays.
        WriteBytes(program.Path("控制.dat"),
                   "A,K,2000,1000,10\r\nA',K,6000,5000,12\r\nB,K,2000,1000,11\r\nB',K,6000,5100,13\r\n");
        // Command2 runs again on the already chosen file, which now places B on A.
        Click(program, w, "Command2");
        QCOMPARE(program.dialogs.messages.size(), 2);
        // The error names the third line, where B repeats A; QVERIFY2 prints the whole message if
        // the check fails.
        QVERIFY2(program.dialogs.messages[1].contains("第 3 行") &&
                     program.dialogs.messages[1].contains("错误：基点与参考点原坐标一致！"),
                 qPrintable(program.dialogs.messages[1]));
        // The earlier result file is untouched, and the window stays open after the error.
        QVERIFY(FileBytes(program.Path("两点纠正结果.dat")).startsWith("A',K,6000,5000,12\r\nB',K,6000,5100.2"));
        QVERIFY(w && w->isVisible());
    }

    void mirrorCorrectionWritesBesideTheInput() {
        Program program;
        QPointer<QWidget> w = program.windows->Open("坐标纠正");
        // A correction before any file is chosen only prompts.
        Click(program, w, "Command7");  // nothing chosen yet
        // S and T are a point and its mirror image, and the lines after them are the points to
        // correct.
        WriteBytes(program.Path("镜像.dat"), "S,,0,0,1\r\nT,,10,0,1\r\nP1,DX,2,3,7.5\r\n");
        program.dialogs.openAnswers << program.Path("镜像.dat");
        Click(program, w, "Command6");
        Click(program, w, "Command7");
        // Traced: S (0,0) and T (10,0) mirror across x = 5, so P1 (2,3) becomes (8,3); its code DX
        // and height 7.5 are kept, and S and T are not written.
        QCOMPARE(FileBytes(program.Path("镜像纠正结果.dat")), QByteArray("P1,DX,8.000,3.000,7.500\r\n"));
        QCOMPARE(program.dialogs.messages,
                 (QStringList{"请先选择数据文件！", "镜像纠正完成！共纠正点1个，请检查数据是否正确！"}));
    }

    void curveWindowAsDesigned() {
        Program program;
        QWidget* w = program.windows->Open("平曲线计算");
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("2.4 平曲线计算"));
        CheckDesign(program, w,
                    {{"Frame1", "附有缓和曲线的圆曲线坐标计算"},
                     {"Label1", "ZH点X:"},
                     {"Label2", "ZH点Y:"},
                     {"Label3", "ZH点桩号K"},
                     {"Label4", "+"},
                     {"Label5", "HZ点桩号K"},
                     {"Label6", "+"},
                     {"Label7", "半径:"},
                     {"Label8", "桩距:"},
                     {"Label9", "切线方位角:"},
                     {"Text12", "0"},
                     {"Frame3", "单点计算"},
                     {"Label10", "与ZH点里程差:"},
                     {"Label11", "X="},
                     {"Label12", "Y="},
                     {"Frame2", "线路转向角"},
                     {"Option1", "左"},
                     {"Option2", "右"},
                     {"Command1", "计算"},
                     {"Frame4", "批量输出"},
                     {"Option3", "*.txt"},
                     {"Option4", "*.dat"},
                     {"Option5", "*.csv"},
                     {"Command2", "计算输出"}});
        // The eleven boxes start empty; only Text12 has a designed default of 0.
        for (int i = 1; i <= 11; ++i)
            QCOMPARE(program.Control<QLineEdit>(w, QString("Text%1").arg(i).toUtf8())->text(), QString());
        // No turn and no format is preselected, so both calculations need a choice first.
        for (const char* option : {"Option1", "Option2", "Option3", "Option4", "Option5"})
            QVERIFY(!program.Control<QRadioButton>(w, option)->isChecked());
        // None of the exit captions that the station and rectification windows show appears here.
        for (const char* caption : {"退出本模块", "退出Zelkano", "退出所有"})
            for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) QVERIFY(button->text() != caption);
    }

    void curvePointAndStakes() {
        Program program;
        QWidget* w = program.windows->Open("平曲线计算");
        // Text10 and Text11 are the result boxes; filling them with stale text shows that a
        // refused calculation clears them.
        Type(program, w,
             {{"Text1", "1000"},
              {"Text2", "2000"},
              {"Text3", "0"},
              {"Text4", "100"},
              {"Text5", "0"},
              {"Text6", "160"},
              {"Text7", "500"},
              {"Text8", "20"},
              {"Text9", "80"},
              {"Text10", "stale"},
              {"Text11", "stale"}});
        Click(program, w, "Command1");  // no turn chosen: a message and no stale result
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择线路转向（左或右）！"});
        QCOMPARE(Texts(program, w, {"Text10", "Text11"}), (QStringList{"", ""}));

        // Traced with tangent azimuth 0 and a right turn: the point lies 79.913 along +X and 2.798
        // along +Y from ZH.
        Click(program, w, "Option2");
        Click(program, w, "Command1");
        QCOMPARE(Texts(program, w, {"Text10", "Text11"}), (QStringList{"1079.913", "2002.798"}));
        // Azimuth 180 with a left turn mirrors the X offset to 1000 − 79.913 = 920.087, while the
        // side offset stays +2.798, because both cases bend toward +Y.
        Click(program, w, "Option1");
        Type(program, w, {{"Text12", "180"}});
        Click(program, w, "Command1");
        QCOMPARE(Texts(program, w, {"Text10", "Text11"}), (QStringList{"920.087", "2002.798"}));

        // Output without a format choice stops at a prompt and opens no save dialog, as the single
        // filter below shows.
        Click(program, w, "Command2");  // no format chosen
        QCOMPARE(program.dialogs.messages.last(), QString("请先选择输出文件格式！"));
        Click(program, w, "Option4");
        program.dialogs.saveAnswers << program.Path("stakes.dat");
        // With .dat chosen, one save dialog opens with the CASS filter and a suggested file name.
        Click(program, w, "Command2");
        QCOMPARE(program.dialogs.filters, QStringList{"CASS数据文件(*.dat)|*.dat"});
        QCOMPARE(program.dialogs.defaultNames, QStringList{"平曲线桩点.dat"});
        // Stakes run from K0+100 to K0+160 every 20, four in all, each written as name, empty
        // code, Y, then X; they use the last settings, so X falls from 1000 as the line heads
        // along azimuth 180.
        QCOMPARE(FileBytes(program.Path("stakes.dat")),
                 QByteArray("K0+100.000,,2000.000,1000.000,\r\nK0+120.000,,2000.044,980.000,\r\n"
                            "K0+140.000,,2000.356,960.003,\r\nK0+160.000,,2001.200,940.022,\r\n"));
        QCOMPARE(program.dialogs.messages.last(), QString("批量输出完成！共输出桩点4个，请检查！"));

        // A radius of 0 is refused with a message, and the result boxes are cleared again.
        Type(program, w, {{"Text7", "0"}});
        Click(program, w, "Command1");
        QCOMPARE(program.dialogs.messages.last(), QString("半径必须大于 0"));
        QCOMPARE(Texts(program, w, {"Text10", "Text11"}), (QStringList{"", ""}));
    }
};

}  // namespace zelkano::gui

// QTEST_MAIN supplies main() and runs each private slot as a test; the moc file is included
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(zelkano::gui::EngineeringWindowsTest)
#include "EngineeringWindowsTest.moc"
