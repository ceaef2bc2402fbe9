#include "gui/cadastre/LinClassesWindow.hpp"

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LinClassesWindow.h"

namespace zelkano::gui {

LinClassesWindow::LinClassesWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::LinClassesWindow>()) {
    ui_->setupUi(this);
    setObjectName("lin文件地类分析");
    OnClicked(ui_->Command1, [this] { input_ = ChooseOpenFile("街坊线文件(*.lin)|*.lin|所有文件(*.*)|*.*"); });
    OnClicked(ui_->Command2, [this] { Run(); });
    FinishSetup(InputFiles::Shown);
}

LinClassesWindow::~LinClassesWindow() = default;

void LinClassesWindow::Run() {
    const std::string proposal = WithoutLastChars(FromQ(input_), 4) + "地类分析";
    const auto output =
        OutputPath(ChooseSaveFile("文本文件(*.txt)|*.txt|所有文件(*.*)|*.*", ToQ(proposal)), proposal, OutputFolder());
    const std::filesystem::path input(FromQ(input_));
    RunTool("正在分析地类…", {input}, [&](OutputSet& outputs) {
        LinClassResult result = LinClasses(ReadInputLines(input), DisplayName(input));
        outputs.AddLines(output, result.lines);
        return result;
    });
}

}  // namespace zelkano::gui
