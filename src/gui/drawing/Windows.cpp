// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/drawing/Form22.hpp"
#include "gui/drawing/Form25.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterDrawingWindows(WindowRegistry& registry) {
    RegisterWindow<Form22>(registry, "Form22");
    RegisterWindow<Form25>(registry, "Form25");
}

}  // namespace zelkano::gui
