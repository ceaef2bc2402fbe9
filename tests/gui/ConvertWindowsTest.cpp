// The converter windows end to end: the controls and their defaults, the dialogs with their
// filters, the files written, the closing messages and what happens to the program afterwards.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include "CloseAllWindows.hpp"
#include "ScriptedDialogs.hpp"
#include "gui/shell/WindowManager.hpp"

namespace zelkano::gui {

class ConvertWindowsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScriptedDialogs> dialogs;
    std::unique_ptr<WindowManager> windows;
    QPointer<QWidget> main;
    std::unique_ptr<QTemporaryDir> folder;

    static QString Data(const QString& name) { return QString(ZELKANO_TEST_DATA) + "/convert/" + name; }
    QString Out(const QString& name) const { return folder->filePath(name); }
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    template <class T>
    static T* Control(QWidget* w, const char* name) {
        T* control = w->findChild<T*>(name);
        if (!control) qWarning("no control %s", name);
        return control;
    }
    static void Click(QWidget* w, const char* name) { Control<QPushButton>(w, name)->click(); }

private slots:
    void init() {
        dialogs = std::make_unique<ScriptedDialogs>();
        windows = std::make_unique<WindowManager>(AllWindows());
        main = new QWidget;
        main->setAttribute(Qt::WA_DeleteOnClose);
        windows->SetMainWindow(main);
        main->show();
        folder = std::make_unique<QTemporaryDir>();
    }
    void cleanup() {
        CloseAllWindows();
        windows.reset();
        dialogs.reset();
    }

    // The save dialog proposes the input's name with the output's extension and starts beside the
    // input; a name typed without an extension gets it; the window, opened again, starts its
    // dialogs in the folders it used last.
    void fileDialogsProposeTheInputsNameAndRememberTheirFolders() {
        QVERIFY(QDir().mkpath(Out("卡1")) && QDir().mkpath(Out("成果")));
        QVERIFY(QFile::copy(Data("gsi/coded.gsi"), Out("卡1/测区一 第1天.GSI")));
        QPointer<QWidget> form = windows->Open("GSI16转DAT");
        dialogs->openAnswers << Out("卡1/测区一 第1天.GSI");
        dialogs->saveAnswers << Out("成果/第1天");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->defaultNames, QStringList{"测区一 第1天.DAT"});
        QCOMPARE(dialogs->startFolders.last(), Out("卡1"));
        QCOMPARE(Bytes(Out("成果/第1天.DAT")), Bytes(Data("gsi/coded.dat")));

