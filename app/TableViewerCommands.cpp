#include "app/TableViewerCommands.h"

namespace {

const ViewerEntry Viewers[] = {
    {"PortTable1Click", "/TBridge_Port"},
    {"StaticTable1Click", "/TBridge_StaticFilter"},
};

} // namespace

PageGroup TableViewerCommands() { return {.viewers = Viewers}; }
