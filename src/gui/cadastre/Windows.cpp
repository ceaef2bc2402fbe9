// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/cadastre/Form22.hpp"
#include "gui/cadastre/Form25.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterCadastreWindows(WindowRegistry& registry) {
    RegisterWindow<Form22>(registry, "Form22");
    RegisterWindow<Form25>(registry, "Form25");
}

}  // namespace zelkano::gui
