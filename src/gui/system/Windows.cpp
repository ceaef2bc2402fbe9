// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/shell/WindowRegistry.hpp"
#include "gui/system/CaptureWindow.hpp"
#include "gui/system/QuickCaptureWindow.hpp"
#include "gui/system/RenameWindow.hpp"
#include "gui/system/TextBatchWindow.hpp"

namespace zelkano::gui {

void RegisterSystemWindows(WindowRegistry& registry) {
    RegisterWindow<RenameWindow>(registry, "Form7");
    RegisterWindow<TextBatchWindow>(registry, "文本处理工具");
    RegisterWindow<CaptureWindow>(registry, "Form6");
    RegisterWindow<QuickCaptureWindow>(registry, "Form19");
}

}  // namespace zelkano::gui
