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

QString ShownText(QWidget* control) {
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    return "<" + QString(control->metaObject()->className()) + ">";
}

// Every named control shows its designed text; each frame is named by its own title.
void CheckDesign(Program& program, QWidget* window,
                 std::initializer_list<std::pair<const char*, const char*>> controls) {
    for (const auto& [name, text] : controls) {
        QWidget* control = program.Control(window, name);
        QCOMPARE(ShownText(control), QString(text));
        if (auto* frame = qobject_cast<QGroupBox*>(control)) QCOMPARE(frame->accessibleName(), frame->title());
    }
}

void NoExitButtons(QWidget* window) {
    for (const char* caption : {"退出本模块", "退出Zelkano", "退出所有"})
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) QVERIFY(button->text() != caption);
}

}  // namespace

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
        const QString note = program.Control<QLabel>(w, "Label1")->text();
        QVERIFY(note.startsWith("  原始中桩数据格式为：") && note.endsWith("请保证纵断面数据中桩点号正确。"));
        NoExitButtons(w);
    }

    void crossSectionsAndProfile() {
        Program program;
        QPointer<QWidget> w = program.Open("断面处理");
        program.Click(w, "Command2");  // nothing chosen yet
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择横断面文件和中线断面文件！"});

        WriteBytes(program.Path("h.txt"), "0,100\r\n2,99.5\r\n5,99\r\n3,99.8\r\n6,99.4\r\n");
        WriteBytes(program.Path("c.txt"), "1250,100.2\r\n");
        program.dialogs.openAnswers << program.Path("h.txt") << program.Path("c.txt");
        program.Click(w, "Command1");
        program.dialogs.saveAnswers << program.Path("std.txt");
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"横断面文件(*.txt)|*.txt|所有文件(*.*)|*.*",
                              "中线断面文件(*.txt)|*.txt|所有文件(*.*)|*.*", "标准横断面文件(*.txt)|*.txt"}));
        QCOMPARE(FileBytes(program.Path("std.txt")),
                 QByteArray("1250\r\n0 100.2 2 99.5 5 99\r\n0 100.2 3 99.8 6 99.4\r\n"));
        QCOMPARE(program.dialogs.messages.last(), QString("转换完毕！共转换横断面点 4 个，中线断面点 1 个，请检查！"));

        // A second centre-line record: the counts differ, the run stops, the old output stays and
        // the window stays open.
        WriteBytes(program.Path("c.txt"), "1250,100.2\r\n1270,101\r\n");
        program.dialogs.saveAnswers << program.Path("std.txt");
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.messages.last(), QString("横断面文件中横断面数与中线文件横断面数不匹配，请检查！"));
        QVERIFY(FileBytes(program.Path("std.txt")).startsWith("1250\r\n"));
        QVERIFY(w && w->isVisible());

        WriteBytes(program.Path("z.txt"), "A,0,0,10\r\nB,30,40,11\r\n");
        WriteBytes(program.Path("q.txt"), "O,-3,-4,9\r\nA,0,0,10\r\nP,3,4,10.44\r\nB,30,40,11\r\n");
        program.dialogs.openAnswers << program.Path("z.txt") << program.Path("q.txt");
        program.Click(w, "Command3");
        TypeInto(program.Control<QLineEdit>(w, "Text1"), "100");
        program.dialogs.saveAnswers << program.Path("zdm.txt");
        const qsizetype before = program.dialogs.messages.size();
        program.Click(w, "Command4");
        QCOMPARE(program.dialogs.filters.last(), QString("纵断面文件(*.txt)|*.txt"));
        QCOMPARE(FileBytes(program.Path("zdm.txt")),
                 QByteArray("00000\r\n0\r\n0\r\n00000\r\n100\r\n10\r\n00000\r\n105\r\n10.4\r\n00000\r\n150\r\n11\r\n"));
        QCOMPARE(program.dialogs.messages.mid(before),
                 (QStringList{"转换完毕！共转换纵断面点 4 个，其中包括中桩点 2 个，请检查！",
                              "纵断面点 O 在第一个中桩之前或最后一个中桩之后，里程和高程写为 0"}));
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
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) QVERIFY(!option->isChecked());
        NoExitButtons(w);
    }

    void gpsSearchAppendsTopconAndReplacesTheRest() {
        Program program;
        QWidget* w = program.Open("Form24");
        program.Click(w, "Command4");  // no option chosen: nothing happens
        QVERIFY(program.dialogs.messages.isEmpty() && program.dialogs.filters.isEmpty());

        program.dialogs.openAnswers << Golden("engineering/gps/topcon.txt");
        program.Click(w, "Command3");
        program.Control<QAbstractButton>(w, "Option3")->click();
        for (int run = 0; run < 2; ++run) {
            program.dialogs.saveAnswers << program.Path("sync.csv") << program.Path("async.csv");
            program.Click(w, "Command4");
        }
        QCOMPARE(program.dialogs.filters,
                 (QStringList{"所有文件(*.*)|*.*|拓普康GPS环闭合差文件(*.txt)|*.txt|拓普康GPS基线成果(*.rep)|*.rep",
                              "同步环文件(*.csv)|*.csv", "异步环文件(*.csv)|*.csv", "同步环文件(*.csv)|*.csv",
                              "异步环文件(*.csv)|*.csv"}));
        const QByteArray async = QByteArray::fromStdString(
            EncodeText("P002-P003-P004,1876.54,3,0561、0562、0562,-0.0025,0.0095,-0.0105\r\n"));
        QCOMPARE(FileBytes(program.Path("async.csv")), async + async);
        QCOMPARE(FileBytes(program.Path("sync.csv")).count("\r\n"), 4);
        QCOMPARE(program.dialogs.messages,
                 (QStringList(2, "转换完毕！共转换同步环 2 个，异步环 1 个，请检查转换后的文件！")));

        // Hi-Target repeated baselines replace their output.
        WriteBytes(program.Path("rep.csv"), "old\r\n");
        program.dialogs.openAnswers << Golden("engineering/gps/hitarget.isc");
        program.Click(w, "Command5");
        program.Control<QAbstractButton>(w, "Option7")->click();
        program.dialogs.saveAnswers << program.Path("rep.csv");
        program.Click(w, "Command6");
        QCOMPARE(program.dialogs.filters.last(), QString("重复基线文件(*.csv)|*.csv"));
        QCOMPARE(FileBytes(program.Path("rep.csv")).count("\r\n"), 3);
        QVERIFY(FileBytes(program.Path("rep.csv")).startsWith("P001-P002.0563,2796.8812,"));
        QCOMPARE(program.dialogs.messages.last(), QString("转换完毕！共转换重复基线 2 条，请检查转换后的文件！"));

        // South: a search before any report is chosen asks for one.
        program.Control<QAbstractButton>(w, "Option2")->click();
        program.Click(w, "Command2");
        QCOMPARE(program.dialogs.messages.last(), QString("请先选择文件！"));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::EngineeringFilesWindowsTest)
#include "EngineeringFilesWindowsTest.moc"
