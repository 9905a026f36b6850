#pragma once
#include <array>

#include "framework/MxSNMPRequest2Edits.h"
#include "pages/system/Dot3InterfaceForm.h"

// The interface list's binder: each interface's supported functions are
// listed by name, and its value goes back to bits for the function boxes
// when the row is selected.
class Dot3ControlRequest2Edits : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void OnRow() override;
    void ListTexts(MxSNMPVarList& row) const override;
    void ReadSelectedRow() override;
};

// The MAC control functions each interface supports, with the count of
// unknown control opcodes it received.
class Tdot3ControlForm : public TDot3InterfaceForm {
public:
    explicit Tdot3ControlForm(TComponent* owner);

    // One box per bit of the supported functions; the first, "pause", is the
    // only function there is and the only box shown.
    std::array<TCheckBox*, 8> FunctionBoxes = {};

protected:
    void BuildArea(int top) override;
    void BindArea() override;
    void ListRead() override;
    void AreaReset() override;
    MxSNMPRequest2Edits* MakeTableEdits() override;
};
