#include "gui/NoLimitBox.h"

#include "framework/MxText.h"

NoLimitBox::NoLimitBox(TWinControl* parent, TEdit* edit, int32_t noLimit, int left, int top, int width)
    : Box(new TCheckBox(parent)), Edit(edit), NoLimit(noLimit) {
    Box->SetParent(parent);
    Box->SetCaption("No Limit");
    Box->SetBounds(left, top, width, 17);
    Box->OnClick = [this](TObject* sender) { Clicked(sender); };
}

void NoLimitBox::Lock(bool locked) {
    Locked = locked;
    Edit->SetEnabled(!locked);
    Edit->SetColor(locked ? clBtnFace : clWindow);
}

void NoLimitBox::Clicked(TObject*) {
    if (Following)
        return;
    Lock(Box->Checked());
    Edit->SetText(Box->Checked() ? std::to_string(NoLimit) : "");
}

void NoLimitBox::Follow() {
    Following = true;
    Box->SetChecked(ParseInt32(Edit->Text()) == NoLimit);
    Following = false;
    // An edit the box did not lock is left as the window has made it.
    if (Box->Checked() || Locked)
        Lock(Box->Checked());
}

void NoLimitBox::Untick() {
    Following = true;
    Box->SetChecked(false);
    Following = false;
}

void NoLimitBox::Release() {
    Untick();
    if (Locked)
        Lock(false);
}
