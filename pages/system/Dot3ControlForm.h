#pragma once
#include <array>

#include "pages/system/Dot3InterfaceForm.h"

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
};
