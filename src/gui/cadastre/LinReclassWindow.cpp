#include "gui/cadastre/LinReclassWindow.hpp"

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LinReclassWindow.h"

namespace zelkano::gui {

LinReclassWindow::LinReclassWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::LinReclassWindow>()) {
    ui_->setupUi(this);
    setObjectName("lin文件地类转换");
    OnClicked(ui_->Command1, [this] { input_ = ChooseOpenFile("街坊线文件(*.lin)|*.lin|所有文件(*.*)|*.*"); });
    OnClicked(ui_->Command2, [this] { Run(); });
    FinishSetup(InputFiles::Shown);
}

LinReclassWindow::~LinReclassWindow() = default;

void LinReclassWindow::Run() {
    const std::string proposal = WithoutLastChars(FromQ(input_), 4);
    const auto output = OutputPath(ChooseSaveFile("街坊线文件(*.lin)|*.lin|所有文件(*.*)|*.*", ToQ(proposal)), proposal,
                                   OutputFolder());
    const std::filesystem::path input(FromQ(input_));
    RunTool("正在转换地类…", {input}, [&](OutputSet& outputs) {
        LinClassResult result = LinReclass(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(output, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
