#include "app/TableViewerCommands.h"

namespace {

const ViewerEntry Viewers[] = {
    {"PortTable1Click", "/TBridge_Port"},
    {"StaticTable1Click", "/TBridge_StaticFilter"},
    {"PIMInformation1Click", "/TLayer3_PIM"},
};

} // namespace

PageGroup TableViewerCommands() { return {.viewers = Viewers}; }
