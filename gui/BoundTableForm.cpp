#include "gui/BoundTableForm.h"

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

TBoundTableForm::TBoundTableForm(TComponent* owner, int designWidth, int designHeight, const char* notReady)
    : TBasicForm(owner, designWidth, designHeight), NotReady(notReady) {
    OnCloseQuery = BindMethod(this, &TBoundTableForm::FormCloseQuery);
    OnClose = BindMethod(this, &TBoundTableForm::FormClose);
}

bool TBoundTableForm::Ready() const { return Readiness->DataComplete(); }

void TBoundTableForm::ReleaseTable() {
    Readiness.reset();
    ReleaseBindersAndPickers({Edits}, {});
    Edits = nullptr;
}

void TBoundTableForm::FormCloseQuery(TObject*, bool& canClose) {
    // Without a refusal of its own the window closes at once: a read out is
    // cut short, a write out finished before it goes (the readiness waits for its stages).
    canClose = Readiness->DataComplete() || !NotReady;
    if (!canClose)
        ShowMessage(NotReady);
}

void TBoundTableForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    ReleaseTable();
}
