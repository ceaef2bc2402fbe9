/*
 * Two conversions each need a pair of input files. One button picks both files through
 * ChooseInputs. Another checks the pair, asks where to save, and passes both paths and a lambda to
 * RunTool, which writes the core function's lines to the chosen file. The profile conversion also
 * takes a typed start chainage and closes the window afterwards.
 */
#include "gui/engineering/SectionsWindow.hpp"

#include "core/common/TextFile.hpp"
#include "core/engineering/Sections.hpp"
#include "ui_SectionsWindow.h"

namespace zelkano::gui {

SectionsWindow::SectionsWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::SectionsWindow>()) {
    ui_->setupUi(this);
    OnClicked(ui_->Command1, [this] {
        ChooseInputs("横断面文件(*.txt)|*.txt|所有文件(*.*)|*.*", "中线断面文件(*.txt)|*.txt|所有文件(*.*)|*.*",
                     sectionInput_, centreInput_);
    });
    OnClicked(ui_->Command2, [this] { ConvertCrossSections(); });
    OnClicked(ui_->Command3, [this] {
        ChooseInputs("中桩数据文件(*.txt)|*.txt|所有文件(*.*)|*.*", "纵断面文件(*.txt)|*.txt|所有文件(*.*)|*.*",
                     stakeInput_, profileInput_);
    });
    OnClicked(ui_->Command4, [this] { ConvertProfile(); });
    FinishSetup(InputFiles::Shown);
}

SectionsWindow::~SectionsWindow() = default;

// Both paths are assigned only after the second dialog, so a cancel at either step keeps the
// earlier pair whole, never one new file beside an old one.
void SectionsWindow::ChooseInputs(const QString& firstFilter, const QString& secondFilter, QString& first,
                                  QString& second) {
    const QString chosenFirst = ChooseOpenFile(firstFilter);
    if (chosenFirst.isEmpty()) return;
    const QString chosenSecond = ChooseOpenFile(secondFilter);
    if (chosenSecond.isEmpty()) return;
    first = chosenFirst;
    second = chosenSecond;
}

void SectionsWindow::ConvertCrossSections() {
    // Checking the first path is enough: ChooseInputs sets both or neither, so the second is set
    // whenever the first is.
    if (sectionInput_.isEmpty()) {
        ShowMessage("请先选择横断面文件和中线断面文件！");
        return;
    }
    const QString output = ChooseSaveFile("标准横断面文件(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path sections(FromQ(sectionInput_)), centres(FromQ(centreInput_)), target(FromQ(output));
    RunTool("正在转换横断面…", {sections, centres}, [&](OutputSet& outputs) {
        ToolResult result =
            CrossSections(ReadInputText(sections), DisplayName(sections), ReadInputText(centres), DisplayName(centres));
        outputs.AddLines(target, result.lines);
        return result;
    });
}

void SectionsWindow::ConvertProfile() {
    if (stakeInput_.isEmpty()) {
        ShowMessage("请先选择中桩数据文件和纵断面文件！");
        return;
    }
    // The start chainage is read before the save dialog opens.
    const double start = NumberIn(ui_->Text1, ui_->Label2->text());
    const QString output = ChooseSaveFile("纵断面文件(*.txt)|*.txt");
    if (output.isEmpty()) return;
    const std::filesystem::path stakes(FromQ(stakeInput_)), profile(FromQ(profileInput_)), target(FromQ(output));
    RunTool("正在转换纵断面…", {stakes, profile}, [&](OutputSet& outputs) {
        ToolResult result = ProfileChainages(start, ReadInputText(stakes), DisplayName(stakes), ReadInputText(profile),
                                             DisplayName(profile));
        outputs.AddLines(target, result.lines);
        return result;
    });
    close();  // the profile is done: the window closes after its message
}

}  // namespace zelkano::gui
