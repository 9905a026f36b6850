#include "app/TableViewerCommands.h"

namespace {

const ViewerEntry Viewers[] = {
    {"Information3Click", "/TMIB_Info"},
    {"GeneralTable1Click", "/TIFMib_LastChangeTable"},
    {"IfTable1Click", "/TMIB_IFTable"},
    {"IFCounter1Click", "/TMIB_IFCounters"},
    {"IPCounters1Click", "/TMIB_IPCounters"},
    {"IPRouting1Click", "/TMIB_IPRouting"},
    {"IPAddressTable1Click", "/TMIB_IPAddress"},
    {"ICMPCounters1Click", "/TMIB_ICMPCounters"},
    {"UDPCounters1Click", "/TMIB_UDPCounters"},
    {"Statistics1Click", "/TRmon_Statistics"},
    {"History1Click", "/TRmon_History"},
    {"AlarmEvent1Click", "/TRmon_AlarmEvent"},
    {"PortTable1Click", "/TBridge_Port"},
    {"StaticTable1Click", "/TBridge_StaticFilter"},
    {"ARPTable1Click", "/TMIB_ARP"},
    {"PIMInformation1Click", "/TLayer3_PIM"},
};

} // namespace

PageGroup TableViewerCommands() { return {.viewers = Viewers}; }
