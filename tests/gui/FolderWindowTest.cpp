// "7.1 文件夹操作" end to end in a temporary folder, with a trash on a temporary data folder:
// folders made from a list with awkward names, a list with a wrong line refused whole, the parent
// made and deleted, a folder renamed and deleted; every deletion asks and goes to the trash.
#include <QDir>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTreeView>

#include "WindowTestSupport.hpp"
#include "platform/Trash.hpp"

namespace zelkano::gui {

// Qt Test case for the folder window Form13. Each slot builds its own Program, and init and
// cleanup give every slot a fresh trash that the window's deletions are checked against.
class FolderWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data;
    // Owned here so that its Contents() can still be read after a deletion. It is installed
    // globally in init and removed in cleanup.
    std::unique_ptr<platform::Trash> trash;

    // Lists the immediate subfolder names of parent, with hidden ones included and . and .. left
    // out, sorted by name, so a test can compare the whole set in one QCOMPARE.
    static QStringList Folders(const QString& parent) {
        return QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    // Drives batch creation the way a user would. It writes the list bytes to a file, queues that
    // file as the answer of the next open dialog, clicks 选择文本 (Command3), fills the parent box,
    // then clicks 批量创建 (Command4). The answer has to be queued before the first click, because
    // that click is what asks for a file.
    void CreateFrom(Program& program, QWidget* form, const QByteArray& list, const QString& parent) {
        WriteBytes(program.Path("清单.txt"), list);
        program.dialogs.openAnswers << program.Path("清单.txt");
        program.Click(form, "Command3");
        program.Control<QLineEdit>(form, "Text3")->setText(parent);
        program.Click(form, "Command4");
    }

private slots:
    void init() {
        // A new temporary folder for every test slot, so trash contents never carry over from one
        // slot to the next.
        data = std::make_unique<QTemporaryDir>();
        trash = platform::HomeTrash(data->path());
        platform::SetTrash(trash.get());
    }
    // Uninstalls the trash before the next init replaces the unique_ptr, so the global setting
    // never points at a destroyed object.
    void cleanup() { platform::SetTrash(nullptr); }

    void showsItsControls() {
        Program program;
        QWidget* form = program.Open("Form13");
        QCOMPARE(form->windowTitle(), QString("7.1 文件夹操作"));
        program.ExpectTexts<QGroupBox>(form,
                                       {{"Frame1", "文件夹删除/重命名"}, {"Frame2", "根据文本清单批量创建文件夹"}});
        program.ExpectTexts<QPushButton>(form, {{"Command1", "删除"},
                                                {"Command2", "重命名"},
                                                {"Command3", "选择文本"},
                                                {"Command4", "批量创建"},
                                                {"Command5", "删除上层文件夹"},
                                                {"Command6", "创建上层文件夹"}});
        // Text1 and Text2 start as a single space, not empty. The parent box defaults to a folder
        // under the home directory.
        program.ExpectTexts<QLineEdit>(form,
                                       {{"Text1", " "}, {"Text2", " "}, {"Text3", QDir::homePath() + "/QX创建文件夹"}});
    }

    void createsTheFoldersOfAList() {
        Program program;
        QWidget* form = program.Open("Form13");
        const QString parent = program.Path("项目 一/二组");
        // mkpath makes the nested parent, which contains a space, together with a child 已有, so
        // that one line of the list already exists.
        QDir().mkpath(parent + "/已有");
        // Code page 936: " 宗地 001 ", "", "Case", "case", "已有", "J1..J2", "宗地 001".
        CreateFrom(
            program, form,
            " \xd7\xda\xb5\xd8 001 \r\n\r\nCase\r\ncase\r\n\xd2\xd1\xd3\xd0\r\nJ1..J2\r\n\xd7\xda\xb5\xd8 001\r\n",
            parent);
        QTRY_VERIFY(!program.dialogs.messages.isEmpty());
        // Traced over the seven lines named above: the padded name is trimmed and created, the
        // empty line is skipped, and Case and case are both created. 已有 already exists and the
        // last line repeats the trimmed name, so 4 folders are made.
        QCOMPARE(program.dialogs.messages.first(), QString("创建文件夹完毕！共创建文件夹 4 个，请检查！"));
        // Case and case become two separate folders, and the trimmed name appears only once.
        QCOMPARE(Folders(parent), (QStringList{"Case", "J1..J2", "case", "宗地 001", "已有"}));
        QCOMPARE(program.dialogs.messages.size(), 3);  // the existing folder and the repeated line
    }

    // Every row has a valid first line "a" followed by a wrong second line, so a refusal of the
    // whole list must leave even "a" uncreated.
    void refusesAListWithAWrongLineWhole_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("..") << QByteArray("a\r\n..\r\n");
        QTest::newRow("a path") << QByteArray("a\r\nb/c\r\n");
        QTest::newRow("absolute") << QByteArray("a\r\n/etc\r\n");
        QTest::newRow("climbing out") << QByteArray("a\r\n../x\r\n");
        QTest::newRow("Windows path") << QByteArray("a\r\nc:\\x\r\n");
    }
    void refusesAListWithAWrongLineWhole() {
        QFETCH(QByteArray, list);
        Program program;
        QWidget* form = program.Open("Form13");
        CreateFrom(program, form, list, program.Path("上层"));
        QTRY_VERIFY(!program.dialogs.messages.isEmpty());
        QVERIFY2(program.dialogs.messages.first().contains("第 2 行"), qPrintable(program.dialogs.messages.first()));
        // Refused whole: not even the parent folder is made, so nothing was created before the
        // check failed.
        QVERIFY(!QFileInfo::exists(program.Path("上层")));
        // For the "climbing out" row, ../x under the parent would resolve to program.Path("x"), so
        // its absence shows that nothing escaped the parent.
        QVERIFY(!QFileInfo::exists(program.Path("x")));
    }

