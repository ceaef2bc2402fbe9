// The coordinate and intersection windows end to end: typed values, options, files and messages.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "CloseAllWindows.hpp"
#include "ScriptedDialogs.hpp"
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {

// Qt Test case for the coordinate, Gauss, map sheet and intersection windows. Each slot opens its
// window through a WindowManager over AllWindows(), and a ScriptedDialogs records messages,
// filters, titles and default names and hands out queued file answers.
class GeodesyWindowsTest : public QObject {
    Q_OBJECT

    template <class T = QLineEdit>
    static T* Control(QWidget* w, const QString& name) {
        // Looks up a child by object name and type. A missing control ends the whole run through
        // qFatal rather than letting the test dereference null.
        T* control = w->findChild<T*>(name);
        if (!control) qFatal("no control %s", qPrintable(name));
        return control;
    }
    // Sets the whole text at once, which the field sees as a single change.
    static void Type(QWidget* w, const QString& name, const QString& text) { Control(w, name)->setText(text); }
    // Typing the field anew, as the user does: every keystroke is a change.
    static void Retype(QWidget* w, const QString& name, const QString& text) {
        Control(w, name)->clear();
        // The control is looked up again for every character, and each insert adds one character
        // at the cursor, so the window sees every intermediate value.
        for (const QChar c : text) Control(w, name)->insert(QString(c));
    }
    static QString Text(QWidget* w, const QString& name) { return Control(w, name)->text(); }
    static void Click(QWidget* w, const QString& name) { Control<QPushButton>(w, name)->click(); }
    static void Choose(QWidget* w, const QString& name) { Control<QRadioButton>(w, name)->setChecked(true); }
    static QStringList Texts(QWidget* w, const QStringList& names) {
        QStringList texts;
        for (const auto& n : names) texts << Text(w, n);
        return texts;
    }
    // QVERIFY inside a void helper returns from it on failure, so a file that cannot be opened
    // records a failure and nothing is written.
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray ReadFile(const QString& path) {
        QFile f(path);
        // A file that cannot be opened compares as the text <missing>, so a failing QCOMPARE shows
        // that instead of an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    // Each case leaves its window open; close and delete them all before the next.
    void cleanup() { CloseAllWindows(); }

    void singlePointForwardInverseAndClear() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("单点坐标正反算");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("单点坐标正反算"));
        Type(w, "Text1", "1000");
        Type(w, "Text2", "1000");
        Type(w, "Text3", "100");
        Type(w, "Text4", "30");
        Click(w, "Command1");
        // Forward from (1000, 1000) with S = 100 and α = 30 gives X = 1000 + 100·cos30° =
        // 1086.6025 and Y = 1000 + 100·sin30° = 1050.0000.
        QCOMPARE(Texts(w, {"Text5", "Text6"}), (QStringList{"1086.6025", "1050.0000"}));
        // With S = 0 the two points coincide, and both result boxes carry the warning text instead
        // of numbers.
        Type(w, "Text3", "0");
        Click(w, "Command1");
        QCOMPARE(Texts(w, {"Text5", "Text6"}), (QStringList{"两点重合！", "两点重合！"}));
        Type(w, "Text7", "1000");
        Type(w, "Text8", "1000");
        Type(w, "Text9", "900");
        Type(w, "Text10", "950");
        Click(w, "Command2");
        // Inverse from (1000, 1000) to (900, 950) has ΔX = −100 and ΔY = −50, so S = √12500 =
        // 111.803. The bearing 180° + atan(50/100) = 206.5651° is shown as degrees, minutes and
        // seconds run together: 206°33′54.18″ becomes 206.335418.
        QCOMPARE(Texts(w, {"Text11", "Text12"}), (QStringList{"111.803", "206.335418"}));
        Click(w, "Command3");
        // Joining the first input and the last result checks, in one comparison, that Command3
        // emptied both.
        QCOMPARE(Text(w, "Text1") + Text(w, "Text12"), QString());
        QVERIFY(dialogs.messages.isEmpty());
    }

    // An empty box used to read as 0 and give "两点重合！"; now the box is named by its label and
    // the results stay empty.
    void singlePointNamesABoxThatIsNotANumber_data() {
        // Each row gives the button to press, the four values for that button's input boxes, and
        // the one message expected.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");  // Text1 … Text4 or Text7 … Text10
        QTest::addColumn<QString>("message");
        QTest::newRow("forward, distance empty")
            << "Command1" << QStringList{"1000", "1000", "", "30"} << "“S”不是数字，请重新输入！";
        QTest::newRow("forward, bearing out of range")
            << "Command1" << QStringList{"1000", "1000", "100", "1e999"} << "“α”不是数字，请重新输入！";
        QTest::newRow("forward, X letters")
            << "Command1" << QStringList{"abc", "1000", "100", "30"} << "“X”不是数字，请重新输入！";
        QTest::newRow("inverse, X2 full-width")
            << "Command2" << QStringList{"1000", "1000", "９００", "950"} << "“X2”不是数字，请重新输入！";
    }
    void singlePointNamesABoxThatIsNotANumber() {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("单点坐标正反算");
        const bool forward = button == "Command1";
        // Forward inputs are Text1–Text4 and inverse inputs are Text7–Text10, so the row's four
        // values are typed starting at Text1 or at Text7.
        const int first = forward ? 1 : 7;
        for (int i = 0; i < 4; ++i) Type(w, QString("Text%1").arg(first + i), typed[i]);
        Click(w, button);
        // Exactly one message, naming the offending box by its label, and the pressed direction's
        // results stay empty.
        QCOMPARE(dialogs.messages, QStringList{message});
        QCOMPARE(forward ? Texts(w, {"Text5", "Text6"}) : Texts(w, {"Text11", "Text12"}), (QStringList{"", ""}));
    }

    void gaussForwardShowsResultsConstantsAndZone() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form27");
        Click(w, "Command1");  // the design defaults: 30.312345, 105.213267, 西安80, 3度带
        QCOMPARE(
            Texts(w, {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11", "Text12"}),
            (QStringList{"3378167.976", "534462.764", "3378113.1292", "6383654.0626", "6399596.65198801",
                         "0.08181922145552", "0.08209446887259", "6378140", "6356755.2882", "298.257"}));
        // For the 3° zone, 105.213267 / 3 ≈ 35.07 rounds to zone 35, with central meridian 35 × 3
        // = 105.
        QCOMPARE(Texts(w, {"Text14", "Text13"}), (QStringList{"35", "105"}));
        Choose(w, "Option3");
        Click(w, "Command1");
        // Only the coordinates are compared here. Choosing Option3 moves X by about 58 m for the
        // same point and zone.
        QCOMPARE(Texts(w, {"Text3", "Text4"}), (QStringList{"3378226.429", "534463.327"}));
        Choose(w, "Option4");
        Choose(w, "Option8");
        Type(w, "Text2", "103.5");
        Click(w, "Command1");
        // With longitude 103.5, zone 18 and meridian 105 match the 6° rule: 103.5 / 6 = 17.25
        // gives zone 18, and 18 × 6 − 3 = 105. A Y below 500000 puts the point west of that
        // meridian.
        QCOMPARE(Texts(w, {"Text3", "Text4", "Text14", "Text13"}),
                 (QStringList{"3378692.190", "388023.991", "18", "105"}));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void gaussInverseRelabelsAndReturnsTheLatitude() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form27");
        // The central meridian box can only be edited in the inverse direction.
        QVERIFY(!Control(w, "Text13")->isEnabled());
        Choose(w, "Option2");
        QVERIFY(Control(w, "Text13")->isEnabled());
        QCOMPARE(Control<QLabel>(w, "Label1")->text(), QString("北向X"));
        QCOMPARE(Control<QLabel>(w, "Label3")->text(), QString("B="));
        Type(w, "Text1", "3378167.976");
        Type(w, "Text2", "534462.764");
        Type(w, "Text13", "105");
        Click(w, "Command1");
        // Inverting the forward results above with meridian 105 returns the starting latitude and
        // longitude to eight decimals, a full round trip.
        QCOMPARE(Texts(w, {"Text3", "Text4"}), (QStringList{"30.31234500", "105.21326700"}));
        Choose(w, "Option1");
        // Switching back to forward restores the forward labels.
        QCOMPARE(Control<QLabel>(w, "Label4")->text(), QString("Y="));
    }

    // The frame opens with a pair that belongs together, converts at every keystroke in the
    // direction chosen, and turning it round carries the results over as the values typed.
    void webMercatorFollowsTyping() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form27");
        // The four initial values are a matched pair: a projected northing and easting, and the
        // latitude and longitude they convert to.
        QCOMPARE(Texts(w, {"Text15", "Text16", "Text17", "Text18"}),
                 (QStringList{"3354439.40650500", "11643576.4056646", "28.833248738780", "104.596026484779"}));
        Type(w, "Text15", "3000000");  // no direction chosen: nothing happens
        QCOMPARE(Text(w, "Text17"), QString("28.833248738780"));
        Choose(w, "Option12");  // computes at once
        // Choosing a direction converts the text already in the boxes at once: 3000000 gives
        // 26.007420235353.
        QCOMPARE(Text(w, "Text17"), QString("26.007420235353"));
        Retype(w, "Text15", "3354439.40650500");
        // Retyping the original northing one character at a time lands back on the initial
        // latitude and longitude.
        QCOMPARE(Texts(w, {"Text17", "Text18"}), (QStringList{"28.833248738780", "104.596026484779"}));
        Choose(w, "Option13");
        // Turning the direction round moves the previous results into the input boxes. Recomputing
        // from them gives back the northing and easting to within the last digits, …40650495
        // against …40650500.
        QCOMPARE(Texts(w, {"Text15", "Text16"}), (QStringList{"28.833248738780", "104.596026484779"}));
        QCOMPARE(Texts(w, {"Text17", "Text18"}), (QStringList{"3354439.40650495", "11643576.40566460"}));
        Retype(w, "Text15", "28.833245428");
        Retype(w, "Text16", "104.59602356");
        // The number writer keeps 15 significant digits: …08007960, not …08007965.
        QCOMPARE(Texts(w, {"Text17", "Text18"}), (QStringList{"3354438.98579377", "11643576.08007960"}));
        // In this direction Label16 reads B=.
        QCOMPARE(Control<QLabel>(w, "Label16")->text(), QString("B="));
        // 90 is the pole, where the projection has no finite northing, so the result box must show
        // neither inf nor nan.
        Type(w, "Text15", "90");
        QVERIFY(!Text(w, "Text17").contains("inf") && !Text(w, "Text17").contains("nan"));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void gaussFileWritesAPointFile() {
        QTemporaryDir dir;
        // The second line's name is non-ASCII bytes, and the test expects them written to the
        // output unchanged.
        WriteFile(dir.filePath("bl.txt"), QByteArray("P1,30.312345,105.213267\r\n\xBF\xD8\xD6\xC6\xB5\xE3"
                                                     "2,30.312345,107.5\r\n"));
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form27");
        Click(w, "Command3");
        // Computing before any file is chosen gives only this message.
        QCOMPARE(dialogs.messages, QStringList{"请先选择经纬坐标文件！"});
        dialogs.openAnswers << dir.filePath("bl.txt");
        dialogs.saveAnswers << dir.filePath("xy.dat");
        // Answers are queued in the order the dialogs ask: first the open dialog of Command2, then
        // the save dialog of Command3.
        Choose(w, "Option9");  // 2 decimals
        Click(w, "Command2");
        Click(w, "Command3");
        // One filter per dialog, open first and then save, still in the caption|pattern form.
        QCOMPARE(dialogs.filters,
                 (QStringList{"经纬坐标文件(*.TXT)|*.TXT|所有文件(*.*)|*.*", "CASS展点文件(*.dat)|*.dat"}));
        QCOMPARE(dialogs.messages.last(), QString("计算完毕！共计算 2 个点。"));
        // 控制点 in code page 936 is BF D8 D6 C6 B5 E3.
        QCOMPARE(ReadFile(dir.filePath("xy.dat")), QByteArray("P1,,534462.76,3378167.98,\r\n\xBF\xD8\xD6\xC6\xB5\xE3"
                                                              "2,,484003.96,3378124.95,\r\n"));
    }

    void mapSheetNumberAndCorners() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form11");
        Click(w, "Command1");
        // No scale chosen yet, so there is a message and no computation.
        QCOMPARE(dialogs.messages, QStringList{"请先选择比例尺！"});
        Choose(w, "Option4");
        Click(w, "Command1");
        QCOMPARE(Texts(w, {"Text3", "Text4"}), (QStringList{"H48", "H48 E 016003"}));
        Type(w, "Text5", "H48 E 016003");
        // Parsing the number fills the scale and the corners, written as degrees and minutes run
        // together: 102°30′–102°45′ by 29°20′–29°30′, a sheet 15′ wide and 10′ high.
        QCOMPARE(Texts(w, {"Text6", "Text7", "Text8", "Text9", "Text10"}),
                 (QStringList{"5万", "102.30000", "29.2000", "102.45000", "29.3000"}));
        Type(w, "Text5", "H48 X 016003");  // unknown letter: the last scale (1:50,000) is kept
        // The scale box is cleared while the corner boxes keep the values from the last valid
        // number.
        QCOMPARE(Texts(w, {"Text6", "Text7"}), (QStringList{"", "102.30000"}));
        Type(w, "Text2", "60");
        Click(w, "Command1");
        // The second message quotes the 60 typed into Text2.
        QCOMPARE(dialogs.messages.size(), 2);
        QVERIFY(dialogs.messages.last().contains("60"));
    }

    void mapSheetUnknownLetterBeforeAnyScaleIsAMessageInTheField() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form11");
        Type(w, "Text5", "H48 X 056044");
        // With no earlier valid scale, the scale box holds message text and the corners stay
        // empty.
        QVERIFY(!Text(w, "Text6").isEmpty());
        QCOMPARE(Text(w, "Text7"), QString());
        Type(w, "Text5", "H48 G 056044");
        QCOMPARE(Texts(w, {"Text6", "Text7", "Text8", "Text9", "Text10"}),
                 (QStringList{"1万", "104.41150", "29.4000", "104.45000", "29.4230"}));
        QVERIFY(dialogs.messages.isEmpty());
    }

    void forwardIntersectionOnePoint() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("角度前方交会");
        // Input boxes here start as a single space, unlike the resection window, whose Text1_0
        // starts empty.
        QCOMPARE(Text(w, "Text1_0"), QString(" "));
        const QStringList inputs{"3000", "5000", "3200", "5800", "60.3", "50.15"};
        // The four coordinates of the two known points come first, then the two observed angles.
        for (int i = 0; i < 6; ++i) Type(w, QString("Text1_%1").arg(i), inputs[i]);
        Click(w, "Command1");
        const QStringList results{"Text1_6", "Text1_7", "Text1_8", "Text1_9"};
        QCOMPARE(Texts(w, results), (QStringList{"3653.437", "5180.769", "2508.506", "5467.002"}));
        Type(w, "Text1_4", "180");
        Click(w, "Command1");
        Type(w, "Text1_4", "190");
        Click(w, "Command1");
        // 180 and 190 each stop the computation with their own message, and the earlier results
        // stay in the boxes.
        QCOMPARE(dialogs.messages, (QStringList{"角度输入错误！该角度值不能采用前方交会法进行计算！",
                                                "交会角度大于180度，程序不予计算，请检查输入角度值！"}));
        QCOMPARE(Texts(w, results), (QStringList{"3653.437", "5180.769", "2508.506", "5467.002"}));
        Click(w, "Command4");
        // Command4 shows usage text as a message.
        QVERIFY(dialogs.messages.last().startsWith("使用说明：\r\n"));
    }

    void forwardIntersectionFile() {
        QTemporaryDir dir;
        // Known points A and B come first, then P1 with its two angles. A's numbers are in the
        // opposite order to the typed boxes, and the output keeps that order.
        WriteFile(dir.filePath("obs.txt"), "A,5000,3000\r\nB,5800,3200\r\nP1,60.3,50.15\r\n");
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("角度前方交会");
        dialogs.openAnswers << dir.filePath("obs.txt");
        Click(w, "Command2");
        Click(w, "Command3");  // no format chosen: asks for one, writes nothing
        QCOMPARE(dialogs.messages, QStringList{"请先选择保存格式！"});
        // Only the open dialog's filter was recorded, because no save dialog was shown.
        QCOMPARE(dialogs.filters.size(), 1);
        Choose(w, "Option2");
        dialogs.saveAnswers << dir.filePath("out.dat");
        Click(w, "Command3");
        QCOMPARE(dialogs.filters.last(), QString("CASS数据文件(*.dat)|*.dat"));
        QCOMPARE(dialogs.messages.last(), QString("计算完成！请检查数据！"));
        // Lines are numbered from 1 with the known points included, each with a height of 0.000.
        // P1 gets the same coordinates as in the one-point test.
        QCOMPARE(ReadFile(dir.filePath("out.dat")),
                 QByteArray("1,A,5000,3000,0.000\r\n2,B,5800,3200,0.000\r\n3,P1,5180.769,3653.437,0.000\r\n"));
    }

    void resection() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form3");
        // Text1_0 starts empty in this window.
        QCOMPARE(Text(w, "Text1_0"), QString());
        const QStringList inputs{"1000", "1000", "1000", "2000", "1800", "1500", "44.112332", "45.312537"};
        for (int i = 0; i < 8; ++i) Type(w, QString("Text1_%1").arg(i), inputs[i]);
        Click(w, "Command1");
        QCOMPARE(Texts(w, {"Text1_8", "Text1_9"}), (QStringList{"500.000", "1450.000"}));
        Type(w, "Text1_6", "0");
        Click(w, "Command1");
        // An angle of 0 gives exactly one message and leaves the previous results in place.
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(Texts(w, {"Text1_8", "Text1_9"}), (QStringList{"500.000", "1450.000"}));
    }

    void distanceIntersectionOnePointAndFile() {
        QTemporaryDir dir;
        WriteFile(dir.filePath("s.txt"), "A,1000,1000,10\r\nB,1100,1000,12\r\nP1,60,80,11.5\r\n");
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("测边交会");
        const QStringList inputs{"1000", "1000", "1000", "1100", "60", "80"};
        for (int i = 0; i < 6; ++i) Type(w, QString("Text%1").arg(i + 1), inputs[i]);
        Click(w, "Command1");
        // A(1000, 1000), B(1000, 1100), SA = 60 and SB = 80: AB = 100 makes a 60-80-100 right
        // triangle. P = (1048, 1036) checks out, since √(48² + 36²) = 60 and √(48² + 64²) = 80.
        QCOMPARE(Texts(w, {"Text7", "Text8"}), (QStringList{"1048.000", "1036.000"}));
        Type(w, "Text6", "500");  // the circles do not meet: a message, no NaN
        Click(w, "Command1");
        QCOMPARE(dialogs.messages.size(), 1);
        // The earlier result is kept.
        QCOMPARE(Text(w, "Text7"), QString("1048.000"));

        dialogs.openAnswers << dir.filePath("s.txt");
        dialogs.saveAnswers << dir.filePath("result.dat");
        Click(w, "Command2");
        Click(w, "Command3");
        // This is the default name the save dialog offers.
        QCOMPARE(dialogs.defaultNames.last(), QString("测边交会点坐标.dat"));
        QCOMPARE(dialogs.filters.last(), QString("CASS坐标文件(*.dat)|*.dat"));
        QCOMPARE(dialogs.messages.last(), "计算完毕！结果已保存至“" + dir.filePath("result.dat") + "”中，请检查！");
        // One line for the single point: number, name, Y, X, and the height carried over from the
        // file's fourth field. The known-point lines are not written.
        QCOMPARE(ReadFile(dir.filePath("result.dat")), QByteArray("1,P1,1036.000,1048.000,11.5\r\n"));
    }

    void twoPointResectionDecimalsApplyAtTheNextComputation() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* w = windows.Open("Form2");
        // The note label starts with 说明： followed by exactly 37 spaces.
        QVERIFY(Control<QLabel>(w, "Label23")->text().startsWith("说明：" + QString(37, ' ') + "A、B是已知点"));
        const QStringList inputs{"1000", "1000", "1000", "2000", "39.083835", "29.031657", "29.031657", "39.083835"};
        for (int i = 0; i < 8; ++i) Type(w, QString("Text1_%1").arg(i + 1), inputs[i]);
        Click(w, "Command1");
        const QStringList results{"Text2_1", "Text2_2", "Text2_3", "Text2_4"};
        QCOMPARE(Texts(w, results), (QStringList{"1700.000", "1300.000", "300.000", "1700.000"}));
        Choose(w, "Option3");
        // Changing the decimals option does not reformat the existing results. The new 4 decimals
        // apply only at the next Command1.
        QCOMPARE(Text(w, "Text2_1"), QString("1700.000"));
        Click(w, "Command1");
        QCOMPARE(Texts(w, results), (QStringList{"1700.0000", "1300.0000", "300.0000", "1700.0000"}));
        QVERIFY(dialogs.messages.isEmpty());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::GeodesyWindowsTest)
#include "GeodesyWindowsTest.moc"
