#include "RequestTimeouts.h"

#include <algorithm>

#include "framework/MxDeviceSettings.h"
#include "framework/MxSNMPRequest2Edits.h"

namespace apptest {

void RequestTimeouts::Change(const std::vector<MxSNMPRequest2Edits*>& binders,
                             const std::function<int32_t(int32_t)>& timeout) {
    if (DeviceTimeout)
        return;
    DeviceTimeout = DeviceSettings.Timeout;
    DeviceSettings.Timeout = timeout(DeviceSettings.Timeout);
    for (MxSNMPRequest2Edits* binder : binders) {
        Kept.emplace_back(binder, binder->Request.Timeout);
        binder->Request.Timeout = timeout(binder->Request.Timeout);
    }
}

void RequestTimeouts::Restore(const std::vector<MxSNMPRequest2Edits*>& live) {
    if (DeviceTimeout)
        DeviceSettings.Timeout = *std::exchange(DeviceTimeout, std::nullopt);
    for (const auto& [binder, timeout] : Kept)
        if (std::find(live.begin(), live.end(), binder) != live.end())
            binder->Request.Timeout = timeout;
    Kept.clear();
}

} // namespace apptest
