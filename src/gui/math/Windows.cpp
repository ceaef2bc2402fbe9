// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/math/MathToolsWindow.hpp"
#include "gui/math/SeriesWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterMathWindows(WindowRegistry& registry) {
    RegisterWindow<MathToolsWindow>(registry, "数学工具");
    RegisterWindow<SeriesWindow>(registry, "Form9");
}

}  // namespace zelkano::gui
