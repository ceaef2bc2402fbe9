// The shell's own windows besides the main window: About and the usage notes.
#include "gui/shell/AboutWindow.hpp"
#include "gui/shell/UsageNotesWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterShellWindows(WindowRegistry& registry) {
    RegisterWindow<AboutWindow>(registry, "关于Zelkano");
    RegisterWindow<UsageNotesWindow>(registry, "Form8");
}

}  // namespace zelkano::gui
