#pragma once
// "2.7 DXF处理": small jobs on DXF drawings. Its checks: back-tracking lines ("回头线检查"),
// dangling points on a layer ("悬挂点检查") and the owner names written on a layer against a list
// of correct names ("提取村组名并分析错误"); each writes its findings to a file chosen in a save
// dialog and ends like "退出所有". Its point jobs: height texts, point entities and plotted points
// with their names taken out into point files (each ends like "退出所有" too), and the elevation
// merge of spot-height symbols with their labels (which closes the main window only).
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class DxfToolsWindow;
}

namespace zelkano::gui {

class DxfToolsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit DxfToolsWindow(WindowManager& windows);
    ~DxfToolsWindow() override;

private:
    void CheckBacktracking();
    void CheckDangling();
    void CheckVillages();
    void ExtractMTextPoints();
    void ExtractPointEntities();
    void MergeElevations();
    void PlotToDat();
    void CloseWithMain();

    std::unique_ptr<Ui::DxfToolsWindow> ui_;
    QString backtrackFile_;  // chosen with the "选择DXF" of "回头线检查"
    QString danglingFile_;   // chosen with the "选择DXF" of "悬挂点检查"
    QString mtextFile_;      // "提取文字定位点坐标至DAT"
    QString pointFile_;      // "提取点坐标至DAT"
    QString plotFile_;       // "展点生成DAT"
    QString blockFile_;      // "高程赋值匹配": the symbols, then the labels
    QString textFile_;
};

}  // namespace zelkano::gui
