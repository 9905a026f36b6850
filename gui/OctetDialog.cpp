// The check-box dialog that edits an octet item of the grid bit by bit.

#include <algorithm>
#include <exception>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/EditsPanel.h"
#include "gui/ScopeExit.h"
#include "vcl/Buttons.h"
#include "vcl/SysUtils.h"

void TEditsPanel::SetOctetItem(int row, int perLine, int count) {
    if (!ValidRow(row) || (UIVars[static_cast<size_t>(row)].Kind != UIK_READONLY_EDIT &&
                           UIVars[static_cast<size_t>(row)].Kind != UIK_EDIT))
        throw Exception("You can only assign Octet Item to a Edit!");
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    var.OctetItem = std::make_unique<UIOctetItem>(UIOctetItem{perLine > 0 ? perLine : 1, count});
    static_cast<TEdit*>(var.Control)->SetReadOnly(true);
    HookOctetEdit(row);
}

void TEditsPanel::HookOctetEdit(int row) {
    auto* edit = static_cast<TEdit*>(UIVars[static_cast<size_t>(row)].Control);
    edit->OnClick = [this, row](TObject*) { ShowOctetDialog(row); };
    edit->OnKeyPress = [this, row](TObject*, char&) { ShowOctetDialog(row); };
}

void TEditsPanel::ShowOctetDialog(int row) {
    UISnmpVar& var = UIVars[static_cast<size_t>(row)];
    const UIOctetItem item = *var.OctetItem;
    const bool settable = !IsVarReadOnly(row);
    TForm dialog(Application);
    dialog.SetPosition(poOwnerFormCenter);
    dialog.SetCaption(var.Label->Caption());
    dialog.SetBorderIcons(biSystemMenu);
    try {
        EditCtrl->ReadControls(-1);
    } catch (const std::exception&) {
        // The dialog shows what the variable holds.
    }
    std::vector<TControl*> boxes;
    std::string bits;
    int lastBoxRight = 0;
    int lastBoxBottom = 0;
    for (int n = 0; n < item.Count; ++n) {
        auto* label = new TLabel(&dialog);
        label->SetParent(&dialog);
        label->SetCaption(std::to_string(n + 1));
        auto* box = new TCheckBox(&dialog);
        box->SetParent(&dialog);
        box->SetWidth(20);
        box->SetEnabled(settable);
        const int line = n / item.PerLine;
        const int left = (n % item.PerLine) * 20 + 10;
        label->SetBounds(left, line * (box->Height() + label->Height()) + 10, label->Width(), label->Height());
        box->SetBounds(left, label->Height() + line * (label->Height() + box->Height()) + 10, 20, box->Height());
        if (n < item.PerLine)
            lastBoxRight = box->Left() + box->Width();
        lastBoxBottom = box->Top() + box->Height();
        boxes.push_back(box);
        bits += (n ? "," : "") + std::to_string(n);
    }
    const ScopeExit rebind([&] {
        EditCtrl->Unbind(row);
        EditCtrl->BindEdits(row, var.Format, static_cast<TEdit*>(var.Control));
        EditCtrl->ShowValues(row);
        EditCtrl->ReadControls(row);
    });
    EditCtrl->Unbind(row);
    EditCtrl->BindBitControls(row, bits, boxes);
    try {
        EditCtrl->ShowValues(row);
    } catch (const std::exception&) {
        ClearVar(row);
        for (TControl* box : boxes)
            static_cast<TCheckBox*>(box)->SetChecked(false);
    }
    const int buttonTop = lastBoxBottom + 10;
    int left = 10;
    auto addButton = [&](const char* caption, TModalResult result) {
        auto* button = new TButton(&dialog);
        button->SetParent(&dialog);
        button->SetCaption(caption);
        button->SetModalResult(result);
        button->SetBounds(left, buttonTop, button->Width(), button->Height());
        left += button->Width() + 10;
        return button;
    };
    TButton* ok = addButton("OK", mrOk);
    if (settable) {
        addButton("Cancel", mrCancel);
        addButton("Check All", mrNone)->OnClick = [&boxes](TObject*) {
            for (TControl* box : boxes)
                static_cast<TCheckBox*>(box)->SetChecked(true);
        };
        addButton("Clear Checks", mrNone)->OnClick = [&boxes](TObject*) {
            for (TControl* box : boxes)
                static_cast<TCheckBox*>(box)->SetChecked(false);
        };
    }
    // Wide enough for the boxes, and for the buttons of a writable item,
    // which a short line of boxes would cut off.
    dialog.SetClientWidth(std::max(lastBoxRight + 10 + 50, left));
    dialog.SetClientHeight(ok->Top() + ok->Height() + 10);
    if (dialog.ShowModal() == mrOk)
        EditCtrl->ReadControls(row);
}
