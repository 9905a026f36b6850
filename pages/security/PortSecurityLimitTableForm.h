#pragma once
#include "gui/NoLimitBox.h"
#include "gui/PortListTableForm.h"

// What makes one table of learning limits differ from another.
struct PortSecurityLimitDescriptor {
    const PortListTableDescriptor& Table;
    // The field that holds the limit.
    int LimitField;
    // Refresh and Set pressed while a read runs answer these; nullptr
    // ignores the button silently.
    const char* RefreshNotReady;
    const char* SetNotReady;
};

// A table of learning limits with "No Limit" beside the limit: -1 is
// written for it, and a row whose limit is -1 shows it ticked. Add and Set
// need a limit (typed or "No Limit") before they look at the keys.
class TPortSecurityLimitTableForm : public TPortListTableForm {
public:
    TPortSecurityLimitTableForm(TComponent* owner, const PortSecurityLimitDescriptor& descriptor, MainServices& main);

    TEdit* MaxLearnAddressEdit;
    NoLimitBox Nolimit;
    TCheckBox* CBoxNolimit;

    static constexpr const char* LimitMissing = "Please input a Max. Learn Address number.";

protected:
    void SelectionChanged() override;

private:
    // The button's own click runs once the window is ready and has a limit.
    void Guard(TButton* button, const char* notReady);
};
