// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/geodesy/DistanceIntersectionWindow.hpp"
#include "gui/geodesy/ForwardIntersectionWindow.hpp"
#include "gui/geodesy/GaussProjectionWindow.hpp"
#include "gui/geodesy/MapSheetWindow.hpp"
#include "gui/geodesy/ResectionWindow.hpp"
#include "gui/geodesy/SinglePointWindow.hpp"
#include "gui/geodesy/TwoPointResectionWindow.hpp"
#include "gui/geodesy/ZoneWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterGeodesyWindows(WindowRegistry& registry) {
    RegisterWindow<ZoneWindow>(registry, "Form10");
    RegisterWindow<SinglePointWindow>(registry, "单点坐标正反算");
    RegisterWindow<GaussProjectionWindow>(registry, "Form27");
    RegisterWindow<MapSheetWindow>(registry, "Form11");
    RegisterWindow<ForwardIntersectionWindow>(registry, "角度前方交会");
    RegisterWindow<ResectionWindow>(registry, "Form3");
    RegisterWindow<DistanceIntersectionWindow>(registry, "测边交会");
    RegisterWindow<TwoPointResectionWindow>(registry, "Form2");
}

}  // namespace zelkano::gui
