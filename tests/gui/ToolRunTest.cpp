// The run step of the tool windows: the outputs of a run are committed together or not at all,
// never over an input, a cancelled run writes nothing and shows no error, the progress of the
// core's loops reaches the dialog. First through a bare window, then through the real windows.
#include <QDir>
#include <QProgressBar>
#include <QProgressDialog>

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

#include "WindowTestSupport.hpp"
#include "core/common/InputError.hpp"
#include "core/common/Progress.hpp"
#include "gui/shell/ToolWindow.hpp"
#include "platform/Settings.hpp"

namespace zelkano::gui {
namespace {

namespace fs = std::filesystem;

// A window whose only button runs the work it is given, as a tool window's button does.
class ProbeTool : public ToolWindow {
public:
    explicit ProbeTool(WindowManager& windows) : ToolWindow(windows), button(new QPushButton("运行", this)) {
        resize(200, 100);
        FinishSetup();
        OnClicked(button, [this] { Run(); });
    }
    std::vector<fs::path> inputs;
    std::function<ToolResult(OutputSet&)> work;
    QPushButton* button;

private:
    void Run() { RunTool("计算中…", inputs, work); }
};

// Every entry of a folder, hidden ones (temporary files of an unfinished commit) included.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Presses the cancel button of every run of the window as soon as it starts.
void CancelEveryRun(ToolWindow* window) {
    QObject::connect(window, &ToolWindow::RunStarted, window, [](QProgressDialog* progress) {
        for (auto* button : progress->findChildren<QPushButton*>())
            if (button->text() == "取消") button->click();
    });
}

}  // namespace

class ToolRunTest : public QObject {
    Q_OBJECT

    static ProbeTool* Probe(Program& program) {
        auto* probe = new ProbeTool(*program.windows);
        probe->setAttribute(Qt::WA_DeleteOnClose);
        probe->show();
        return probe;
    }

private slots:
    void runCommitsEveryOutputThenShowsMessageAndWarnings() {
        Program program;
        ProbeTool* probe = Probe(program);
        const fs::path a = FromQ(program.Path("a.dat")), b = FromQ(program.Path("b.txt"));
        probe->work = [&](OutputSet& outputs) {
            outputs.AddLines(a, {"1,,10.000,20.000,3.000"});
            outputs.AddLines(b, {"报告"});
            ToolResult result;
            result.message = "转换完毕！";
            result.warnings = {"文件“x”只读入前 2 行，其后 1 行未读入"};
            return result;
        };
        probe->button->click();
        QCOMPARE(FileBytes(program.Path("a.dat")), QByteArray("1,,10.000,20.000,3.000\r\n"));
        QCOMPARE(FileBytes(program.Path("b.txt")), QByteArray("\xb1\xa8\xb8\xe6\r\n"));  // 报告 in code page 936
        QCOMPARE(program.dialogs.messages, (QStringList{"转换完毕！", "文件“x”只读入前 2 行，其后 1 行未读入"}));
        QVERIFY(probe->isEnabled());
    }

    // A run that stops at any point leaves every target as it was and no temporary file behind.
    void aRunThatStopsWritesNothing_data() {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused input after outputs were added") << "refuse"
                                                                << "第 3 行：坏数据";
        QTest::newRow("an output that is the input") << "over-input"
                                                     << "输出文件就是输入文件";
        QTest::newRow("the same file named twice") << "twice"
                                                   << "同一个文件被指定为两个输出";
        // Memory runs out on the worker: the refusal names the input, not "std::bad_alloc".
        QTest::newRow("out of memory") << "memory"
                                       << "in.dat”：内存不足";
    }
    void aRunThatStopsWritesNothing() {
        QFETCH(QString, stop);
        QFETCH(QString, message);
        Program program;
        WriteBytes(program.Path("in.dat"), "raw\r\n");
        WriteBytes(program.Path("old.dat"), "old\r\n");
        const QStringList before = Entries(program.folder.path());
        ProbeTool* probe = Probe(program);
        probe->inputs = {FromQ(program.Path("in.dat"))};
        probe->work = [&](OutputSet& outputs) {
            outputs.AddLines(FromQ(program.Path("old.dat")), {"new"});
            outputs.AddLines(FromQ(program.Path("new.dat")), {"new"});
            if (stop == "refuse") throw InputError("坏数据", "in.dat", 3);
            // Through another spelling of the path: the set compares files, not names.
            if (stop == "over-input") outputs.AddLines(FromQ(program.folder.path() + "/./in.dat"), {"x"});
            if (stop == "twice") outputs.AddLines(FromQ(program.Path("new.dat")), {"x"});
            if (stop == "memory") throw std::bad_alloc();
            return ToolResult{};
        };
        probe->button->click();
        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains(message), qPrintable(program.dialogs.messages[0]));
        QCOMPARE(FileBytes(program.Path("in.dat")), QByteArray("raw\r\n"));
        QCOMPARE(FileBytes(program.Path("old.dat")), QByteArray("old\r\n"));
        QCOMPARE(Entries(program.folder.path()), before);
        QVERIFY(probe->isEnabled());
    }

