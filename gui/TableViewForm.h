#pragma once
#include "gui/PortListTableForm.h"

// A table that is shown and never written: its rows, the selected row in
// read-only controls (port lists on pickers) and nothing where no row is
// selected; Refresh, Stop and Close. The descriptor names no write.
class TTableViewForm : public TPortListTableForm {
public:
    TTableViewForm(TComponent* owner, MainServices& main, const PortListTableDescriptor* descriptor);
};
