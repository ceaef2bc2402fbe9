// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/shell/WindowRegistry.hpp"
#include "gui/system/CaptureWindow.hpp"
#include "gui/system/FolderWindow.hpp"
#include "gui/system/NetworkWindows.hpp"
#include "gui/system/QuickCaptureWindow.hpp"
#include "gui/system/RenameWindow.hpp"
#include "gui/system/ShutdownWindows.hpp"
#include "gui/system/TextBatchWindow.hpp"
#include "gui/system/TrashWindows.hpp"

namespace zelkano::gui {

// Each call pairs a window class with the object name it is registered under. The names are a mix
// of Chinese titles and form names and are used as given. Settings keys such as the remembered
// dialog folders are built from a window's object name, so renaming an entry changes where its
// settings are found.
void RegisterSystemWindows(WindowRegistry& registry) {
    RegisterWindow<SystemAppsWindow>(registry, "系统应用");
    RegisterWindow<ShutdownReminderWindow>(registry, "定时关机提示");
    RegisterWindow<NetworkWindow>(registry, "Form12");
    RegisterWindow<TaskBarWindow>(registry, "Form5");
    RegisterWindow<FolderWindow>(registry, "Form13");
    // The two trash windows are registered separately, one per form: emptying and information.
    RegisterWindow<TrashWindow>(registry, "Form14");
    RegisterWindow<TrashInfoWindow>(registry, "Form15");
    RegisterWindow<RenameWindow>(registry, "Form7");
    RegisterWindow<TextBatchWindow>(registry, "文本处理工具");
    RegisterWindow<CaptureWindow>(registry, "Form6");
    RegisterWindow<QuickCaptureWindow>(registry, "Form19");
}

}  // namespace zelkano::gui
