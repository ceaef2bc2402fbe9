#include "platform/TaskBar.hpp"

namespace zelkano::platform {
namespace {

class DesktopPanel : public TaskBar {
public:
    bool CanHide() override { return false; }
    void SetHidden(bool) override {}
};

TaskBar* installed = nullptr;

}  // namespace

TaskBar& DesktopTaskBar() {
    static DesktopPanel desktop;
    return installed ? *installed : desktop;
}

void SetTaskBar(TaskBar* taskBar) { installed = taskBar; }

}  // namespace zelkano::platform
