#pragma once
#include "gui/PortListTableForm.h"

// The RSPAN VLANs: each with ingress and egress source ports, a redirect
// port and the mirror group it is bound to. Only a VLAN bound to a mirror
// group has editable source ports, and while one is bound the others cannot
// be given a mirror group.
class TRSPANForm : public TPortListTableForm {
public:
    TRSPANForm(TComponent* owner, MainServices& main);

    TEdit* ED_VLANID;
    TEdit* MirrorIDEdit;

    static constexpr const char* GroupOutOfRange = "Please input a number between 1-4.";

protected:
    void SelectionChanged() override;
    void WriteSelectedRow() override;

private:
    bool AnyPortTicked(int picker) const;
    // The selected row held a redirect port that no box shows ticked now.
    bool RedirectCleared() const;
};
