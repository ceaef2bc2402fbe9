// The calculator windows end to end: every field follows its inputs as they are typed, options
// recompute, "清文本" clears, the menu opens the series window, and no typed text, however
// hostile, puts an infinity or NaN into a field, raises a message box or hangs the window.
#include <QAction>
#include <QRadioButton>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {
namespace {

QWidget* OpenWindow(Program& program, const QString& name) {
    QWidget* window = program.windows->Open(name);
    if (!window) qFatal("window %s not built", qPrintable(name));
    return window;
}

}  // namespace

class MathWindowsTest : public QObject {
    Q_OBJECT

    static QLineEdit* Box(Program& p, QWidget* w, const QString& name) {
        return p.Control<QLineEdit>(w, qPrintable(name));
    }
    static void Type(Program& p, QWidget* w, const QString& name, const QString& text) {
        TypeInto(Box(p, w, name), text);
    }
    static QStringList Texts(Program& p, QWidget* w, const QStringList& names) {
        QStringList texts;
        for (const QString& name : names) texts << Box(p, w, name)->text();
        return texts;
    }

private slots:
    void cleanup() { CloseAllWindows(); }

    void controlsCaptionsAndDefaults() {
        Program p;
        QWidget* w = OpenWindow(p, "数学工具");
        QCOMPARE(w->windowTitle(), QString("7.7 数学工具"));
        const std::pair<const char*, const char*> options[] = {
            {"Option1", "2位"},  {"Option2", "3位"},  {"Option3", "15位"},   {"Option4", "4位"}, {"Option5", "加+"},
            {"Option6", "减-"},  {"Option7", "乘*"},  {"Option8", "除/"},    {"Option9", "sin"}, {"Option10", "cos"},
            {"Option11", "tan"}, {"Option12", "cot"}, {"Option13", "arctan"}};
        for (const auto& [name, caption] : options)
            QCOMPARE(p.Control<QRadioButton>(w, name)->text(), QString(caption));
        for (const char* selected : {"Option2", "Option5", "Option9"})
            QVERIFY2(p.Control<QRadioButton>(w, selected)->isChecked(), selected);
        const std::pair<const char*, const char*> buttons[] = {{"Command1", "清文本"},
                                                               {"Command2", "退出数学工具"},
                                                               {"Command3", "退出Zelkano"},
                                                               {"Command4", "退出所有"}};
        for (const auto& [name, caption] : buttons) QCOMPARE(p.Control<QPushButton>(w, name)->text(), QString(caption));
        QStringList menu;
        for (const char* item : {"jsq", "biaozhun", "shuxue1", "shuxue2", "jinrong"})
            menu << p.Control<QAction>(w, item)->text();
        QCOMPARE(menu.mid(1), (QStringList{"标准版", "数学1版", "数学2版", "金融版"}));
        QCOMPARE(Box(p, w, "Text1_44")->text(), QString("结果应小于1E+308，否则可能产生溢出错误！"));

        QWidget* series = OpenWindow(p, "Form9");
        QCOMPARE(series->windowTitle(), QString("数学1版"));
        QCOMPARE(Texts(p, series, {"Text2", "Text3"}),
                 (QStringList{"请确保计算值不大于1E+308！", "请确保计算值不大于1E+308！"}));
        for (const char* option : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY2(!p.Control<QRadioButton>(series, option)->isChecked(), option);
    }

    void calculatorFollowsOperandsOptionsAndTypedResults() {
        Program p;
        QWidget* w = OpenWindow(p, "数学工具");
        const QStringList functions{"Text1_1", "Text1_2", "Text1_3", "Text1_4", "Text1_5", "Text1_6"};
        Type(p, w, "Text2", "7");
        Type(p, w, "Text3", "2");
        QCOMPARE(Box(p, w, "Text18")->text(), QString("9.000"));
        p.Control<QRadioButton>(w, "Option8")->click();  // 除/
        QCOMPARE(Box(p, w, "Text18")->text(), QString("3.500"));
        QCOMPARE(Texts(p, w, functions),
                 (QStringList{"12.25000000", "1.87082869", "0.28571429", "42.87500000", "1.25276297", "0.54406804"}));
        // Operands 1 and 3 at two decimals: the functions are those of 0.33 as shown.
        p.Control<QRadioButton>(w, "Option1")->click();
        Type(p, w, "Text2", "1");
        Type(p, w, "Text3", "3");
        QCOMPARE(Box(p, w, "Text18")->text(), QString("0.33"));
        QCOMPARE(Box(p, w, "Text1_1")->text(), QString("0.108900"));
        // A typed result, then a change of decimals that only rewrites its functions.
        Type(p, w, "Text3", "0");
        QCOMPARE(Box(p, w, "Text18")->text(), QString("0.00"));
        Box(p, w, "Text2")->clear();
        Box(p, w, "Text3")->clear();
        QCOMPARE(Box(p, w, "Text18")->text(), QString());
        Type(p, w, "Text18", "4");
        p.Control<QRadioButton>(w, "Option4")->click();
        QCOMPARE(Texts(p, w, {"Text18", "Text1_1", "Text1_2"}), (QStringList{"4", "16.0000000000", "2.0000000000"}));
        // While a box does not hold a number, what follows it stays blank.
        Type(p, w, "Text18", "4x");
        QCOMPARE(Texts(p, w, functions).join(""), QString());
        Type(p, w, "Text2", "1e200");
        Type(p, w, "Text3", "1e200");
        p.Control<QRadioButton>(w, "Option7")->click();  // 乘*
        QCOMPARE(Box(p, w, "Text18")->text(), QString("计算结果溢出！"));
        QCOMPARE(Texts(p, w, functions).join(""), QString());
        QVERIFY(p.dialogs.messages.isEmpty());
    }

    void everyOtherFieldFollowsItsInput() {
        Program p;
        QWidget* w = OpenWindow(p, "数学工具");
        struct Case {
            QStringList inputs, texts, results;
            QStringList expected;
        };
        const Case cases[] = {
            {{"Text4"}, {"30.312345"}, {"Text1_7", "Text1_9"}, {"0.53272999887516", "30.52318055555560"}},
            {{"Text5"}, {"0.53272999887516"}, {"Text1_8"}, {"30.31234500000010"}},
            {{"Text6"}, {"170"}, {"Text1_10"}, {"7.257415615308E+306"}},
            {{"Text6"}, {"171"}, {"Text1_10"}, {"结果位数超出限制！"}},
            {{"Text7"}, {"30"}, {"Text1_11"}, {"0.500000000000"}},
            {{"Text23", "Text24"}, {"2", "10"}, {"Text1_44"}, {"1024"}},
            {{"Text23", "Text24"}, {"2", "-2"}, {"Text1_44"}, {"0.25"}},
            {{"Text8"}, {"10"}, {"Text1_12", "Text1_13"}, {"6.210000", "5.400000"}},
            {{"Text12"}, {"20"}, {"Text1_20", "Text1_21"}, {"68.00", "293.15"}},
            {{"Text13"}, {"1"}, {"Text1_22"}, {"1.610306"}},
            {{"Text14"}, {"1"}, {"Text1_24"}, {"666.666667"}},
            {{"Text19"}, {"255"}, {"Text1_32", "Text1_33", "Text1_34"}, {"11111111", "377", "FF"}},
            {{"Text20"}, {"1010"}, {"Text1_35", "Text1_36", "Text1_37"}, {"10", "12", "A"}},
            {{"Text21"}, {"37777777777"}, {"Text1_38", "Text1_39", "Text1_40"}, {QString(32, '1'), "-1", "FFFFFFFF"}},
            {{"Text22"}, {"ff"}, {"Text1_41", "Text1_42", "Text1_43"}, {"11111111", "255", "377"}},
            {{"Text1_45", "Text1_46", "Text1_47"}, {"10000", "3", "12"}, {"Text25"}, {"10360.00"}},
            {{"Text1_48", "Text1_49", "Text1_50"}, {"100", "10", "2"}, {"Text26"}, {"121.00"}},
            {{"Text1_51", "Text1_52", "Text1_53", "Text1_54", "Text1_55"},
             {"5000", "100", "150000", "5", "20"},
             {"Text27", "Text1_56", "Text1_57", "Text1_58", "Text1_59"},
             {"500000.00", "350000.00", "220500.00", "720500.00", "3002.08"}},
        };
        for (const Case& c : cases) {
            for (int i = 0; i < c.inputs.size(); ++i) Type(p, w, c.inputs[i], c.texts[i]);
            QCOMPARE(Texts(p, w, c.results), c.expected);
        }
        // The options of the trigonometric frame recompute the angle in place; arctan reads a number.
        Type(p, w, "Text7", "90");
        p.Control<QRadioButton>(w, "Option11")->click();
        QCOMPARE(Box(p, w, "Text1_11")->text(), QString("该角度正切函数值为无穷！"));
        Type(p, w, "Text7", "1");
        p.Control<QRadioButton>(w, "Option13")->click();
        QCOMPARE(Box(p, w, "Text1_11")->text(), QString("45.000000000000"));

        p.Control<QPushButton>(w, "Command1")->click();  // 清文本
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (box->objectName() != "Text1_44") QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
        QCOMPARE(Box(p, w, "Text1_44")->text(), QString("结果应小于1E+308，否则可能产生溢出错误！"));
        QVERIFY(p.dialogs.messages.isEmpty());
    }

    void seriesWindowOpensFromTheMenuAndFollowsItsOptions() {
        Program p;
        QWidget* w = OpenWindow(p, "数学工具");
        p.Control<QAction>(w, "shuxue1")->trigger();
        QWidget* series = p.windows->Find("Form9");
        QVERIFY(series && series->isVisible());
        Type(p, series, "Text1_0", "1");
        Type(p, series, "Text1_1", "100");
        Type(p, series, "Text1_2", "1");
        QCOMPARE(Box(p, series, "Text2")->text(), QString("请确保计算值不大于1E+308！"));  // no option yet
        p.Control<QRadioButton>(series, "Option1")->click();
        QCOMPARE(Box(p, series, "Text2")->text(), QString("5050"));
        Type(p, series, "Text1_1", "10");
        p.Control<QRadioButton>(series, "Option2")->click();
        QCOMPARE(Box(p, series, "Text2")->text(), QString("3628800"));
        Type(p, series, "Text1_2", "0");
        QCOMPARE(Box(p, series, "Text2")->text(), QString("级差不能为0！"));
        Type(p, series, "Text1_3", "2");
        Type(p, series, "Text1_4", "5");
        p.Control<QRadioButton>(series, "Option3")->click();
        QCOMPARE(Box(p, series, "Text3")->text(), QString("10"));
        p.Control<QRadioButton>(series, "Option4")->click();
        QCOMPARE(Box(p, series, "Text3")->text(), QString("20"));
        Type(p, series, "Text1_3", "7");
        QCOMPARE(Box(p, series, "Text3")->text(), QString("0"));
        QVERIFY(p.dialogs.messages.isEmpty());
    }

    // Hostile values typed key by key into every box, then every option clicked with them in
    // place: every field shows a number, a message or nothing, never inf or NaN, and no message
    // box interrupts the typing.
    void hostileValuesNeverShowInfinityOrHang_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text");
        const QString texts[] = {"1e308",       "-1e308",  "1e999", "0",       "-0", "99999999999999999999",
                                 "-2147483649", "9999999", "abc",   "1.5e-320"};
        for (const char* window : {"数学工具", "Form9"})
            for (const QString& text : texts) QTest::newRow(qPrintable(QString(window) + " " + text)) << window << text;
    }
    void hostileValuesNeverShowInfinityOrHang() {
        QFETCH(QString, window);
        QFETCH(QString, text);
        Program p;
        QWidget* w = OpenWindow(p, window);
        const auto check = [&](const QString& step) {
            for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
                const QString shown = box->text().toLower();
                QVERIFY2(!shown.contains("inf") && !shown.contains("nan"),
                         qPrintable(step + ": " + box->objectName() + " = " + box->text()));
            }
        };
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (!box->isReadOnly()) TypeInto(box, text);
        check("typed");
        for (QRadioButton* option : w->findChildren<QRadioButton*>()) {
            option->click();
            check(option->objectName());
        }
        QVERIFY2(p.dialogs.messages.isEmpty(), qPrintable(p.dialogs.messages.join("; ")));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::MathWindowsTest)
#include "MathWindowsTest.moc"
