#include "pages/management/ManagementWindows.h"

#include "pages/management/TTCPWEBForm.h"

namespace {

const DedicatedPageEntry Windows[] = {
    {.handler = "TelnetSettings1Click", .title = "Telnet/Web Settings", .window = LocalWindow<TTCPWEBForm>()},
};

} // namespace

PageGroup ManagementWindows() { return {.dedicatedPages = Windows}; }
