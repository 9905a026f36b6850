// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.38), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule38Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.5", "NetBIOS Node Type"},
};
constexpr EnumItem Items0[] = {
    {1, "broadcast"},
    {2, "peer_to_peer"},
    {3, "mixed"},
    {4, "hybid"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.38.3.2.1.1.6", "Lease State"},
};
constexpr EnumItem Items1[] = {
    {1, "predefined"},
    {2, "infinite"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.38.3.3.1.4", "Type"},
};
constexpr EnumItem Items2[] = {
    {1, "ethernet"},
    {2, "ieee802"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.38.3.4.1.4", "Type"},
};
constexpr EnumItem Items3[] = {
    {1, "ethernet"},
    {2, "iee802"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.38.3.4.1.5", "State"},
};
constexpr EnumItem Items4[] = {
    {1, "manual"},
    {2, "automatic"},
};

constexpr EnumColumn Columns5[] = {
    {"1.3.6.1.4.1.64223.12.38.3.5.1.2", "Detection Method"},
};
constexpr EnumItem Items5[] = {
    {1, "ping"},
    {2, "gratuitous-arp"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}}, {Columns5, Items5, {}},
};

} // namespace EnterpriseModule38Tables

extern const EnumArea EnterpriseModule38{"1.3.6.1.4.1.64223.12.38", "enterprise common module",
                                         EnterpriseModule38Tables::Lists};

} // namespace catalogue
