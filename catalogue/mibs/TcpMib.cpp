// Enumerations of the TCP-MIB (1.3.6.1.2.1.6), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace TcpMibTables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.2.1.6.1", "Retransmitting Unacknowledged Octets Algorithm"},
};
constexpr EnumItem Items0[] = {
    {1, "other"},
    {2, "constant"},
    {3, "rsre"},
    {4, "vanj"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.2.1.6.19.1.7", "State"},
};
constexpr EnumItem Items1[] = {
    {1, "closed"},   {2, "listen"},    {3, "synSent"}, {4, "synReceived"}, {5, "established"}, {6, "finWait1"},
    {7, "finWait2"}, {8, "closeWait"}, {9, "lastAck"}, {10, "closing"},    {11, "timeWait"},   {12, "deleteTCB"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}},
    {Columns1, Items1, {}},
};

} // namespace TcpMibTables

extern const EnumArea TcpMib{"1.3.6.1.2.1.6", "TCP-MIB", TcpMibTables::Lists};

} // namespace catalogue
