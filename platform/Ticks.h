#pragma once
#include <cstdint>

// Milliseconds since an arbitrary start, on the monotonic clock; wraps
// after about 49.7 days like the counter it stands in for. Compare two
// readings by unsigned subtraction.
uint32_t GetTickCount();
