#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

WindowRegistry AllWindows() {
    WindowRegistry registry;
    RegisterShellWindows(registry);
    RegisterConvertWindows(registry);
    RegisterEngineeringWindows(registry);
    RegisterCadastreWindows(registry);
    RegisterDrawingWindows(registry);
    RegisterGeodesyWindows(registry);
    RegisterSystemWindows(registry);
    RegisterMathWindows(registry);
    return registry;
}

}  // namespace zelkano::gui
