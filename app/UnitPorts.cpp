#include "app/UnitPorts.h"

#include "app/MainUnit.h"
#include "panels/PanelLayout.h"

namespace {

// The two uplinks that carry the stack when stacking is enabled.
constexpr int StackingUplinks = 2;

} // namespace

int PortsPerUnit(const std::string& model) {
    const bool stacking = StackMode == "enabled";
    for (const panels::ModelLayout& layout : panels::ModelLayouts())
        if (SameText(model, layout.ModelText))
            return layout.PortCount - (stacking ? StackingUplinks : 0);
    return 0;
}
