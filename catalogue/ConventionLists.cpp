#include "catalogue/ConventionLists.h"

#include "catalogue/OptionListBuilder.h"

namespace catalogue {

namespace {

constexpr EnumItem EnabledDisabledItems[] = {{1, "enabled"}, {2, "disabled"}};
constexpr EnumItem RowStatusItems[] = {{1, "active"},      {2, "notInService"},  {3, "notReady"},
                                       {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}};
constexpr EnumItem TruthValueItems[] = {{1, "true"}, {2, "false"}};
constexpr EnumItem DisabledEnabledItems[] = {{2, "disabled"}, {3, "enabled"}};
constexpr EnumItem OtherStartItems[] = {{1, "other"}, {2, "start"}};
constexpr EnumItem RowStatusShortItems[] = {{1, "active"}, {4, "createAndGo"}, {6, "destroy"}};
constexpr EnumItem InetAddressTypeIPv6Items[] = {{0, "unknown"}, {2, "ipv6"}};
constexpr EnumItem OtherDisabledEnabledItems[] = {{1, "other"}, {2, "disabled"}, {3, "enabled"}};
constexpr EnumItem NoneStartItems[] = {{1, "none"}, {2, "start"}};
constexpr EnumItem StorageTypeItems[] = {
    {1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}};
constexpr EnumItem InetAddressTypeItems[] = {{0, "unknown"}, {1, "ipv4"},  {2, "ipv6"},
                                             {3, "ipv4z"},   {4, "ipv6z"}, {16, "dns"}};
constexpr EnumItem InetAddressTypeIPv4Items[] = {{0, "unknown"}, {1, "ipv4"}};
constexpr EnumItem IpVersionItems[] = {{1, "ipv4"}, {2, "ipv6"}};

} // namespace

ConventionLists::ConventionLists()
    : EnabledDisabled(MakeOptionList(EnabledDisabledItems)), RowStatus(MakeOptionList(RowStatusItems)),
      TruthValue(MakeOptionList(TruthValueItems)), DisabledEnabled(MakeOptionList(DisabledEnabledItems)),
      OtherStart(MakeOptionList(OtherStartItems)), RowStatusShort(MakeOptionList(RowStatusShortItems)),
      InetAddressTypeIPv6(MakeOptionList(InetAddressTypeIPv6Items)),
      OtherDisabledEnabled(MakeOptionList(OtherDisabledEnabledItems)), NoneStart(MakeOptionList(NoneStartItems)),
      StorageType(MakeOptionList(StorageTypeItems)), InetAddressType(MakeOptionList(InetAddressTypeItems)),
      InetAddressTypeIPv4(MakeOptionList(InetAddressTypeIPv4Items)), IpVersion(MakeOptionList(IpVersionItems)) {}

} // namespace catalogue
