#include "pages/layer2/MSTPNewRequestEdits.h"

#include "framework/MxException.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/VlanListBitmap.h"
#include "vcl/Controls.h"

MSTPNewRequestEdits::MSTPNewRequestEdits(TForm* owner) : MxSNMPRequest2Edits(owner) {}

void MSTPNewRequestEdits::ListTexts(MxSNMPVarList& row) const {
    for (int k = 0; k < Bitmaps; ++k) {
        std::string& value = *row.GetVar(FirstBitmap + k)->Value;
        if (ShowsRange(value))
            value = HexToVlanList(value, k, false);
    }
}

// A marker read as a bitmap named VLANs the switch never gave.
bool MSTPNewRequestEdits::ShowsRange(const std::string& text) { return text != NotDone && text != NullValueText; }

void MSTPNewRequestEdits::PrepareSet() {
    MxSNMPRequest2Edits::PrepareSet();
    MxSNMPVarList& list = Request.VarList;
    switch (Mode) {
    case Write::Add:
        *list.GetVar(RowStatus)->Value = "createAndGo";
        break;
    case Write::Edit:
        // The typed lists, not the values read from them: a list is no hex text.
        for (const auto& binding : Bindings) {
            const int k = binding->VarIndex - FirstBitmap;
            if (k < 0 || k >= Bitmaps || !WrittenRanges[k])
                continue;
            std::string typed = binding->Controls.front()->Text();
            if (!VlanListToHex(typed))
                throw MxException("\"" + typed + "\" is not a VLAN list.", 0);
            *list.GetVar(binding->VarIndex)->Value = typed;
        }
        break;
    case Write::Delete:
        *list.GetVar(RowStatus)->Value = "destroy";
        break;
    }
}
