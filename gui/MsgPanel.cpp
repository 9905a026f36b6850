#include "gui/MsgPanel.h"

TMsgPanel::TMsgPanel(TComponent* owner) : TPanel(owner) {
    SetParent(dynamic_cast<TWinControl*>(owner));
    SetBevelOuter(bvNone);
    SetHeight(BarHeight);
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetSimplePanel(true);
    StatusBar->SetHeight(BarHeight);
    StatusBar->SetAlign(alBottom);
}
