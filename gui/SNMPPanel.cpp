#include "gui/SNMPPanel.h"

#include <algorithm>
#include <exception>

#include "framework/MxSNMPRequest2Edits.h"

TSNMPPanel::TSNMPPanel(TComponent* owner, TMsgPanel* msgPanel, MxSNMPRequest2Edits* binder)
    : TPanel(owner), EditCtrl(binder) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    SetBevelOuter(bvNone);
    if (!msgPanel) {
        MsgPanel = new TMsgPanel(this);
        MsgPanel->SetAlign(alBottom);
        msgPanel = MsgPanel;
    }
    Status = msgPanel->StatusBar;
    if (EditCtrl)
        EditCtrl->SetStatusControl(Status);
    CtrlBtnPanel = new TCtrlBtnPanel(this);
    CtrlBtnPanel->RefreshBtn->OnClick = BindMethod(this, &TSNMPPanel::RefreshBtnClick);
    CtrlBtnPanel->CloseBtn->OnClick = BindMethod(this, &TSNMPPanel::CloseBtnClick);
    CtrlBtnPanel->StopBtn->OnClick = BindMethod(this, &TSNMPPanel::StopBtnClick);
    Splitter = new TSplitter(this);
    Splitter->SetParent(this);
    Splitter->SetWidth(SplitterWidth);
    Splitter->SetAlign(alRight);
    ClientPanel = new TPanel(this);
    ClientPanel->SetParent(this);
    ClientPanel->SetBevelOuter(bvNone);
    ClientPanel->SetAlign(alClient);
    SetBounds(0, 0, 0, 0);
}

void TSNMPPanel::SetClientCtrl(TControl* control) {
    if (ClientCtrl && ClientCtrl != control) {
        ClientCtrl->Hide();
        ClientCtrl->SetAlign(alNone);
    }
    ClientCtrl = control;
    control->SetAlign(alNone);
    control->SetParent(ClientPanel);
    control->Show();
    SetAlign(alNone);
    const int ownMessageHeight = MsgPanel ? MsgPanel->Height() : 0;
    const int width = control->Width() + CtrlBtnPanel->Width() + Splitter->Width() + 3;
    int height = control->Height() + ownMessageHeight;
    if (height < CtrlBtnPanel->ColumnHeight())
        height = CtrlBtnPanel->ColumnHeight() + ownMessageHeight;
    SetBounds(Left(), Top(), width, height);
    control->SetAlign(alClient);
}

void TSNMPPanel::FitForm(TForm* window) {
    SetAlign(alNone);
    OwnerForm = window;
    window->SetPosition(poMainFormCenter);
    window->SetClientWidth(std::max({window->ClientWidth(), Width(), MinFormWidth}));
    window->SetClientHeight(std::min(std::max(window->ClientHeight(), Height()), MaxFormHeight));
    window->SetClientWidth(std::min(window->ClientWidth(), MaxFormWidth));
    SetAlign(alClient);
}

void TSNMPPanel::RefreshBtnClick(TObject*) {
    if (!EditCtrl || Closing)
        return;
    EditCtrl->Request.Active = 1;
    if (EditCtrl->Busy)
        return;
    try {
        EditCtrl->GetValues();
    } catch (const std::exception& e) {
        EditCtrl->ShowStatus(e.what());
        EditCtrl->Request.Active = 1;
    }
}

void TSNMPPanel::CloseBtnClick(TObject*) {
    // A closing window has ended its binder's conversation already (and
    // may have deleted the binder); closing it again is all that is left.
    if (EditCtrl && !Closing) {
        EditCtrl->Request.Active = 0;
        if (EditCtrl->Busy)
            Application->ProcessMessages();
    }
    if (OwnerForm)
        OwnerForm->Close();
    else
        Application->MessageBox("Please initial close form", Application->Title());
}

void TSNMPPanel::StopBtnClick(TObject*) {
    if (!CtrlBtnPanel->RefreshBtn->Enabled())
        CtrlBtnPanel->RefreshBtn->SetEnabled(true);
    if (EditCtrl && !Closing)
        EditCtrl->Request.Active = 0;
}
