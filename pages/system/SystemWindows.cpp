#include "pages/system/SystemWindows.h"

#include "pages/system/CurrentTimeForm.h"
#include "pages/system/Dot3ControlForm.h"
#include "pages/system/Dot3PauseForm.h"
#include "pages/system/LogSaveControlForm.h"
#include "pages/system/MultipleConfigControlForm.h"
#include "pages/system/SummerTimeForm.h"
#include "pages/system/SystemLogHostForm.h"
#include "pages/system/TimeRangeForm.h"

namespace system_windows {
namespace {

const DedicatedPageEntry DedicatedPages[] = {
    {.handler = "MultipleConfigControl1Click",
     .title = "Multiple Configuration Settings",
     .window = LocalWindow<TMultipleConfigControlForm>()},
    {.handler = "SystemLogServerTable1Click",
     .title = "System Log Server Table",
     .window = LocalWindow<TSystemLogHostForm>(),
     .owner = WindowOwner::MainWindow},
    {.handler = "SystemLogSaveControl1Click",
     .title = "System Log Save Settings",
     .window = LocalWindow<TLogSaveControlForm>()},
    {.handler = "TimeRange1Click", .title = "Time Range Management Table", .window = LocalWindow<TTimeRangeForm>()},
    {.handler = "Time1Click", .title = "Current Time", .window = LocalWindow<TCurrentTimeForm>()},
    {.handler = "SummerTime1Click", .title = "Summer Time Settings", .window = LocalWindow<TSummerTimeForm>()},
    {.handler = "dot3ControlTable1Click", .title = "Dot3 Control Table", .window = LocalWindow<Tdot3ControlForm>()},
    {.handler = "dot3PauseTable1Click", .title = "Dot3 Pause Table", .window = LocalWindow<Tdot3PauseForm>()},
};

} // namespace
} // namespace system_windows

PageGroup SystemWindows() { return {.dedicatedPages = system_windows::DedicatedPages}; }
