#pragma once
#include <span>
#include <string>
#include <vector>

#include "gui/BasicForm.h"

// The names of the TLVs a port may transmit, by bit number (bit 0 the most
// significant bit of the value's octet), and the look of the dialog that
// chooses them.
struct TlvChoice {
    std::span<const char* const> Names;
    // A TLV the dialog does not offer (-1: none): its box stays hidden and
    // the choice passes through from the text unchanged.
    int HiddenBit;
    const char* Caption;
    int Width;
    int Height;
};

// The check-box dialog that builds a TLV names text: one box per TLV, ticked
// from the text it is opened on; "Set Checked" (Enter) gives back the text
// of the ticked boxes, "Close" (Escape) leaves it as it was.
class TLLDPPortConfigurationForm : public TBasicForm {
public:
    TLLDPPortConfigurationForm(TComponent* owner, const TlvChoice& choice);

    // Shows the dialog modally on the names text, captioned with the device
    // address; true when "Set Checked" replaced the text.
    bool Choose(std::string& names, const std::string& deviceAddress);

    void SetButtonClick(TObject* sender);
    void CloseButtonClick(TObject* sender);

    // One box per name, in bit order.
    std::vector<TCheckBox*> Boxes;
    TButton* SetButton = nullptr;
    TButton* CloseButton = nullptr;

private:
    void UncheckBoxes();

    const TlvChoice& Choice;
    std::string Chosen;
};
