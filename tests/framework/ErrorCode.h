#pragma once
#include <cstdint>
#include <functional>

#include "framework/MxException.h"

// The code of the framework exception that f raises; 0 when it raises none.
inline int32_t CodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const MxException& e) {
        return e.HelpContext;
    }
    return 0;
}
