// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.94), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule94Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.94.1.1.2", "Mode"},
};
constexpr EnumItem Items0[] = {
    {1, "boundary"},
    {2, "p2p-transparent"},
    {3, "e2e-transparent"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.94.1.1.3", "Protocol"},
};
constexpr EnumItem Items1[] = {
    {1, "udp"},
    {2, "ethernet"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.3", "Sync Interval"},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.5", "Port SI"},
};
constexpr EnumItem Items2[] = {
    {1, "half-second"},
    {2, "one-second"},
    {3, "two-second"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.94.1.2.2.1.6", "Delay Mechanism"},
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.2", "Port DM"},
    {"1.3.6.1.4.1.64223.12.94.1.4.2.1.1", "Delay Mechanism"},
};
constexpr EnumItem Items3[] = {
    {1, "e2e"},
    {2, "p2p"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.94.1.3.1.1.1", "Port Role"},
};
constexpr EnumItem Items4[] = {
    {1, "initializing"}, {2, "faulty"},  {3, "disabled"},     {4, "listening"}, {5, "pre-master"},
    {6, "master"},       {7, "passive"}, {8, "uncalibrated"}, {9, "slave"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule94Tables

extern const EnumArea EnterpriseModule94{"1.3.6.1.4.1.64223.12.94", "enterprise common module",
                                         EnterpriseModule94Tables::Lists};

} // namespace catalogue
