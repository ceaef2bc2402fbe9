// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/convert/CoordinateCorrection.hpp"
#include "gui/convert/Form16.hpp"
#include "gui/convert/Form17.hpp"
#include "gui/convert/Form18.hpp"
#include "gui/convert/Form21.hpp"
#include "gui/convert/Gsi16ToDat.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterConvertWindows(WindowRegistry& registry) {
    RegisterWindow<Gsi16ToDat>(registry, "GSI16转DAT");
    RegisterWindow<Form18>(registry, "Form18");
    RegisterWindow<Form17>(registry, "Form17");
    RegisterWindow<Form16>(registry, "Form16");
    RegisterWindow<Form21>(registry, "Form21");
    RegisterWindow<CoordinateCorrection>(registry, "坐标修正");
}

}  // namespace zelkano::gui
