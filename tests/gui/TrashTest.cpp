// The user's trash: the freedesktop home trash on a temporary data folder (never the user's), and
// the two trash windows end to end on it.
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include "WindowTestSupport.hpp"
#include "platform/Trash.hpp"

namespace zelkano::gui {
namespace {

QByteArray InfoOf(const QString& dataHome, const QString& name) {
    return FileBytes(dataHome + "/Trash/info/" + name + ".trashinfo");
}

}  // namespace

class TrashTest : public QObject {
    Q_OBJECT

private slots:
    void movesCountsAndEmptiesTheHomeTrash() {
        QTemporaryDir data, work;
        auto trash = platform::HomeTrash(data.path());
        const QString file = work.filePath("宗地 图.dwg");
        WriteBytes(file, QByteArray(1000, 'x'));
        QDir(work.path()).mkpath("项目/子");
        WriteBytes(work.filePath("项目/子/a.txt"), QByteArray(24, 'y'));

        QCOMPARE(trash->MoveToTrash(file), QString());
        QVERIFY(!QFile::exists(file));
        QVERIFY(QFile::exists(data.path() + "/Trash/files/宗地 图.dwg"));
        const QByteArray info = InfoOf(data.path(), "宗地 图.dwg");
        QVERIFY(info.startsWith("[Trash Info]\nPath=" + QUrl::toPercentEncoding(file, "/") + "\nDeletionDate="));
        // A second file of the same name gets an entry of its own; a folder is one object.
        WriteBytes(file, QByteArray(1, 'z'));
        QCOMPARE(trash->MoveToTrash(file), QString());
        QCOMPARE(trash->MoveToTrash(work.filePath("项目")), QString());
        QCOMPARE(QDir(data.path() + "/Trash/info").count(), 3u + 2u);  // with "." and ".."
        const platform::TrashContents contents = trash->Contents();
        QCOMPARE(contents.objects, qint64(3));
        QCOMPARE(contents.bytes, qint64(1000 + 1 + 24));

        // A trashed folder without write permission is emptied too.
        QFile::setPermissions(data.path() + "/Trash/files/项目/子", QFile::ReadOwner | QFile::ExeOwner);
        QCOMPARE(trash->Empty(), QString());
        QCOMPARE(trash->Contents().objects, qint64(0));
        QCOMPARE(QDir(data.path() + "/Trash/info").entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    }

    void refusesWhatCannotGoToTheTrash() {
        QTemporaryDir data;
        auto trash = platform::HomeTrash(data.path());
        QDir(data.path()).mkpath("Trash/files");
        for (const QString& path : {QString(" "), QString("relative.txt"), data.filePath("missing"), data.path(),
                                    data.path() + "/Trash", data.path() + "/Trash/files", data.path() + "/x/.."})
            QVERIFY2(!trash->MoveToTrash(path).isEmpty(), qPrintable(path));
        QVERIFY(QDir(data.path() + "/Trash/files").exists());
    }

    // $XDG_DATA_HOME names the data folder, a relative one is ignored; in Qt's test mode the trash
    // is in Qt's test folder whatever the environment says.
    void theDataHomeFollowsTheEnvironment() {
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", "/tmp/zelkano-data");
        QCOMPARE(platform::DataHome(), QString("/tmp/zelkano-data"));
        qputenv("XDG_DATA_HOME", "relative");
        QCOMPARE(platform::DataHome(), QDir::homePath() + "/.local/share");
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(platform::DataHome().contains(".qttest"));
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_DATA_HOME", saved);
    }

    void windowsMoveShowAndEmpty() {
        Program program;
        QTemporaryDir data;
        auto trash = platform::HomeTrash(data.path());
        platform::SetTrash(trash.get());
        const QString file = program.Path("界址点 成果.txt");
        WriteBytes(file, "1234");

        QWidget* form = program.Open("Form14");
        program.ExpectTexts<QPushButton>(
            form, {{"Command1", "●●●"}, {"cmdDelete", "删除"}, {"cmdExit", "取消"}, {"Command2", "清空回收站"}});
        QCOMPARE(program.Control<QLineEdit>(form, "Text1")->text(), QString(" "));
        program.dialogs.openAnswers << file;
        program.Click(form, "Command1");
        QCOMPARE(program.Control<QLineEdit>(form, "Text1")->text(), file);
        program.Click(form, "cmdDelete");  // asked, and the answer is no
        QVERIFY(QFile::exists(file));
        program.dialogs.askAnswers << true;
        program.Click(form, "cmdDelete");
        QVERIFY(!QFile::exists(file));
        QCOMPARE(program.dialogs.messages.last(), QString("删除成功！ "));

        QWidget* info = program.Open("Form15");
        QCOMPARE(program.Control<QLineEdit>(info, "Text1")->text(), QString("回收站中包含 1个对象"));
        QCOMPARE(program.Control<QLineEdit>(info, "Text2")->text(), QString("回收站已用空间 4个字节"));
        QVERIFY(program.Control<QComboBox>(info, "Drive1")->currentText().contains(data.path()));

        program.dialogs.askAnswers << true;
        QPointer<QWidget> emptying = form;
        program.Click(form, "Command2");
        QCOMPARE(program.dialogs.titles.last(), QString("提示信息"));
        QCOMPARE(program.dialogs.messages.last(), QString("回收站已经清空"));
        QCOMPARE(trash->Contents().objects, qint64(0));
        program.ExpectClosed(emptying);  // emptying ends the program
        platform::SetTrash(nullptr);
    }

    void aRefusedDeletionIsAMessage() {
        Program program;
        QTemporaryDir data;
        auto trash = platform::HomeTrash(data.path());
        platform::SetTrash(trash.get());
        QWidget* form = program.Open("Form14");
        for (const QString& typed : {QString(" "), QString("相对/路径.txt"), program.Path("没有.txt")}) {
            program.Control<QLineEdit>(form, "Text1")->setText(typed);
            program.dialogs.askAnswers << true;
            program.Click(form, "cmdDelete");
            QVERIFY2(!program.dialogs.messages.isEmpty() && !program.dialogs.messages.last().startsWith("删除成功"),
                     qPrintable(typed));
            program.dialogs.askAnswers.clear();
        }
        platform::SetTrash(nullptr);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::TrashTest)
#include "TrashTest.moc"
