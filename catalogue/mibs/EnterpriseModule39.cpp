// Enumerations of the enterprise common module (1.3.6.1.4.1.64223.12.39), in building order.
// Generated data: every text stands exactly as the device shows it, letter case and spelling included.
#include "catalogue/mibs/MibAreas.h"

namespace catalogue {
namespace EnterpriseModule39Tables {

constexpr EnumColumn Columns0[] = {
    {"1.3.6.1.4.1.64223.12.39.1.7", "Redirect Destination"},
};
constexpr EnumItem Items0[] = {
    {1, "quarantine_server"},
    {2, "vpac_login_page"},
};

constexpr EnumColumn Columns1[] = {
    {"1.3.6.1.4.1.64223.12.39.1.13", "RADIUS Protocol"},
};
constexpr EnumItem Items1[] = {
    {1, "local"}, {2, "pap"}, {3, "chap"}, {4, "ms_chap"}, {5, "ms_chapv2"}, {6, "eap_md5"},
};

constexpr EnumColumn Columns2[] = {
    {"1.3.6.1.4.1.64223.12.39.1.15", "Authenticate Page"},
    {"1.3.6.1.4.1.64223.12.39.4.2.1.1", "Page"},
};
constexpr EnumItem Items2[] = {
    {1, "japanese"},
    {2, "english"},
};

constexpr EnumColumn Columns3[] = {
    {"1.3.6.1.4.1.64223.12.39.1.19.1.3", "Protocol"},
};
constexpr EnumItem Items3[] = {
    {1, "all"},
    {2, "tcp"},
    {3, "udp"},
};

constexpr EnumColumn Columns4[] = {
    {"1.3.6.1.4.1.64223.12.39.1.19.1.6", "State"},  {"1.3.6.1.4.1.64223.12.71.2.1.1.5", "Status"},
    {"1.3.6.1.4.1.64223.12.80.2.1.1.1.5", "State"}, {"1.3.6.1.4.1.64223.12.80.2.2.1.1.5", "Status"},
    {"1.3.6.1.4.1.64223.12.91.1.1.1.12", "State"},  {"1.3.6.1.4.1.64223.12.91.1.2.1.2", "Operation State"},
};
constexpr EnumItem Items4[] = {
    {1, "active"},
    {2, "inactive"},
};

constexpr EnumListTable Lists[] = {
    {Columns0, Items0, {}}, {Columns1, Items1, {}}, {Columns2, Items2, {}},
    {Columns3, Items3, {}}, {Columns4, Items4, {}},
};

} // namespace EnterpriseModule39Tables

extern const EnumArea EnterpriseModule39{"1.3.6.1.4.1.64223.12.39", "enterprise common module",
                                         EnterpriseModule39Tables::Lists};

} // namespace catalogue
