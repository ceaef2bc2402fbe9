#include "gui/cadastre/LinReclassWindow.hpp"

#include "core/cadastre/CadastralRecords.hpp"
#include "core/cadastre/LinLandClass.hpp"
#include "core/common/OutputFile.hpp"
#include "core/common/TextFile.hpp"
#include "gui/cadastre/CadastreWindowSupport.hpp"
#include "ui_LinReclassWindow.h"

namespace zelkano::gui {

LinReclassWindow::LinReclassWindow(WindowManager& windows)
    : ToolWindow(windows), ui_(std::make_unique<Ui::LinReclassWindow>()) {
    ui_->setupUi(this);
    setObjectName("lin文件地类转换");
    connect(ui_->Command1, &QPushButton::clicked, this,
            [this] { input_ = ChooseOpenFile("街坊线文件(*.lin)|*.lin|所有文件(*.*)|*.*"); });
    connect(ui_->Command2, &QPushButton::clicked, this, &LinReclassWindow::Run);
    FinishSetup();
}

LinReclassWindow::~LinReclassWindow() = default;

void LinReclassWindow::Run() {
    const std::string proposal = WithoutLastChars(FromQ(input_), 4);
    const auto output =
        OutputPath(ChooseSaveFile("街坊线文件(*.lin)|*.lin|所有文件(*.*)|*.*", ToQ(proposal)), proposal, OutputFolder());
    Guarded([&] {
        const LinClassResult result = LinReclass(ReadTextLines(FromQ(input_)), FromQ(input_));
        WriteTextLines(output, result.lines, TextEncoding::Cp936);
        ShowResult(ToQ(result.message), result.warnings);
    });
}

}  // namespace zelkano::gui
