#pragma once
// "2.8 GPS验算项数据搜索": the check items of a GPS network (loop closures, repeated baselines,
// free-network corrections) searched out of the reports of South, Topcon and Hi-Target
// baseline-processing software and written as CSV tables.
#include <QString>

#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class GpsSearchWindow;
}

namespace zelkano::gui {

class GpsSearchWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit GpsSearchWindow(WindowManager& windows);
    ~GpsSearchWindow() override;

private:
    void SearchSouth();
    void SearchTopcon();
    void SearchHiTarget();
    // The report chosen in a frame; false (after a message) when none is.
    bool HasReport(const QString& report);

    std::unique_ptr<Ui::GpsSearchWindow> ui_;
    QString southReport_, topconReport_, hiTargetReport_;
};

}  // namespace zelkano::gui
