#pragma once
// "3.7 lin文件排序" and "3.8 XY文件排序": a lin file by parcel sequence number or an xy file by point
// number, ascending or descending, into a new file.
#include <QPushButton>

#include <memory>

#include "core/cadastre/CadastralSort.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class LinSortWindow;
class XySortWindow;
}  // namespace Ui

namespace zelkano::gui {

// What tells the two sorting windows apart.
struct SortTool {
    const char* openFilter;
    const char* saveFilter;
    std::size_t extensionLength;  // characters cut from the input name for the proposed output name
    SortResult (*sort)(const LineList&, const std::string&, SortDirection);
};

class SortWindowBase : public ToolWindow {
    Q_OBJECT
protected:
    SortWindowBase(WindowManager& windows, SortTool tool) : ToolWindow(windows), tool_(tool) {}
    void Connect(QPushButton* choose, QPushButton* ascending, QPushButton* descending);

private:
    void Sort(SortDirection direction);

    SortTool tool_;
    QString input_;
};

class LinSortWindow : public SortWindowBase {
    Q_OBJECT
public:
    explicit LinSortWindow(WindowManager& windows);
    ~LinSortWindow() override;

private:
    std::unique_ptr<Ui::LinSortWindow> ui_;
};

class XySortWindow : public SortWindowBase {
    Q_OBJECT
public:
    explicit XySortWindow(WindowManager& windows);
    ~XySortWindow() override;

private:
    std::unique_ptr<Ui::XySortWindow> ui_;
};

}  // namespace zelkano::gui