    void makesAndDeletesTheParent() {
        Program program;
        QWidget* form = program.Open("Form13");
        program.Control<QLineEdit>(form, "Text3")->setText(program.Path("上层 文件夹"));
        // The first click makes the folder and the second finds it already there, which gives the
        // two messages compared below.
        program.Click(form, "Command6");
        program.Click(form, "Command6");
        QCOMPARE(program.dialogs.messages, (QStringList{"文件夹创建成功！", "该文件夹已存在！"}));
        program.Click(form, "Command5");  // asked, and the answer is no
        QVERIFY(QFileInfo(program.Path("上层 文件夹")).isDir());
        // Two yes answers are queued for this deletion. The folder then lands in the trash as a
        // single object.
        program.dialogs.askAnswers << true << true;
        program.Click(form, "Command5");
        QVERIFY(!QFileInfo::exists(program.Path("上层 文件夹")));
        QCOMPARE(trash->Contents().objects, qint64(1));
        QCOMPARE(program.dialogs.titles.last(), QString("提示信息！"));
        // The third click finds the folder gone and reports that instead of asking.
        program.Click(form, "Command5");
        QCOMPARE(program.dialogs.messages.last(), QString("该文件夹不存在！"));
        // A relative parent would land wherever the program runs: refused.
        program.Control<QLineEdit>(form, "Text3")->setText("相对");
        program.Click(form, "Command6");
        // Checked against the current working directory, which is where a relative path would
        // resolve.
        QVERIFY(!QFileInfo::exists("相对"));
    }

    // Selecting a folder in the Dir1 tree must fill Text1 with its path and list its files in
    // File1.
    void theTreeShowsTheChosenFolderAndItsFiles() {
        Program program;
        QWidget* form = program.Open("Form13");
        QDir().mkpath(program.Path("图幅 1/子"));
        WriteBytes(program.Path("图幅 1/a.dat"), "1");
        WriteBytes(program.Path("图幅 1/.b.txt"), "2");
        auto* tree = program.Control<QTreeView>(form, "Dir1");
        auto* folders = qobject_cast<QFileSystemModel*>(tree->model());
        QVERIFY(folders);
        tree->setCurrentIndex(folders->index(program.Path("图幅 1")));
        QCOMPARE(program.Control<QLineEdit>(form, "Text1")->text(), program.Path("图幅 1"));
        auto* files = program.Control<QListWidget>(form, "File1");
        // Only the two files are listed. The subfolder 子 is left out, and the hidden .b.txt is
        // included.
        QCOMPARE(files->count(), 2);
        // The dot-prefixed name sorts first.
        QCOMPARE(files->item(0)->text(), QString(".b.txt"));
        QCOMPARE(files->item(1)->text(), QString("a.dat"));
    }

    void renamesAndDeletesTheChosenFolder() {
        Program program;
        QWidget* form = program.Open("Form13");
        QDir().mkpath(program.Path("data/old"));
        QDir().mkpath(program.Path("data/taken"));
        auto* path = program.Control<QLineEdit>(form, "Text1");
        auto* name = program.Control<QLineEdit>(form, "Text2");
        path->setText(program.Path("data/old"));
        // Each bad name is tried with a yes answer queued: a parent step, a climb out, a path, a
        // blank name, and a name already used by a sibling. The queue is cleared afterwards so an
        // unused answer cannot reach the next attempt, and the folder must survive every try.
        for (const QString& bad : {QString(".."), QString("../x"), QString("a/b"), QString(" "), QString("taken")}) {
            name->setText(bad);
            program.dialogs.askAnswers << true;
            program.Click(form, "Command2");
            program.dialogs.askAnswers.clear();
            QVERIFY2(QFileInfo(program.Path("data/old")).isDir(), qPrintable(bad));
        }
        name->setText("新 名");
        program.dialogs.askAnswers << true;
        program.Click(form, "Command2");
        QCOMPARE(program.dialogs.messages.last(), QString("文件夹命名成功完成!"));
        QVERIFY(QFileInfo(program.Path("data/新 名")).isDir());
        // After a rename the path box follows the folder to its new name, which is what the
        // deletion below acts on.
        QCOMPARE(path->text(), program.Path("data/新 名"));

        program.Click(form, "Command1");  // asked, and the answer is no
        QVERIFY(QFileInfo(program.Path("data/新 名")).isDir());
        program.dialogs.askAnswers << true;
        program.Click(form, "Command1");
        QCOMPARE(program.dialogs.messages.last(), QString("文件夹已经被成功删除!"));
        QVERIFY(!QFileInfo::exists(program.Path("data/新 名")));
        // The trash holds exactly the one deleted folder.
        QCOMPARE(trash->Contents().objects, qint64(1));
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::FolderWindowTest)
#include "FolderWindowTest.moc"
