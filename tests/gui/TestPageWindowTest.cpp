// "8.1 测试页" end to end: the buttons as designed, the table conversions writing the bytes of
// their commands' golden cases, the shared open dialog of the two table buttons, the workbook and
// the usage text handed to the desktop (a fake opener here), the document line.
#include <QPushButton>
#include <QtTest>

#include "WindowTestSupport.hpp"
#include "platform/DesktopOpener.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {

// Records each path that would be handed to the desktop and reports success, so nothing is
// actually opened.
class FakeOpener : public platform::DesktopOpener {
public:
    bool Open(const QString& file) override {
        opened << file;
        return true;
    }
    QStringList opened;
};

class TestPageWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program;
    // Points into the Program held above, and is reset with it in each init.
    ScriptedDialogs* dialogs = nullptr;
    // QPointer, so the checks after the windows close see null instead of a dangling pointer.
    QPointer<MainWindow> main;
    QPointer<QWidget> form;
    FakeOpener opener;

    // Golden case files are under the drawing commands' test data.
    static QString Case(const QString& relative) { return Golden("cli/drawing/" + relative); }
    void Click(const char* button) { program->Control<QPushButton>(form, button)->click(); }

private slots:
    void init() {
        program = std::make_unique<Program>();
        dialogs = &program->dialogs;
        main = program->main;
        // Files the window writes without asking, such as the document and the workbook, go under
        // the test's own "out" folder.
        platform::SetOutputFolder(program->Path("out"));
        opener.opened.clear();
        // The list is cleared before the opener is installed, so each test sees only the paths it
        // opened itself.
        platform::SetDesktopOpener(&opener);
        form = program->windows->Open("Form4");
        QVERIFY(form);
    }
    void cleanup() {
        // The program and its windows are destroyed while the fake opener is still installed; only
        // then is the hook cleared.
        program.reset();
        platform::SetDesktopOpener(nullptr);
    }

    void showsTheDesignedButtons() {
        QCOMPARE(form->windowTitle(), QString("8.1 测试页"));
        const std::pair<const char*, const char*> buttons[] = {{"Command1", "选择界址点成果表"},
                                                               {"Command2", "提取坐标"},
                                                               {"Command3", "写入电子文档"},
                                                               {"Command4", "退出所有"},
                                                               {"Command5", "090617使用说明"},
                                                               {"Command6", "建立EXCEL文件"},
                                                               {"Command7", "转换"},
                                                               {"Command8", "选择断面数据"},
                                                               {"Command9", "打开承包地"},
                                                               {"Command10", "转换承包地"}};
        for (const auto& [name, caption] : buttons)
            QCOMPARE(program->Control<QPushButton>(form, name)->text(), QString(caption));
    }

    void tablesConvertAndTheWindowStays() {
        // Scripted answers are consumed in order, so each is queued before the click that opens
        // its dialog.
        dialogs->openAnswers << Case("boundary-table/side-rows/in/界址点成果表.csv");
        Click("Command1");
        dialogs->saveAnswers << program->Path("界址点.dat");
        Click("Command2");
        // One filter is recorded for each dialog shown, in order; a filter lists description and
        // pattern pairs separated by "|".
        QCOMPARE(dialogs->filters,
                 (QStringList{"CASS界址点成果表（*.csv）|*.csv",
                              "界址点展点文件（*.dat）|*.dat|界址点坐标表（*.csv）|*.csv|界址点成果（*.txt）|*.txt"}));
        QCOMPARE(FileBytes(program->Path("界址点.dat")),
                 FileBytes(Case("boundary-table/side-rows/expected/界址点.dat")));
        dialogs->openAnswers << Case("testpage-contract/fields-1-2-13/in/承包地.txt");
        Click("Command9");
        dialogs->saveAnswers << program->Path("承包地结果.txt");
        Click("Command10");
        QCOMPARE(FileBytes(program->Path("承包地结果.txt")),
                 FileBytes(Case("testpage-contract/fields-1-2-13/expected/结果.txt")));
        // Both conversions report success, in the order the runs happened, and nothing else is
        // shown.
        QCOMPARE(dialogs->messages, (QStringList{"提取完毕！请检查！", "完毕！"}));
        QVERIFY(form->isVisible() && main->isVisible());
    }

    // The two table buttons share one open dialog: a file chosen with "选择断面数据" is what
    // "提取坐标" reads next (here refused, as it is no boundary point table), and "转换" too.
    void theTableButtonsShareTheirFile() {
        dialogs->openAnswers << Case("testpage-sections/three-lines-a-record/in/断面.txt");
        Click("Command8");
        QCOMPARE(dialogs->filters.last(), QString("断面数据（*.TXT）|*.TXT"));
        // Two save answers, queued in the order the two runs below ask for them.
        dialogs->saveAnswers << program->Path("界址点.dat") << program->Path("断面结果.txt");
        Click("Command2");
        QVERIFY2(dialogs->messages.last().contains("第 1 行"), qPrintable(dialogs->messages.last()));
        // The refused run leaves no boundary point file behind.
        QVERIFY(!QFile::exists(program->Path("界址点.dat")));
        Click("Command7");
        QCOMPARE(dialogs->messages.last(), QString("转换完成！"));
        QCOMPARE(FileBytes(program->Path("断面结果.txt")),
                 FileBytes(Case("testpage-sections/three-lines-a-record/expected/结果.txt")));
    }

    void documentLineGoesToTheOutputFolderSilently() {
        Click("Command3");
        // Command3 writes into the output folder set in init without asking for a path.
        QCOMPARE(FileBytes(program->Path("out/QX生成电子文档.doc")),
                 FileBytes(Case("testpage-doc/into-out-dir/expected/文档/QX生成电子文档.doc")));
        QVERIFY(dialogs->messages.isEmpty());
    }

    void usageTextIsOpenedOrMissing() {
        const QString previous = QDir::currentPath();
        // The usage text is looked up relative to the current directory, so that directory is
        // pointed at the test's folder.
        QVERIFY(QDir::setCurrent(program->folder.path()));
        Click("Command5");
        // The first click finds no file: a message, and no path handed to the opener.
        QCOMPARE(dialogs->messages, QStringList{"找不到使用说明文件“使用说明.txt”！"});
        WriteBytes(program->Path("使用说明.txt"), "usage");
        Click("Command5");
        // The previous directory is restored before the checks, so a failing check cannot leave it
        // changed for later tests.
        QDir::setCurrent(previous);
        QCOMPARE(opener.opened, QStringList{program->Path("使用说明.txt")});
        QVERIFY(form->isVisible());
    }

    void workbookIsWrittenOpenedAndTheWindowsClose() {
        Click("Command6");
        const QString book = program->Path("out/工作簿1.xlsx");
        // An xlsx file is a zip package, and every zip file starts with "PK".
        QVERIFY(FileBytes(book).startsWith("PK"));  // a zip package, read by its cells in the core tests
        QCOMPARE(opener.opened, QStringList{book});
        QVERIFY(dialogs->messages.isEmpty());
        // Closing may happen after the click returns, so QTRY polls; a deleted window also counts
        // as closed.
        QTRY_VERIFY(!form || !form->isVisible());
        QTRY_VERIFY(!main || !main->isVisible());
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::TestPageWindowTest)
#include "TestPageWindowTest.moc"
