#pragma once
// "1.3 南方->DAT": the South conversions in four frames — NTS-960 coordinate downloads to DAT,
// the NTS305B raw download tidied and then turned into DAT, and the PA2004 (平差易) coordinate
// exchange in both directions.
#include <memory>

#include "gui/convert/ConverterWindow.hpp"

namespace Ui {
class SouthConversionsWindow;
}

namespace zelkano::gui {

class SouthConversionsWindow : public ConverterWindow {
    Q_OBJECT
public:
    explicit SouthConversionsWindow(WindowManager& windows);
    ~SouthConversionsWindow() override;

private:
    void ConvertNts960();
    void TidyNts305bFile();
    void Nts305bToDatFile();
    void PaToDat();
    void DatToPa();

    std::unique_ptr<Ui::SouthConversionsWindow> ui_;
    QString nts960Input_, nts305bInput_, paInput_, datInput_;
};

}  // namespace zelkano::gui
