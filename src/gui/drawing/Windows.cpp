// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/drawing/BatchAttributesWindow.hpp"
#include "gui/drawing/ContractedLandWindow.hpp"
#include "gui/drawing/DxfToolsWindow.hpp"
#include "gui/drawing/HomesteadWindow.hpp"
#include "gui/drawing/MapSpotWindow.hpp"
#include "gui/drawing/ParcelCheckWindow.hpp"
#include "gui/drawing/TestPageWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterDrawingWindows(WindowRegistry& registry) {
    RegisterWindow<BatchAttributesWindow>(registry, "Form22");
    RegisterWindow<ParcelCheckWindow>(registry, "Form25");
    RegisterWindow<DxfToolsWindow>(registry, "Form23");
    RegisterWindow<MapSpotWindow>(registry, "图斑错误文件转换");
    RegisterWindow<TestPageWindow>(registry, "Form4");
    RegisterWindow<HomesteadWindow>(registry, "Form20");
    RegisterWindow<ContractedLandWindow>(registry, "Form26");
}

}  // namespace zelkano::gui