        form->close();
        QTRY_VERIFY(!form);
        form = windows->Open("GSI16转DAT");
        dialogs->startFolders.clear();
        dialogs->openAnswers << Out("卡1/测区一 第1天.GSI");
        Click(form, "Command1");
        Click(form, "Command2");  // cancelled
        QCOMPARE(dialogs->startFolders, (QStringList{Out("卡1"), Out("成果")}));
        QCOMPARE(Control<QLineEdit>(form, "inputFile")->text(), QDir::toNativeSeparators(Out("卡1/测区一 第1天.GSI")));
    }

    // A file dropped from the file manager is shown and taken as the next input without asking,
    // when it fits the tool's filter (in any case); one that does not fit opens the dialog in its
    // folder. A calculator window, which reads no file, takes no drop.
    void aDroppedFileIsTheNextInput() {
        QVERIFY(QFile::copy(Data("gsi/coded.gsi"), Out("第2天.gsi")));
        QVERIFY(QFile::copy(Data("gsi/coded.gsi"), Out("笔记.txt")));
        const auto drop = [](QWidget* form, const QString& file) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form, &enter);
            if (!enter.isAccepted()) return false;
            QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(form, &dropped);
            return dropped.isAccepted();
        };
        QPointer<QWidget> form = windows->Open("GSI16转DAT");
        QVERIFY(drop(form, Out("第2天.gsi")));
        QVERIFY(Control<QLineEdit>(form, "inputFile")->text().endsWith("第2天.gsi"));
        dialogs->saveAnswers << Out("第2天.DAT");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->filters, QStringList{"南方DAT文件(*.DAT)|*.DAT"});  // no open dialog
        QCOMPARE(Bytes(Out("第2天.DAT")), Bytes(Data("gsi/coded.dat")));

        QVERIFY(drop(form, Out("笔记.txt")));
        dialogs->startFolders.clear();
        Click(form, "Command1");  // cancelled
        QCOMPARE(dialogs->startFolders, QStringList{folder->path()});

        QVERIFY(!drop(windows->Open("Form2"), Out("第2天.gsi")));
    }

    void gsiWindowConvertsCodedAndUncodedExports() {
        QPointer<QWidget> form = windows->Open("GSI16转DAT");
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QString("1.1 GSI16->DAT"));
        QCOMPARE(Control<QGroupBox>(form, "Frame1")->title(), QString("MASK2格式转DAT"));
        QVERIFY(Control<QRadioButton>(form, "Option2")->isChecked());
        QVERIFY(Control<QCheckBox>(form, "Check1")->isChecked());
        QVERIFY(!Control<QPushButton>(form, "Command7")->isEnabled());

        dialogs->openAnswers << Data("gsi/coded.gsi");
        dialogs->saveAnswers << Out("coded.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->filters, (QStringList{"徕卡GSI文件(*.GSI)|*.GSI", "南方DAT文件(*.DAT)|*.DAT"}));
        QCOMPARE(dialogs->messages,
                 QStringList{"***警告：存在三维坐标为零的点！***\r\n格式转换完毕！共有原始点6个，转换有效点5个，"
                             "请检查转换后的DAT数据文件的正确性！"});
        QCOMPARE(Bytes(Out("coded.dat")), Bytes(Data("gsi/coded.dat")));

        // "无编码" clears the zero-point box, as the uncoded conversion keeps every line.
        Control<QRadioButton>(form, "Option1")->setChecked(true);
        QVERIFY(!Control<QCheckBox>(form, "Check1")->isChecked());
        dialogs->openAnswers << Data("gsi/uncoded.gsi");
        dialogs->saveAnswers << Out("uncoded.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(Bytes(Out("uncoded.dat")), Bytes(Data("gsi/uncoded.dat")));
        QVERIFY(form->isVisible());
    }

    void gsiWindowRefusesAFileWithoutCoordinatesAndWritesNothing() {
        QPointer<QWidget> form = windows->Open("GSI16转DAT");
        dialogs->openAnswers << Data("gsi/raw-observations.gsi");
        dialogs->saveAnswers << Out("out.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages.size(), 1);
        QVERIFY2(dialogs->messages[0].contains("没有找到坐标数据块"), qPrintable(dialogs->messages[0]));
        QVERIFY(!QFile::exists(Out("out.dat")));
        QVERIFY(form->isVisible());
    }

    void topconWindowConvertsAndEndsTheProgram() {
        QPointer<QWidget> form = windows->Open("Form18");
        QCOMPARE(form->windowTitle(), QString("1.2 拓普康->DAT"));
        QVERIFY(Control<QRadioButton>(form, "Option1")->isChecked());
        QVERIFY(Control<QRadioButton>(form, "Option3")->isChecked());
        Control<QRadioButton>(form, "Option2")->setChecked(true);
        Control<QRadioButton>(form, "Option4")->setChecked(true);
        dialogs->openAnswers << Data("topcon/download.txt");
        dialogs->saveAnswers << Out("out.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->filters,
                 (QStringList{"拓普康下载文件(*.txt)|*.txt|所有文件(*.*)|*.*", "CASS展点文件(*.dat)|*.dat"}));
        // The closing message, then the warning about the observed points without coordinates.
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(dialogs->messages[0], QString("转换完毕！共转换点4个，请检查转换数据是否正确！"));
        QVERIFY2(dialogs->messages[1].contains("碎部点"), qPrintable(dialogs->messages[1]));
        QCOMPARE(Bytes(Out("out.dat")), Bytes(Data("topcon/download-numbered.dat")));
        QVERIFY(form.isNull() || !form->isVisible());
        QVERIFY(main.isNull() || !main->isVisible());
    }

    void topconWindowStaysOpenWhenTheInputIsRefused() {
        QPointer<QWidget> form = windows->Open("Form18");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages, QStringList{"请先点“选择文件”选择要转换的文件！"});
        QFile in(Out("bad.txt"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("DX      1,\r\nXYZ     1,2\r\n");
        in.close();
        dialogs->openAnswers << Out("bad.txt");
        dialogs->saveAnswers << Out("out.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages.size(), 2);
        QVERIFY2(dialogs->messages[1].contains("第 2 行"), qPrintable(dialogs->messages[1]));
        QVERIFY(!QFile::exists(Out("out.dat")));
        QVERIFY(form->isVisible());
    }

    void southWindowNts960ConvertsAndEndsTheProgram() {
        QPointer<QWidget> form = windows->Open("Form17");
        QCOMPARE(form->windowTitle(), QString("1.3 南方->DAT"));
        QVERIFY(Control<QLabel>(form, "Label1")->text().startsWith("格式：  点号1,东坐标(Y),北坐标(X),高程(H),编码,"));
        QFile in(Out("nts.txt"));
        QVERIFY(in.open(QIODevice::WriteOnly));
        in.write("12,250741.458,239194.660,453.214,DX,\r\n");
        in.close();
        dialogs->openAnswers << Out("nts.txt");
        dialogs->saveAnswers << Out("out.dat");
        Click(form, "Command1");
        Click(form, "Command2");
        QCOMPARE(dialogs->messages, QStringList{"转换完毕！共转换点1个，请检查转换数据是否正确！"});
        QCOMPARE(Bytes(Out("out.dat")), QByteArray("12,DX,250741.458,239194.660,453.214\r\n"));
        QVERIFY(form.isNull() || !form->isVisible());
    }

    void southWindowTidiesThenConvertsNts305b() {
        QPointer<QWidget> form = windows->Open("Form17");
        dialogs->openAnswers << Data("nts305b/raw.NTS");
        dialogs->saveAnswers << Out("tidied.txt");
        Click(form, "Command3");
        Click(form, "Command4");
        QCOMPARE(dialogs->messages, QStringList{"转换完毕！"});
        QCOMPARE(Bytes(Out("tidied.txt")), Bytes(Data("nts305b/tidied.txt")));
        QVERIFY(form->isVisible());

        dialogs->openAnswers << Out("tidied.txt");
        dialogs->saveAnswers << Out("out.dat");
        Click(form, "Command5");
        QCOMPARE(dialogs->messages.last(), QString("DAT文件已生成！"));
        QCOMPARE(Bytes(Out("out.dat")), Bytes(Data("nts305b/tidied.dat")));
        QCOMPARE(dialogs->filters.mid(2),
                 (QStringList{"NTS转出文件(*.txt)|*.txt|所有文件(*.*)|*.*", "CASS展点文件(*.dat)|*.dat"}));
        QVERIFY(form.isNull() || !form->isVisible());
        QVERIFY(main.isNull() || !main->isVisible());
    }

    void southWindowExchangesPaFiles() {
        QPointer<QWidget> form = windows->Open("Form17");
        QVERIFY(Control<QRadioButton>(form, "Option6")->isChecked());
        Control<QLineEdit>(form, "Text1")->setText("38");
        dialogs->openAnswers << Data("pa/result.txt");
        dialogs->saveAnswers << Out("pa.dat");
        Click(form, "Command6");
        Click(form, "Command7");
        QCOMPARE(dialogs->messages, QStringList{"转换完毕！共转换坐标点 3 个，请检查！"});
        QCOMPARE(Bytes(Out("pa.dat")), Bytes(Data("pa/result-zone38.dat")));

        // DAT to PA: no choice made yet, so the window asks; then two runs append two blocks.
        dialogs->openAnswers << Data("pa/points.dat");
        Click(form, "Command8");
        Click(form, "Command9");
        QCOMPARE(dialogs->messages.last(), QString("请先选择Y坐标选项！"));
        Control<QRadioButton>(form, "Option9")->setChecked(true);
        Control<QRadioButton>(form, "Option10")->setChecked(true);
        dialogs->saveAnswers << Out("pa.txt") << Out("pa.txt");
        Click(form, "Command9");
        Click(form, "Command9");
        QCOMPARE(dialogs->messages.last(), QString("转换完毕！共转换坐标点 3 个，请检查！"));
        QCOMPARE(Bytes(Out("pa.txt")), Bytes(Data("pa/points-strip-zone.txt")).repeated(2));
        QVERIFY(form->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ConvertWindowsTest)
#include "ConvertWindowsTest.moc"
