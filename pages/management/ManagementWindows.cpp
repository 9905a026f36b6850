#include "pages/management/ManagementWindows.h"

#include "pages/management/TSMTPControlForm.h"
#include "pages/management/TTCPWEBForm.h"

namespace management_windows {
namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "TelnetSettings1Click", .title = "Telnet/Web Settings", .window = LocalWindow<TTCPWEBForm>()},
    // The Network Application menu's SMTP Global Settings; the window keeps
    // its own caption.
    {.handler = "GlobalSettings10Click", .window = LocalWindow<TSMTPControlForm>()},
};

} // namespace
} // namespace management_windows

PageGroup ManagementWindows() { return {.dedicatedPages = management_windows::Windows}; }
