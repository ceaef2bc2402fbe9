// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/geodesy/DistanceIntersectionWindow.hpp"
#include "gui/geodesy/Form10.hpp"
#include "gui/geodesy/Form11.hpp"
#include "gui/geodesy/Form2.hpp"
#include "gui/geodesy/Form27.hpp"
#include "gui/geodesy/Form3.hpp"
#include "gui/geodesy/ForwardIntersectionWindow.hpp"
#include "gui/geodesy/SinglePointWindow.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterGeodesyWindows(WindowRegistry& registry) {
    RegisterWindow<Form10>(registry, "Form10");
    RegisterWindow<SinglePointWindow>(registry, "单点坐标正反算");
    RegisterWindow<Form27>(registry, "Form27");
    RegisterWindow<Form11>(registry, "Form11");
    RegisterWindow<ForwardIntersectionWindow>(registry, "角度前方交会");
    RegisterWindow<Form3>(registry, "Form3");
    RegisterWindow<DistanceIntersectionWindow>(registry, "测边交会");
    RegisterWindow<Form2>(registry, "Form2");
}

}  // namespace zelkano::gui
