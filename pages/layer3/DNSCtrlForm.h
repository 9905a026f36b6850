#pragma once
#include "pages/layer3/EntryListForm.h"

// The DNS relay's static host entries: Add writes a domain name and its
// IPv4 address with the state "valid", Delete writes "invalid" for the
// selected entry.
class TDNSCtrlForm : public TEntryListForm {
public:
    explicit TDNSCtrlForm(TComponent* owner);
};