    // Cancelled while it runs, a tool stops at its next progress report; one whose loops do not
    // report is stopped before its outputs are committed. Either way no box appears.
    void cancelledRunWritesNothingAndShowsNoError_data() {
        QTest::addColumn<bool>("reports");
        QTest::newRow("loop reporting progress") << true;
        QTest::newRow("loop without reports") << false;
    }
    void cancelledRunWritesNothingAndShowsNoError() {
        QFETCH(bool, reports);
        Program program;
        ProbeTool* probe = Probe(program);
        CancelEveryRun(probe);
        constexpr std::size_t kSteps = 100000;
        std::size_t done = 0;
        probe->work = [&](OutputSet& outputs) {
            for (done = 0; done < kSteps; ++done)
                if (reports) ReportProgress(done, kSteps);
            outputs.AddLines(FromQ(program.Path("out.dat")), {"1,,1,2,3"});
            ToolResult result;
            result.message = "完毕";
            return result;
        };
        probe->button->click();
        QCOMPARE(done, reports ? std::size_t{0} : kSteps);  // the listener of the worker thread stopped it
        QVERIFY(!QFile::exists(program.Path("out.dat")));
        QCOMPARE(Entries(program.folder.path()), QStringList{});
        QCOMPARE(program.dialogs.messages, QStringList{});
        QVERIFY(probe->isEnabled());
    }

    void progressReportsMoveTheBar() {
        Program program;
        ProbeTool* probe = Probe(program);
        std::atomic<int> shown{-1};
        connect(probe, &ToolWindow::RunStarted, probe, [&](QProgressDialog* progress) {
            connect(progress->findChild<QProgressBar*>(), &QProgressBar::valueChanged, progress,
                    [&](int value) { shown = value; });
        });
        probe->work = [&](OutputSet&) {
            ReportProgress(1, 4);
            // The bar moves on the user-interface thread while this one waits.
            for (int i = 0; i < 500 && shown != 250; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return ToolResult{};
        };
        probe->button->click();
        QCOMPARE(shown.load(), 250);
    }

    // The real windows, one of each kind, given an input's own name as the output: the refusal,
    // the input unchanged, no file written, not even the other outputs of the run.
    void windowsRefuseAnOutputThatIsAnInput_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("inputs");  // copied from the test data, chosen in this order
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QString>("run");
        const QString block = "cli/cadastre/block-process/checks-and-reports/in/";
        QTest::newRow("GSI conversion") << "GSI16转DAT" << QStringList{"convert/gsi/coded.gsi"}
                                        << QStringList{"coded.gsi"} << "Command2";
        QTest::newRow("coordinate correction")
            << "坐标修正" << QStringList{"convert/correct/local.dat"} << QStringList{"local.dat"} << "Command2";
        QTest::newRow("block run: the lin file over the line file")
            << "街坊点线文件处理" << QStringList{block + "blk.lab", block + "blk.line", block + "outer.txt"}
            << QStringList{"blk.xy", "blk.line"} << "Command2";
        QTest::newRow("drawing rewritten over itself")
            << "Form22" << QStringList{"drawing/closed_polyline_with_bulge.dxf"}
            << QStringList{"closed_polyline_with_bulge.dxf"} << "Command2";
    }
    void windowsRefuseAnOutputThatIsAnInput() {
        QFETCH(QString, window);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, saves);
        QFETCH(QString, run);
        Program program;
        platform::SetOutputFolder(program.folder.path());
        QMap<QString, QByteArray> inputBytes;
        for (const QString& input : inputs) {
            const QString name = QFileInfo(input).fileName();
            QVERIFY(QFile::copy(Golden(input), program.Path(name)));
            inputBytes[name] = FileBytes(program.Path(name));
            program.dialogs.openAnswers << program.Path(name);
        }
        for (const QString& save : saves) program.dialogs.saveAnswers << program.Path(save);
        const QStringList before = Entries(program.folder.path());
        QWidget* form = program.windows->Open(window);
        QVERIFY(form);
        program.Control<QPushButton>(form, "Command1")->click();
        program.Control<QPushButton>(form, run.toUtf8())->click();

        QCOMPARE(program.dialogs.messages.size(), 1);
        QVERIFY2(program.dialogs.messages[0].contains("输出文件就是输入文件"), qPrintable(program.dialogs.messages[0]));
        for (auto it = inputBytes.cbegin(); it != inputBytes.cend(); ++it)
            QCOMPARE(FileBytes(program.Path(it.key())), it.value());
        QCOMPARE(Entries(program.folder.path()), before);
    }
};

}  // namespace zelkano::gui

QTEST_MAIN(zelkano::gui::ToolRunTest)
#include "ToolRunTest.moc"
