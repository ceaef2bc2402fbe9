// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterMathWindows(WindowRegistry& registry) { (void)registry; }

}  // namespace zelkano::gui
