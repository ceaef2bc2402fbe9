// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/engineering/GpsSearchWindow.hpp"
#include "gui/engineering/HorizontalCurveWindow.hpp"
#include "gui/engineering/RectificationWindow.hpp"
#include "gui/engineering/SectionsWindow.hpp"
#include "gui/engineering/StationWindow.hpp"
#include "gui/engineering/TraverseWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

// Each call enters one window class under the name given as its string; five use the form's
// Chinese title, and GpsSearchWindow uses Form24.
void RegisterEngineeringWindows(WindowRegistry& registry) {
    RegisterWindow<StationWindow>(registry, "测站计算");
    RegisterWindow<RectificationWindow>(registry, "坐标纠正");
    RegisterWindow<HorizontalCurveWindow>(registry, "平曲线计算");
    RegisterWindow<SectionsWindow>(registry, "断面处理");
    RegisterWindow<GpsSearchWindow>(registry, "Form24");
    RegisterWindow<TraverseWindow>(registry, "附合导线计算");
}

}  // namespace zelkano::gui
