#pragma once
// "4.2 大地正反算": Gauss–Krüger projection of latitude and longitude on four ellipsoids in 3° or
// 6° zones and back, the ellipsoid's derived constants, a file of points projected into a point
// coordinate file, and Web Mercator ↔ WGS84 following every keystroke.
#include <memory>

#include "core/geodesy/Gauss.hpp"
#include "gui/shell/ToolWindow.hpp"

namespace Ui {
class GaussProjectionWindow;
}

namespace zelkano::gui {

class GaussProjectionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit GaussProjectionWindow(WindowManager& windows);
    ~GaussProjectionWindow() override;

private:
    Ellipsoid ChosenEllipsoid() const;
    int ChosenZoneWidth() const;
    int ChosenDecimals() const;
    void ShowDirection();
    void Compute();
    void ChooseFile();
    void ComputeFile();
    // The Web Mercator frame: plane X, Y to latitude and longitude, or back; none until chosen.
    enum class WebMercatorDirection { None, FromPlane, FromGeodetic };
    WebMercatorDirection ChosenWebMercatorDirection() const;
    void ChooseWebMercatorDirection();
    void WebMercatorFirstChanged();
    void WebMercatorSecondChanged();
    void ConvertFirstWebMercatorField(WebMercatorDirection direction);
    void ConvertSecondWebMercatorField(WebMercatorDirection direction);

    std::unique_ptr<Ui::GaussProjectionWindow> ui_;
    QString inputFile_;
};

}  // namespace zelkano::gui
