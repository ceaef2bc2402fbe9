// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterSystemWindows(WindowRegistry& registry) { (void)registry; }

}  // namespace zelkano::gui
