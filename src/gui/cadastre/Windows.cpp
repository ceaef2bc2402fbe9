// The windows of this subsystem, one line each: RegisterWindow<Class>(registry, "ObjectName");
#include "gui/cadastre/BlockProcessWindow.hpp"
#include "gui/cadastre/DatDuplicatesWindow.hpp"
#include "gui/cadastre/LabDuplicatesWindow.hpp"
#include "gui/cadastre/LinClassesWindow.hpp"
#include "gui/cadastre/LinReclassWindow.hpp"
#include "gui/cadastre/MessageWindow.hpp"
#include "gui/cadastre/SortWindows.hpp"
#include "gui/shell/WindowRegistry.hpp"

namespace zelkano::gui {

void RegisterCadastreWindows(WindowRegistry& registry) {
    RegisterWindow<BlockProcessWindow>(registry, "街坊点线文件处理");
    RegisterWindow<MessageWindow>(registry, "form1");
    RegisterWindow<LabDuplicatesWindow>(registry, "查lab文件重复点");
    RegisterWindow<DatDuplicatesWindow>(registry, "查重复点");
    RegisterWindow<LinReclassWindow>(registry, "lin文件地类转换");
    RegisterWindow<LinClassesWindow>(registry, "lin文件地类分析");
    RegisterWindow<LinSortWindow>(registry, "lin文件排序");
    RegisterWindow<XySortWindow>(registry, "XY文件排序");
}

}  // namespace zelkano::gui
