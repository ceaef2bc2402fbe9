// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/geodesy/Form10.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterGeodesyWindows(WindowRegistry& registry) {
    RegisterWindow<Form10>(registry, "Form10");
}

}  // namespace zelkano::gui
