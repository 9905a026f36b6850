#pragma once
#include "pages/layer3/EntryListForm.h"

// The switch's IPv4 static routes: Add and Add Default Route write a route
// at its destination, mask and next hop with the row status "valid",
// Delete writes "invalid" for the selected route.
class TIpStaticRouteForm : public TEntryListForm {
public:
    explicit TIpStaticRouteForm(TComponent* owner);
};
