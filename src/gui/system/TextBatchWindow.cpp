/*
 * One window runs many line-based file operations. Odd, even, interval, character and line
 * replacement all read a shared input_, chosen by any of three buttons. Range extraction and
 * conversion choose their own files. RewriteLines is the common path: it asks for a save file,
 * then RunTool reads the input's first lines (as Cp936), applies the rewrite and adds the result
 * to the output set. Names checking and sheet field extraction have their own flows and close this
 * window and the main one afterwards.
 */
#include "gui/system/TextBatchWindow.hpp"

#include "core/common/DataFiles.hpp"
#include "core/common/Encoding.hpp"
#include "core/common/TextFile.hpp"
#include "core/system/TextBatch.hpp"
#include "gui/shell/WindowManager.hpp"
#include "ui_TextBatchWindow.h"

namespace zelkano::gui {
namespace {

// Each filter is a list of shown-label and pattern pairs, all separated by '|'.
const QString kAnyFilter =
    "所有文件(*.*)|*.*|文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|逗号分隔文件(*.csv)|*.csv";
const QString kSourceFilter = "文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|所有文件(*.*)|*.*";
const QString kExtractSaveFilter =
    "文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|逗号分隔文件(*.csv)|*.csv|所有文件(*.*)|*.*";
const QString kReplaceSaveFilter = "文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|所有文件(*.*)|*.*";
const QString kConvertFilter = "文本文件(*.txt)|*.txt|所有文件(*.*)|*.*";
const QString kRangeFilter = "RINEX文件(*.10O)|*.10O|文本文件(*.txt)|*.txt|CASS数据文件(*.dat)|*.dat|所有文件(*.*)|*.*";
const QString kNamesFilter = "记事本文件(*.txt)|*.txt";

std::filesystem::path PathOf(const QString& file) { return std::filesystem::path(FromQ(file)); }

// The lines an operation reads, up to its capacity; the rest of a file is only counted.
FirstLines ReadCapped(const std::filesystem::path& file, std::size_t capacity) {
    // Every file read through here is decoded as Cp936 (GBK).
    return ReadFirstLines(file, TextEncoding::Cp936, capacity);
}

}  // namespace

TextBatchWindow::TextBatchWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::TextBatchWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] { ChooseInput(kAnyFilter); });
    OnClicked(ui_->Command5, [this] { ChooseInput(kSourceFilter); });
    OnClicked(ui_->Command13, [this] { ChooseInput(kSourceFilter); });
    OnClicked(ui_->Command2, [this] {
        // SharedInput has already shown a message when it returns empty, so nothing else happens.
        if (const QString input = SharedInput(); !input.isEmpty()) Extract({LineSelection::Kind::Odd}, input);
    });
    OnClicked(ui_->Command3, [this] {
        if (const QString input = SharedInput(); !input.isEmpty()) Extract({LineSelection::Kind::Even}, input);
    });
    OnClicked(ui_->Command4, [this] { ExtractInterval(); });
    OnClicked(ui_->Command9, [this] { ExtractRange(); });
    OnClicked(ui_->Command6, [this] { ReplaceCharacter(); });
    OnClicked(ui_->Command14, [this] { ReplaceLines(); });
    OnClicked(ui_->Command7, [this] { Convert(true); });
    OnClicked(ui_->Command8, [this] { Convert(false); });
    OnClicked(ui_->Command15, [this] { ChooseNameFiles(); });
    OnClicked(ui_->Command16, [this] { CheckNames(); });
    OnClicked(ui_->Command17, [this] { ChooseFolder(); });
    OnClicked(ui_->Command18, [this] { ExtractSheetFields(); });
    FinishSetup(InputFiles::Shown);
}

TextBatchWindow::~TextBatchWindow() = default;

void TextBatchWindow::ChooseInput(const QString& filter) {
    const QString chosen = ChooseOpenFile(filter);
    // A cancelled dialog keeps the previous input.
    if (!chosen.isEmpty()) input_ = chosen;
}

QString TextBatchWindow::SharedInput() {
    // The caller must check for an empty result. The message is shown here, once.
    if (input_.isEmpty()) ShowMessage("请先选择原始数据文件！");
    return input_;
}

