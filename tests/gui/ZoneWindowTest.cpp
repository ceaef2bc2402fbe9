// "4.4 带号计算" end to end: typed corners, zone width, the analysis shown.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "ScriptedDialogs.hpp"
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {

class ZoneWindowTest : public QObject {
    Q_OBJECT

    template <class T>
    static T* Control(QWidget* w, const char* name) {
        return w->findChild<T*>(name);
    }

private slots:
    void analysesBothCorners_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QStringList>("shown");  // Text3, Text4, Label11, Text5, Text6, Label12
        QTest::newRow("3° corner on a boundary") << "Option1" << "103.3" << "104.3"
            << QStringList{"34", "102", "34带与35带交界线上！", "35", "105", "中央子午线以西"};
        QTest::newRow("3° both sides of 105") << "Option1" << "104.3" << "105.3"
            << QStringList{"35", "105", "中央子午线以西", "35", "105", "中央子午线以东"};
        QTest::newRow("6°") << "Option2" << "102" << "104.36"
            << QStringList{"17", "99", "17带与18带交界线上！", "18", "105", "中央子午线以西"};
        QTest::newRow("on the meridian, text reads as 0") << "Option1" << "105" << "abc"
            << QStringList{"35", "105", "中央子午线上面", "0", "0", "中央子午线上面"};
    }
    void analysesBothCorners() {
        QFETCH(QString, option);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QStringList, shown);
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* form = windows.Open("Form10");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QString("Form10"));
        Control<QLineEdit>(form, "Text1")->setText(left);
        Control<QLineEdit>(form, "Text2")->setText(right);
        Control<QRadioButton>(form, option.toUtf8().constData())->setChecked(true);
        Control<QPushButton>(form, "Command1")->click();
        const QStringList actual{Control<QLineEdit>(form, "Text3")->text(), Control<QLineEdit>(form, "Text4")->text(),
                                 Control<QLabel>(form, "Label11")->text(),  Control<QLineEdit>(form, "Text5")->text(),
                                 Control<QLineEdit>(form, "Text6")->text(), Control<QLabel>(form, "Label12")->text()};
        QCOMPARE(actual, shown);
        QVERIFY(dialogs.messages.isEmpty());
        form->close();
    }

    void asksForAZoneWidthWhenNoneIsChosen() {
        ScriptedDialogs dialogs;
        WindowManager windows(AllWindows());
        QWidget* form = windows.Open("Form10");
        QVERIFY(!Control<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(!Control<QRadioButton>(form, "Option2")->isChecked());
        Control<QLineEdit>(form, "Text1")->setText("103.3");
        Control<QPushButton>(form, "Command1")->click();
        QCOMPARE(dialogs.messages, QStringList{"请先选择3度带或6度带！"});
        QCOMPARE(Control<QLineEdit>(form, "Text3")->text(), QString());
        form->close();
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ZoneWindowTest)
#include "ZoneWindowTest.moc"
