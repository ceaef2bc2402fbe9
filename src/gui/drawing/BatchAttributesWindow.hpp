#pragma once
// "3.9 统改属性": edits the attributes that a CASS drawing keeps in the extended data of its
// lines by rewriting the DXF: a batch change of one land-class code of the land-use patch lines,
// and a batch check of the parcels' attributes (numbers completed to the national form, land
// classes normalised, map sheet numbers cleared, errors recorded in "错误记录.txt").
#include <memory>

#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class BatchAttributesWindow;
}

namespace zelkano::gui {

class BatchAttributesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit BatchAttributesWindow(WindowManager& windows);
    ~BatchAttributesWindow() override;

private:
    void ChangeLandClasses();
    void CheckParcels();

    std::unique_ptr<Ui::BatchAttributesWindow> ui_;
    QString landClassFile_;  // chosen with the first "选择文件" (CommonDialog1)
    QString parcelFile_;     // chosen with the second "选择文件" (CommonDialog3)
};

}  // namespace zelkano::gui
