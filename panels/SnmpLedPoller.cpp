#include "panels/SnmpLedPoller.h"

#include "catalogue/Catalogue.h"
#include "panels/SnmpPanelDevice.h"

namespace panels {

SnmpLedPoller::SnmpLedPoller(TForm* owner, int unit, TStatusPanel* status) : LedPoller(owner) {
    LedPoller.Request.VarList = LedStatusVarList(unit);
    LedPoller.Request.VarList.Description = " Led Status";
    LedPoller.Request.Timeout = 500;
    if (status)
        LedPoller.SetStatusTarget(status);
}

void SnmpLedPoller::AddLedShapes(const LedBinding& binding, TPanel* placeholder) {
    LedPoller.AddLedShapes(0, std::to_string(binding.Octet), catalogue::Enums().LedMaps.Map(binding.Map), placeholder,
                           binding.Left, binding.Gap, stRectangle, LedSize, LedSize);
}

void SnmpLedPoller::Start(int period) { LedPoller.Start(period); }

void SnmpLedPoller::Stop() { LedPoller.Stop(); }

} // namespace panels
