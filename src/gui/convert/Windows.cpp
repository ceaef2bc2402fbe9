// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/convert/CoordinateCorrectionWindow.hpp"
#include "gui/convert/GsiToDatWindow.hpp"
#include "gui/convert/NotToDatWindow.hpp"
#include "gui/convert/PentaxToDatWindow.hpp"
#include "gui/convert/SerialDownloadWindow.hpp"
#include "gui/convert/SouthConversionsWindow.hpp"
#include "gui/convert/TopconToDatWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterConvertWindows(WindowRegistry& registry) {
    RegisterWindow<GsiToDatWindow>(registry, "GSI16转DAT");
    RegisterWindow<TopconToDatWindow>(registry, "Form18");
    RegisterWindow<SouthConversionsWindow>(registry, "Form17");
    RegisterWindow<PentaxToDatWindow>(registry, "Form16");
    RegisterWindow<NotToDatWindow>(registry, "Form21");
    RegisterWindow<SerialDownloadWindow>(registry, "全站仪数据下载");
    RegisterWindow<CoordinateCorrectionWindow>(registry, "坐标修正");
}

}  // namespace zelkano::gui
