#pragma once
#include "pages/layer3/EntryListForm.h"

// The switch's IPv6 static routes: Add and Add Default write a route at
// its destination, prefix length, interface name and next hop with the row
// status "createAndGo", Delete writes "destroy" for the selected route.
class TIpv6StaticRouteForm : public TEntryListForm {
public:
    explicit TIpv6StaticRouteForm(TComponent* owner);
};
