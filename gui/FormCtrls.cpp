#include "gui/FormCtrls.h"

#include "vcl/StdCtrls.h"

namespace {

template <class F> void ForEachOwned(TComponent* owner, F f) {
    for (int i = 0; i < owner->ComponentCount(); ++i)
        f(owner->Components(i));
}

void SetFormCtrlsEnabled(TComponent* owner, bool edits, bool lists, bool checks, bool enabled) {
    const TColor colour = enabled ? clWindow : clBtnFace;
    ForEachOwned(owner, [&](TComponent* component) {
        auto* control = dynamic_cast<TControl*>(component);
        const bool selected =
            (edits && dynamic_cast<TEdit*>(component)) || (lists && dynamic_cast<TComboBox*>(component));
        if (selected) {
            control->SetEnabled(enabled);
            control->SetColor(colour);
        } else if (checks && dynamic_cast<TCheckBox*>(component)) {
            control->SetEnabled(enabled);
        }
    });
}

} // namespace

void ResetFormCtrls(TComponent* owner, bool edits, bool lists, bool checks) {
    ForEachOwned(owner, [&](TComponent* component) {
        if (auto* edit = dynamic_cast<TEdit*>(component); edit && edits) {
            edit->SetText("");
        } else if (auto* combo = dynamic_cast<TComboBox*>(component); combo && lists) {
            combo->SetText("");
            combo->SetItemIndex(combo->Items()->Count() > 0 ? 0 : -1);
        } else if (auto* box = dynamic_cast<TCheckBox*>(component)) {
            box->SetChecked(!checks);
        }
    });
}

void DisableFormCtrls(TComponent* owner, bool edits, bool lists, bool checks) {
    SetFormCtrlsEnabled(owner, edits, lists, checks, false);
}

void EnableFormCtrls(TComponent* owner, bool edits, bool lists, bool checks) {
    SetFormCtrlsEnabled(owner, edits, lists, checks, true);
}
