#pragma once
// The benchmark's own process: its processor time, all threads together,
// and the memory its heap hands out.

#include <malloc.h>

#include <ctime>

namespace processuse {

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The bytes the heap hands out now, small blocks and mapped ones.
inline double HeapInUseKb() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

} // namespace processuse
