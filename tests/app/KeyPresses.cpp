#include "KeyPresses.h"

#include "ChoiceDialogs.h"
#include "WindowWrites.h"
#include "vcl/ComCtrls.h"

namespace apptest {

namespace {

bool OfferedToKeys(const TControl& control) { return control.Showing() && control.Enabled(); }

// A field of the view that passes Enter on to the window's default button.
bool PassesEnterOn(const TForm& view, const TControl& control) {
    if (!OfferedToKeys(control) || WindowOf(control) != &view)
        return false;
    if (const auto* edit = dynamic_cast<const TEdit*>(&control))
        return !ChosenInDialog(*edit);
    return dynamic_cast<const TComboBox*>(&control) || dynamic_cast<const TCheckBox*>(&control);
}

std::string CaptionWithoutMark(const std::string& caption) {
    std::string bare;
    for (char c : caption)
        if (c != '&')
            bare += c;
    return bare;
}

template <class Pick> TButton* FirstButtonOf(const TForm& view, Pick pick) {
    TButton* found = nullptr;
    EachControl(view, [&](TControl& control) {
        auto* button = dynamic_cast<TButton*>(&control);
        if (!found && button && OfferedToKeys(*button) && WindowOf(*button) == &view && pick(*button))
            found = button;
    });
    return found;
}

bool FocusReached(TWinControl& control) {
    if (!control.Focused())
        vcl::testing::focus(&control);
    return control.Focused();
}

} // namespace

TButton* DefaultButtonOf(const TForm& view) {
    return FirstButtonOf(view, [](const TButton& button) { return button.Default(); });
}

TWinControl* EnterFieldOf(TForm& view) {
    if (TWinControl* focused = vcl::testing::focusedControl(); focused && PassesEnterOn(view, *focused))
        return focused;
    TWinControl* field = nullptr;
    EachControl(view, [&](TControl& control) {
        if (!field && PassesEnterOn(view, control))
            field = dynamic_cast<TWinControl*>(&control);
    });
    return field;
}

TButton* GiveUpButtonOf(const TForm& view) {
    if (TButton* cancel = FirstButtonOf(view, [](const TButton& button) { return button.Cancel(); }))
        return cancel;
    return FirstButtonOf(view, [](const TButton& button) {
        const std::string caption = CaptionWithoutMark(button.Caption());
        return caption == "Cancel" || caption == "Close";
    });
}

bool PressSpace(TWinControl& control) {
    if (!FocusReached(control))
        return false;
    vcl::testing::pressKey(&control, VK_SPACE);
    return true;
}

bool PressEnter(TWinControl& field) {
    if (!FocusReached(field))
        return false;
    vcl::testing::pressKey(&field, VK_RETURN);
    return true;
}

} // namespace apptest
