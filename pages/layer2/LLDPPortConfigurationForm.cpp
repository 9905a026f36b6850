#include "pages/layer2/LLDPPortConfigurationForm.h"

#include <cstdint>

#include "framework/MxBitsText.h"
#include "framework/MxOctets.h"

namespace lldp_port_configuration_form {
namespace {

constexpr int Margin = 16;
constexpr int BoxHeight = 24;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;

} // namespace
} // namespace lldp_port_configuration_form

TLLDPPortConfigurationForm::TLLDPPortConfigurationForm(TComponent* owner, const TlvChoice& choice)
    : TBasicForm(owner, choice.Width, choice.Height), Choice(choice) {
    using namespace lldp_port_configuration_form;

    SetBorderIcons(biSystemMenu);
    int top = Margin;
    for (std::size_t bit = 0; bit < choice.Names.size(); ++bit) {
        auto* box = new TCheckBox(this);
        box->SetParent(this);
        box->SetCaption(choice.Names[bit]);
        const bool shown = static_cast<int>(bit) != choice.HiddenBit;
        box->SetVisible(shown);
        box->SetBounds(Margin, top, ClientWidth() - 2 * Margin, 20);
        if (shown)
            top += BoxHeight;
        Boxes.push_back(box);
    }
    // The buttons go below the boxes, the dialog growing to hold them.
    const int buttonTop = top + Margin / 2;
    if (ClientHeight() < buttonTop + ButtonHeight + Margin)
        SetClientHeight(buttonTop + ButtonHeight + Margin);
    const int gap = (ClientWidth() - 2 * ButtonWidth) / 3;
    SetButton = new TButton(this);
    SetButton->SetParent(this);
    SetButton->SetCaption("Set Checked");
    SetButton->SetBounds(gap, buttonTop, ButtonWidth, ButtonHeight);
    SetButton->OnClick = BindMethod(this, &TLLDPPortConfigurationForm::SetButtonClick);
    // Enter sets the ticked names, Escape closes: the dialog answers the keyboard alone.
    SetButton->SetDefault(true);
    CloseButton = new TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetCaption("Close");
    CloseButton->SetBounds(2 * gap + ButtonWidth, buttonTop, ButtonWidth, ButtonHeight);
    CloseButton->OnClick = BindMethod(this, &TLLDPPortConfigurationForm::CloseButtonClick);
    CloseButton->SetCancel(true);
}

bool TLLDPPortConfigurationForm::Choose(std::string& names, const std::string& deviceAddress) {
    SetCaption(std::string(Choice.Caption) + deviceAddress);
    const std::vector<uint8_t> bits = HexToOctets(NamesToBits(names, Choice.Names, 1));
    for (std::size_t bit = 0; bit < Boxes.size(); ++bit)
        Boxes[bit]->SetChecked((bits.at(bit / 8) & (0x80u >> bit % 8)) != 0);
    Chosen.clear();
    ShowModal();
    UncheckBoxes();
    if (Chosen.empty())
        return false;
    names = Chosen;
    return true;
}

void TLLDPPortConfigurationForm::SetButtonClick(TObject*) {
    std::vector<uint8_t> bits((Boxes.size() + 7) / 8, 0);
    for (std::size_t bit = 0; bit < Boxes.size(); ++bit)
        if (Boxes[bit]->Checked())
            bits[bit / 8] |= static_cast<uint8_t>(0x80u >> bit % 8);
    Chosen = BitsToNames(OctetsToHex(bits), Choice.Names);
    SetModalResult(mrOk);
}

void TLLDPPortConfigurationForm::CloseButtonClick(TObject*) { SetModalResult(mrCancel); }

void TLLDPPortConfigurationForm::UncheckBoxes() {
    for (TCheckBox* box : Boxes)
        box->SetChecked(false);
}
