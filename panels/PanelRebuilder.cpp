#include "panels/PanelRebuilder.h"

#include "panels/FrontPanelForm.h"
#include "vcl/ExtCtrls.h"

namespace panels {
namespace {
int activeHandlers = 0;
} // namespace

PanelHandlerScope::PanelHandlerScope() { ++activeHandlers; }
PanelHandlerScope::~PanelHandlerScope() { --activeHandlers; }
bool PanelHandlerScope::Active() { return activeHandlers > 0; }

PanelRebuilder::PanelRebuilder(std::function<void()> closePanels,
                               std::function<std::vector<TFrontPanelForm*>()> hostPanels)
    : closePanels_(std::move(closePanels)), hostPanels_(std::move(hostPanels)),
      timer_(std::make_unique<TTimer>(nullptr)) {
    timer_->SetEnabled(false);
    timer_->SetInterval(1);
    timer_->OnTimer = [this](TObject*) { run(); };
}

PanelRebuilder::~PanelRebuilder() = default;

bool PanelRebuilder::Request(int unit) {
    if (Busy())
        return false;
    pending_ = true;
    unit_ = unit;
    timer_->SetEnabled(true);
    return true;
}

void PanelRebuilder::run() {
    if (PanelHandlerScope::Active() || running_)
        return; // the timer tries again
    timer_->SetEnabled(false);
    pending_ = false;
    running_ = true;
    struct Done {
        bool& Running;
        ~Done() { Running = false; }
    } done{running_};
    closePanels_();
    for (TFrontPanelForm* panel : hostPanels_())
        if (panel->UnitNumber == unit_)
            panel->StartPictureTimer();
}

} // namespace panels
