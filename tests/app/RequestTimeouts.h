#pragma once
// The requests' time-outs of a window's binders and of the device settings,
// changed for a while (a step of a moody agent, a case that holds its
// replies) and given back.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class MxSNMPRequest2Edits;

namespace apptest {

class RequestTimeouts {
public:
    // Each time-out becomes what the function makes of it; changed already,
    // they stay as they are until given back.
    void Change(const std::vector<MxSNMPRequest2Edits*>& binders, const std::function<int32_t(int32_t)>& timeout);
    // Each binder still among the live ones (its window may have closed
    // meanwhile) and the device settings get their own back.
    void Restore(const std::vector<MxSNMPRequest2Edits*>& live);

private:
    std::vector<std::pair<MxSNMPRequest2Edits*, int32_t>> Kept;
    std::optional<int32_t> DeviceTimeout;
};

} // namespace apptest
