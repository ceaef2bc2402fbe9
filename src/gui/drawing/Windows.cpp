// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/drawing/BatchAttributesWindow.hpp"
#include "gui/drawing/ParcelCheckWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterDrawingWindows(WindowRegistry& registry) {
    RegisterWindow<BatchAttributesWindow>(registry, "Form22");
    RegisterWindow<ParcelCheckWindow>(registry, "Form25");
}

}  // namespace zelkano::gui
