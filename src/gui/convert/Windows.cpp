// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/convert/CoordinateCorrection.hpp"
#include "gui/convert/Form16.hpp"
#include "gui/convert/Form21.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterConvertWindows(WindowRegistry& registry) {
    RegisterWindow<Form16>(registry, "Form16");
    RegisterWindow<Form21>(registry, "Form21");
    RegisterWindow<CoordinateCorrection>(registry, "坐标修正");
}

}  // namespace zelkano::gui
