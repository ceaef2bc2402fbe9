// "6.4 文件改名" end to end in a temporary folder: the controls and previews, a batch shown before it
// is carried out and recorded for undoing, a batch refused as a whole, the extension filter.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include "WindowTestSupport.hpp"

namespace zelkano::gui {
namespace {

QStringList Listed(QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
    return names;
}

void Select(QListWidget* list, const QStringList& names) {
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (names.contains(list->item(i)->text())) list->item(i)->setSelected(true);
}

}  // namespace

class RenameWindowTest : public QObject {
    Q_OBJECT

    // Opens the window on a folder of the program holding these files.
    QWidget* OpenOn(Program& program, const QStringList& files) {
        QDir().mkpath(program.Path("files"));
        for (const QString& name : files) WriteBytes(program.Path("files/" + name), name.toUtf8());
        QWidget* form = program.Open("Form7");
        TypeInto(program.Control<QLineEdit>(form, "txtPath"), program.Path("files"));
        program.Click(form, "cmdGoPath");
        return form;
    }

private slots:
    void init() { qputenv("XDG_STATE_HOME", QByteArray()); }

    void showsItsControlsAndPreviews() {
        Program program;
        QWidget* form = program.Open("Form7");
        QCOMPARE(form->windowTitle(), QString("6.4 文件改名"));
        program.ExpectTexts<QLabel>(form, {{"lblS1", "Exa mpL e.exE"},
                                           {"lblT1", "Example.exe"},
                                           {"lblSource_0", "example.gif"},
                                           {"lblSource_1", "model.gif"},
                                           {"lblTarget_0", "1.gif"},
                                           {"lblTarget_1", "2.gif"}});
        program.ExpectTexts<QLineEdit>(form, {{"txtStep", "1"}, {"Text1", ""}});
        QVERIFY(program.Control<QRadioButton>(form, "Option1_2")->isChecked());
        QVERIFY(program.Control<QRadioButton>(form, "Option3_0")->isChecked());
        QCOMPARE(program.Control<QComboBox>(form, "Combo1")->currentText(), QString("所有文件(*.*)"));

        program.Control<QRadioButton>(form, "Option1_0")->click();
        program.Control<QRadioButton>(form, "Option2_1")->click();
        QCOMPARE(program.Control<QLabel>(form, "lblT1")->text(), QString("EXA_MPL_E.EXE"));
        TypeInto(program.Control<QLineEdit>(form, "Text1"), "photo");
        TypeInto(program.Control<QLineEdit>(form, "txtStep"), "5");
        program.Control<QRadioButton>(form, "Option3_3")->click();
        QCOMPARE(program.Control<QLabel>(form, "lblTarget_0")->text(), QString("examplephoto5.gif"));
        QCOMPARE(program.Control<QLabel>(form, "lblTarget_1")->text(), QString("modelphoto10.gif"));
        TypeInto(program.Control<QLineEdit>(form, "txtStep"), "x");
        QVERIFY(program.Control<QLabel>(form, "lblTarget_0")->text().isEmpty());
    }

    void renamesTheSelectionAfterShowingItAndKeepsARecord() {
        Program program;
        qputenv("XDG_STATE_HOME", program.Path("state").toUtf8());
        QWidget* form = OpenOn(program, {"x.jpg", "y.jpg", "z.jpg", "中 文.txt"});
        auto* files = program.Control<QListWidget>(form, "File1");
        QCOMPARE(Listed(files), (QStringList{"x.jpg", "y.jpg", "z.jpg", "中 文.txt"}));

        TypeInto(program.Control<QLineEdit>(form, "Text1"), "photo");
        TypeInto(program.Control<QLineEdit>(form, "txtStep"), "5");
        program.Control<QRadioButton>(form, "Option3_3")->click();
        Select(files, {"x.jpg", "y.jpg", "z.jpg"});
        program.dialogs.askAnswers << false;  // first declined: nothing happens
        program.Click(form, "Command2");
        QCOMPARE(Listed(files), (QStringList{"x.jpg", "y.jpg", "z.jpg", "中 文.txt"}));
        QVERIFY(program.dialogs.questions.value(0).contains("x.jpg → xphoto5.jpg\ny.jpg → yphoto10.jpg"));

        Select(files, {"x.jpg", "y.jpg", "z.jpg"});
        program.dialogs.askAnswers << true;
        program.Click(form, "Command2");
        QCOMPARE(Listed(files), (QStringList{"xphoto5.jpg", "yphoto10.jpg", "zphoto15.jpg", "中 文.txt"}));
        QCOMPARE(FileBytes(program.Path("files/yphoto10.jpg")), QByteArray("y.jpg"));
        QCOMPARE(program.dialogs.messages.last(), QString("改名完毕！共改名 3 个文件。"));
        QVERIFY(FileBytes(program.Path("state/zelkano/rename-undo.txt")).contains("yphoto10.jpg\t"));

        // The Chinese name with a space: upper case of the stem only, the space deleted.
        program.Control<QRadioButton>(form, "Option1_0")->click();
        program.Control<QCheckBox>(form, "Check2_1")->setChecked(false);
        Select(files, {"中 文.txt"});
        program.dialogs.askAnswers << true;
        program.Click(form, "Command1");
        QVERIFY(Listed(files).contains("中文.txt"));
    }

    void refusesABatchThatWouldMergeTwoFiles() {
        Program program;
        qputenv("XDG_STATE_HOME", program.Path("state").toUtf8());
        QWidget* form = OpenOn(program, {"Report.TXT", "report.txt", "a.txt"});
        auto* files = program.Control<QListWidget>(form, "File1");
        program.Control<QRadioButton>(form, "Option1_0")->click();
        program.Click(form, "cmdSelect_0");
        program.Click(form, "Command1");
        QVERIFY(program.dialogs.questions.isEmpty());
        QVERIFY2(program.dialogs.messages.value(0).contains("改名后同为"),
                 qPrintable(program.dialogs.messages.value(0)));
        QCOMPARE(Listed(files), (QStringList{"Report.TXT", "a.txt", "report.txt"}));
        QVERIFY(!QFile::exists(program.Path("state/zelkano/rename-undo.txt")));

        // Removing the whole name would leave the file without one.
        TypeInto(program.Control<QLineEdit>(form, "txtRemoveStr"), "a.txt");
        Select(files, {"a.txt"});
        program.Click(form, "cmdRemoveStr");
        QVERIFY(program.dialogs.messages.last().contains("为空"));
        QVERIFY(QFile::exists(program.Path("files/a.txt")));
    }

    void filtersByExtensionAndSelects() {
        Program program;
        QWidget* form = OpenOn(program, {"a.jpg", "b.JPG", "c.txt", ".hidden.jpg"});
        auto* files = program.Control<QListWidget>(form, "File1");
        auto* combo = program.Control<QComboBox>(form, "Combo1");
        combo->setCurrentIndex(combo->findText("JPG图片(*.jpg)"));
        emit combo->activated(combo->currentIndex());
        QCOMPARE(Listed(files), (QStringList{"a.jpg", "b.JPG"}));
        program.Control<QCheckBox>(form, "Check1_2")->setChecked(true);
        QCOMPARE(Listed(files), (QStringList{".hidden.jpg", "a.jpg", "b.JPG"}));
        Select(files, {"a.jpg"});
        program.Click(form, "cmdSelect_2");
        QCOMPARE(files->selectedItems().size(), 2);
        program.Click(form, "cmdSelect_1");
        QCOMPARE(files->selectedItems().size(), 0);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::RenameWindowTest)
#include "RenameWindowTest.moc"
