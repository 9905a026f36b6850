#pragma once
#include "pages/layer3/EntryListForm.h"

// The switch's IPv6 neighbour cache: Add writes a static entry at its IPv6
// address, MAC address and interface name with the row status
// "createAndGo", Delete writes "destroy" for the selected entry.
class TARPIPV6ControlForm : public TEntryListForm {
public:
    explicit TARPIPV6ControlForm(TComponent* owner);
};
