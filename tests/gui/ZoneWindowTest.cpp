// "4.4 带号计算" end to end: typed corners, zone width, the analysis shown; boxes that do not hold
// a number are named in a message and nothing is computed.
#include <QLabel>
#include <QRadioButton>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {

class ZoneWindowTest : public QObject {
    Q_OBJECT

    // Text3, Text4, Label11, Text5, Text6, Label12: what the analysis shows.
    static QStringList Shown(Program& program, QWidget* form) {
        return {program.Control<QLineEdit>(form, "Text3")->text(), program.Control<QLineEdit>(form, "Text4")->text(),
                program.Control<QLabel>(form, "Label11")->text(),  program.Control<QLineEdit>(form, "Text5")->text(),
                program.Control<QLineEdit>(form, "Text6")->text(), program.Control<QLabel>(form, "Label12")->text()};
    }
    static void Enter(Program& program, QWidget* form, const QString& left, const QString& right, const char* option) {
        program.Control<QLineEdit>(form, "Text1")->setText(left);
        program.Control<QLineEdit>(form, "Text2")->setText(right);
        program.Control<QRadioButton>(form, option)->setChecked(true);
        program.Control<QPushButton>(form, "Command1")->click();
    }

private slots:
    void analysesBothCorners_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("shown");  // Text3, Text4, Label11, Text5, Text6, Label12
        QTest::newRow("3° corner on a boundary")
            << "Option1"
            << "103.3"
            << "104.3" << QStringList{"34", "102", "34带与35带交界线上！", "35", "105", "中央子午线以西"};
        QTest::newRow("3° both sides of 105")
            << "Option1"
            << "104.3"
            << "105.3" << QStringList{"35", "105", "中央子午线以西", "35", "105", "中央子午线以东"};
        QTest::newRow("6°") << "Option2"
                            << "102"
                            << "104.36"
                            << QStringList{"17", "99", "17带与18带交界线上！", "18", "105", "中央子午线以西"};
        QTest::newRow("on the meridian, blanks around the numbers")
            << "Option1"
            << " 105 "
            << "\t105" << QStringList{"35", "105", "中央子午线上面", "35", "105", "中央子午线上面"};
    }
    void analysesBothCorners() {
        QFETCH(QString, option);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, shown);
        Program program;
        QWidget* form = program.windows->Open("Form10");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QString("Form10"));
        Enter(program, form, left, right, option.toUtf8().constData());
        QCOMPARE(Shown(program, form), shown);
        QVERIFY(program.dialogs.messages.isEmpty());
    }

    // An empty box used to compute zone 0, text as longitude 0: now the box is named and the
    // results stay as they were.
    void namesABoxThatIsNotANumber_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("message");
        const QString leftBox = "“左下角经度”不是数字，请重新输入！", rightBox = "“右下角经度”不是数字，请重新输入！";
        QTest::newRow("empty") << ""
                               << "104.3" << leftBox;
        QTest::newRow("letters") << "103.3"
                                 << "abc" << rightBox;
        QTest::newRow("a number followed by text") << "103.3m"
                                                   << "104.3" << leftBox;
        QTest::newRow("beyond the range of a double") << "103.3"
                                                      << "1e999" << rightBox;
        QTest::newRow("full-width digits") << "１０３"
                                           << "104" << leftBox;
    }
    void namesABoxThatIsNotANumber() {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, message);
        Program program;
        QWidget* form = program.windows->Open("Form10");
        const QStringList before = Shown(program, form);
        Enter(program, form, left, right, "Option1");
        QCOMPARE(program.dialogs.messages, QStringList{message});
        QCOMPARE(Shown(program, form), before);
    }

    void asksForAZoneWidthWhenNoneIsChosen() {
        Program program;
        QWidget* form = program.windows->Open("Form10");
        QVERIFY(!program.Control<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(!program.Control<QRadioButton>(form, "Option2")->isChecked());
        program.Control<QLineEdit>(form, "Text1")->setText("103.3");
        program.Control<QPushButton>(form, "Command1")->click();
        QCOMPARE(program.dialogs.messages, QStringList{"请先选择3度带或6度带！"});
        QCOMPARE(program.Control<QLineEdit>(form, "Text3")->text(), QString());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ZoneWindowTest)
#include "ZoneWindowTest.moc"
