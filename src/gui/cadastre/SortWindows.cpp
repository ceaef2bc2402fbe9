#include "gui/cadastre/SortWindows.hpp"

#include "core/cadastre/CadastralRecords.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LinSortWindow.h"
#include "ui_XySortWindow.h"

namespace zelkano::gui {

void SortWindowBase::Connect(QPushButton* choose, QPushButton* ascending, QPushButton* descending) {
    OnClicked(choose, [this] { input_ = ChooseOpenFile(tool_.openFilter); });
    OnClicked(ascending, [this] { Sort(SortDirection::Ascending); });
    OnClicked(descending, [this] { Sort(SortDirection::Descending); });
}

void SortWindowBase::Sort(SortDirection direction) {
    const std::string proposal = WithoutLastChars(FromQ(input_), tool_.extensionLength);
    const auto output = OutputPath(ChooseSaveFile(tool_.saveFilter, ToQ(proposal)), proposal, OutputFolder());
    const std::filesystem::path input(FromQ(input_));
    RunTool("正在排序…", {input}, [&](OutputSet& outputs) {
        SortResult result = tool_.sort(ReadInputLines(input), DisplayName(input), direction);
        outputs.AddLines(output, result.lines);
        return result;
    });
}

// The open dialogs' filters have full-width parentheses, the save dialogs' ASCII ones.
LinSortWindow::LinSortWindow(WindowManager& windows)
    : SortWindowBase(windows, {"宗地连线文件（*.lin）|*.lin", "宗地连线文件(*.lin)|*.lin", 4, LinSort}),
      ui_(std::make_unique<Ui::LinSortWindow>()) {
    ui_->setupUi(this);
    setObjectName("lin文件排序");
    Connect(ui_->Command1, ui_->Command2, ui_->Command3);
    FinishSetup(InputFiles::Shown);
}

LinSortWindow::~LinSortWindow() = default;

XySortWindow::XySortWindow(WindowManager& windows)
    : SortWindowBase(windows, {"界址点成果文件（*.xy）|*.xy", "界址点成果文件(*.xy)|*.xy", 3, XySort}),
      ui_(std::make_unique<Ui::XySortWindow>()) {
    ui_->setupUi(this);
    setObjectName("XY文件排序");
    Connect(ui_->Command1, ui_->Command2, ui_->Command3);
    FinishSetup(InputFiles::Shown);
}

XySortWindow::~XySortWindow() = default;

}  // namespace zelkano::gui
