#pragma once
#include "gui/CtrlBtnPanel.h"
#include "gui/MsgPanel.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

class MxSNMPRequest2Edits;

// A generated page area: the button column on the right, a one-line status
// area at the bottom and a client area showing one content control. It
// binds one binder (not owned): the status bar is the binder's status
// target, Refresh reads, Stop stops and Close closes the window fitted to
// the panel.
class TSNMPPanel : public TPanel {
public:
    // With msgPanel given the panel writes into that panel's status bar
    // and has no message panel of its own.
    TSNMPPanel(TComponent* owner, TMsgPanel* msgPanel, MxSNMPRequest2Edits* binder);

    // Shows the control in the client area and sizes the panel to it.
    void SetClientCtrl(TControl* control);
    // Remembers the window and fits it to the panel (client area at least
    // 350 wide, at most 800 x 550).
    void FitForm(TForm* window);

    void RefreshBtnClick(TObject* sender);
    void CloseBtnClick(TObject* sender);
    void StopBtnClick(TObject* sender);

    static constexpr int SplitterWidth = 3;
    static constexpr int MinFormWidth = 350;
    static constexpr int MaxFormWidth = 800;
    static constexpr int MaxFormHeight = 550;

    MxSNMPRequest2Edits* EditCtrl;
    TCtrlBtnPanel* CtrlBtnPanel;
    TPanel* ClientPanel;
    TMsgPanel* MsgPanel = nullptr;
    TForm* OwnerForm = nullptr;
    TControl* ClientCtrl = nullptr;
    TSplitter* Splitter;
    // Set by the window while it closes: the panel's commands do nothing.
    bool Closing = false;

protected:
    // The status bar the binder writes into.
    TStatusBar* StatusBar() const { return Status; }

private:
    TStatusBar* Status;
};
