#include "gui/ListViewPanel.h"

#include <algorithm>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/CtrlBtnPanel.h"

TListViewPanel::TListViewPanel(TComponent* owner, MxSNMPRequest2Edits* binder) : TPanel(owner) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    SetBevelOuter(bvNone);
    ListView = new TListView(this);
    ListView->SetParent(this);
    binder->SetListView(ListView, false);
    int characters = 0;
    for (int c = 0; c < ListView->Columns()->Count(); ++c)
        characters += static_cast<int>(ListView->Columns()->Items(c)->Caption().size());
    // The list view has no border width of its own.
    SetBounds(Left(), Top(), std::min(PixelsPerCaptionChar * characters, MaxWidth), DefaultHeight);
    ListView->SetAlign(alClient);
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel* column) {
    for (TControl* shown : std::initializer_list<TControl*>{column->SamplesLabel, column->Counter, column->RefreshBtn,
                                                            column->EditBtn, column->CloseBtn})
        shown->Show();
    column->EditBtn->SetEnabled(false);
    column->DeleteBtn->SetEnabled(false);
    for (TControl* hidden : std::initializer_list<TControl*>{column->SetCheckedBtn, column->CheckAllBtn,
                                                             column->ClearChecksBtn, column->StopBtn})
        hidden->Hide();
    column->AddBtn->SetVisible(HasAddStatus());
    column->DeleteBtn->SetVisible(HasDeleteStatus());
    column->ArrangeBtns();
}
