#pragma once
#include "gui/PortListTableForm.h"

// The egress port groups: named sets of ports that egress rules refer to by
// ID, added, given new ports and deleted.
class TEgressACLPortGroupForm : public TPortListTableForm {
public:
    TEgressACLPortGroupForm(TComponent* owner, MainServices& main);

    static constexpr const char* NoPorts = "Please select ports.";

protected:
    // A group keeps at least one port: Set refuses an empty port list.
    void WriteSelectedRow() override;
};
