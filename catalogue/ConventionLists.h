// The enumerations that many columns share, as single list objects.
#pragma once

#include "framework/MxOptionList.h"

namespace catalogue {

struct ConventionLists {
    ConventionLists();

    // Built in this order, destroyed in the reverse order.
    MxOptionList EnabledDisabled;
    MxOptionList RowStatus;
    MxOptionList TruthValue;
    MxOptionList DisabledEnabled;
    MxOptionList OtherStart;
    MxOptionList RowStatusShort;
    MxOptionList InetAddressTypeIPv6;
    MxOptionList OtherDisabledEnabled;
    MxOptionList NoneStart;
    MxOptionList StorageType;
    MxOptionList InetAddressType;
    MxOptionList InetAddressTypeIPv4;
    MxOptionList IpVersion;
};

} // namespace catalogue
