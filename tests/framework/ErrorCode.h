#pragma once
// The code of the framework error an action raises (0 when it raises none).
#include <functional>

#include "framework/MxException.h"

namespace fwtest {

inline int32_t ErrorCodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const MxException& e) {
        return e.HelpContext;
    }
    return 0;
}

} // namespace fwtest