// The operations that rewrite one file line by line: the input's first lines up to the capacity
// (the rest only counted), transformed, written to the file chosen in the save dialog.
void TextBatchWindow::RewriteLines(const QString& input, const QString& saveFilter, const QString& label,
                                   const LineRewrite& rewrite) {
    // An empty input returns quietly: either SharedInput has already warned or the open dialog was
    // cancelled.
    if (input.isEmpty()) return;
    const QString output = ChooseSaveFile(saveFilter);
    if (output.isEmpty()) return;
    const auto in = PathOf(input), target = PathOf(output);
    // The lambda refers to in, target and rewrite by reference, so RunTool must run it before
    // RewriteLines returns.
    RunTool(label, {in}, [&](OutputSet& outputs) {
        const FirstLines read = ReadCapped(in, kTextBatchLineCapacity);
        // linesLeft counts the lines beyond the capacity, so the result can report what it did not
        // process.
        ToolResult result = rewrite(read.lines, DisplayName(in), read.linesLeft);
        // The output is handed to the OutputSet rather than written here.
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void TextBatchWindow::Extract(const LineSelection& selection, const QString& input) {
    RewriteLines(input, kExtractSaveFilter, "正在提取…",
                 [&](const LineList& lines, const std::string& name, std::size_t left) {
                     return ExtractLines(lines, selection, name, left);
                 });
}

void TextBatchWindow::ExtractInterval() {
    LineSelection selection{LineSelection::Kind::Interval};
    // The numbers are checked before the input, so a bad number is reported even when no file is
    // chosen yet.
    selection.start = WholeLineNumber(NumberIn(ui_->Text1, "起始行"), "起始行");
    selection.gap = WholeLineNumber(NumberIn(ui_->Text2, "间隔行数"), "间隔行数");
    if (const QString input = SharedInput(); !input.isEmpty()) Extract(selection, input);
}

void TextBatchWindow::ExtractRange() {
    LineSelection selection{LineSelection::Kind::Range};
    selection.from = WholeLineNumber(NumberIn(ui_->Text5, "起始行"), "起始行");
    selection.to = WholeLineNumber(NumberIn(ui_->Text6, "终止行"), "终止行");
    // Range extraction asks for its own file instead of using input_, and uses one filter for both
    // opening and saving.
    RewriteLines(ChooseOpenFile(kRangeFilter), kRangeFilter, "正在提取…",
                 [&](const LineList& lines, const std::string& name, std::size_t left) {
                     return ExtractLines(lines, selection, name, left);
                 });
}

void TextBatchWindow::ReplaceCharacter() {
    // The texts are read before any dialog opens, and the rewrite captures them by reference.
    const std::string from = FromQ(ui_->Text3->text()), with = FromQ(ui_->Text4->text());
    RewriteLines(SharedInput(), kReplaceSaveFilter, "正在替换…",
                 [&](const LineList& lines, const std::string& name, std::size_t left) {
                     // The namespace qualifier reaches the free function rather than this member
                     // of the same name.
                     return zelkano::ReplaceCharacter(lines, from, with, name, left);
                 });
}

void TextBatchWindow::ReplaceLines() {
    const std::string line = FromQ(ui_->Text7->text()), with = FromQ(ui_->Text8->text());
    RewriteLines(SharedInput(), kReplaceSaveFilter, "正在替换…",
                 [&](const LineList& lines, const std::string& name, std::size_t left) {
                     return ReplaceWholeLines(lines, line, with, name, left);
                 });
}

void TextBatchWindow::Convert(bool toSimplified) {
    const QString input = ChooseOpenFile(kConvertFilter);
    if (input.isEmpty()) return;
    const QString output = ChooseSaveFile(kConvertFilter);
    if (output.isEmpty()) return;
    // The table is parsed inside the run, so each conversion reads FJZH.txt again and any parse
    // error comes out through RunTool.
    const auto in = PathOf(input), target = PathOf(output), tablePath = DataFile("FJZH.txt");
    RunTool("正在转换…", {in}, [&](OutputSet& outputs) {
        const PairTable table = PairTable::Parse(ReadInputText(tablePath), ShownPath(tablePath));
        // Conversion has a line capacity of its own, separate from the other rewrites.
        const FirstLines read = ReadCapped(in, kConversionLineCapacity);
        ToolResult result = ConvertLines(read.lines, table, toSimplified, DisplayName(in), read.linesLeft);
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void TextBatchWindow::ChooseNameFiles() {
    const QString names = ChooseOpenFile(kNamesFilter);
    if (names.isEmpty()) return;
    // The names file is asked for first, then the standard one. Cancelling either dialog keeps
    // both earlier choices.
    const QString standard = ChooseOpenFile(kNamesFilter);
    if (standard.isEmpty()) return;
    names_ = names;
    standard_ = standard;
}

void TextBatchWindow::CheckNames() {
    if (names_.isEmpty() || standard_.isEmpty()) {
        ShowMessage("请先选择村组名文件与全县标准村组名文件！");
        return;
    }
    // The save dialog suggests a result file name.
    const QString output = ChooseSaveFile(kNamesFilter, "村组名查错结果.txt");
    if (output.isEmpty()) return;
    const auto names = PathOf(names_), standard = PathOf(standard_), target = PathOf(output);
    RunTool("正在查错…", {names, standard}, [&](OutputSet& outputs) {
        // Unlike the rewrites, both files are read whole, with no line capacity.
        ToolResult result = CheckVillageNames(ReadInputLines(names), ReadInputLines(standard), DisplayName(names),
                                              DisplayName(standard));
        outputs.AddLines(target, result.lines);
        return result;
    });
    Windows().CloseMain();
    close();
}

void TextBatchWindow::ChooseFolder() { ui_->Text9->setText(Dialogs().ChooseFolder(this, ui_->Text9->text())); }

void TextBatchWindow::ExtractSheetFields() {
    const QString folderText = ui_->Text9->text().trimmed();
    if (folderText.isEmpty()) {
        ShowMessage("请先选择文件夹！");
        return;
    }
    const auto folder = PathOf(folderText);
    const auto outFolder = PathOf(OutputFolder());
    // Only the first kSheetFieldFileCapacity files are read. For example, with a capacity of 100
    // and 120 files found, 100 are read and 20 are passed on as skipped.
    const auto files = SheetFieldFiles(folder);
    const std::vector<std::filesystem::path> inputs(
        files.begin(), files.begin() + static_cast<std::ptrdiff_t>(std::min(files.size(), kSheetFieldFileCapacity)));
    RunTool("正在提取…", inputs, [&](OutputSet& outputs) {
        std::vector<NamedText> forms;
        forms.reserve(inputs.size());
        // Each form is paired with its bare file name for the reports.
        for (const auto& file : inputs) forms.push_back({file.filename().string(), zelkano::gui::ReadInputText(file)});
        ToolResult result = zelkano::ExtractSheetFields(forms, files.size() - inputs.size());
        // The reports go to the program's output folder, not to the chosen folder.
        outputs.AddReports(outFolder, result.reports);
        return result;
    });
    Windows().CloseMain();
    close();
}

}  // namespace zelkano::gui
