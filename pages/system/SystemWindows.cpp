#include "pages/system/SystemWindows.h"

#include "pages/system/TimeRangeForm.h"

namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "TimeRange1Click", .title = "Time Range Management Table", .window = LocalWindow<TTimeRangeForm>()},
};

} // namespace

PageGroup SystemWindows() { return {.dedicatedPages = DedicatedPages}; }
