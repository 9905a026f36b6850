#include "pages/system/Dot3PauseForm.h"

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace dot3_pause_form {
namespace {

const MxSNMPVarDef TableColumns[] = {
    {"1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.2.1.10.7.10.1.1", "Administration Mode", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.2.1.10.7.10.1.1")},
    {"1.3.6.1.2.1.10.7.10.1.2", "Oper Mode", SYN_INTEGER, ACC_READONLY,
     catalogue::OptionListOf("1.3.6.1.2.1.10.7.10.1.2")},
    {nullptr},
};

const MxSNMPVarDef CounterColumns[] = {
    {"1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

constexpr const char* CounterNames[] = {"In Pause Frame", "Out Pause Frame"};

const Dot3InterfaceDescriptor Window{
    .TableColumns = TableColumns,
    .CounterColumns = CounterColumns,
    .CounterNames = CounterNames,
    .NameWidth = 130,
    .Caption = "dot3PauseForm",
    .Width = 450,
    .Height = 439,
    .AreaLabel = "Admin Mode",
};

constexpr int AdminModeColumn = 1;

} // namespace
} // namespace dot3_pause_form

Tdot3PauseForm::Tdot3PauseForm(TComponent* owner) : TDot3InterfaceForm(owner, dot3_pause_form::Window) {
    Build();
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::BuildButtons() {
    btnSet = RightButton("Set", BindMethod(this, &Tdot3PauseForm::btnSetClick));
    btnStop = RightButton("Stop", BindMethod(this, &Tdot3PauseForm::btnStopClick));
}

void Tdot3PauseForm::BuildArea(int top) {
    const WindowParts parts(this);
    parts.Label(Descriptor.AreaLabel, 8, top, 110);
    cbxAdminMode = parts.List(130, top, 180);
    edtIndex = parts.Edit(0, 0, 40);
    edtIndex->SetVisible(false);
}

void Tdot3PauseForm::BindArea() {
    TableEdits->BindEdits(0, "%i", edtIndex);
    TableEdits->BindComboBox(dot3_pause_form::AdminModeColumn, cbxAdminMode);
}

void Tdot3PauseForm::ListRead() {
    if (!cbxAdminMode->Enabled())
        cbxAdminMode->SetEnabled(true);
    // A read that leaves no interface selected (the one after a Set, with a
    // row chosen while the write was out) would leave a Set that does nothing.
    if (!ListView1->Selected())
        btnSet->SetEnabled(false);
}

void Tdot3PauseForm::AreaReset() {
    cbxAdminMode->SetItemIndex(-1);
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::RowChosen() { btnSet->SetEnabled(true); }

void Tdot3PauseForm::btnSetClick(TObject*) {
    if (!ListView1->Selected())
        return;
    if (!Readiness->DataComplete()) {
        ShowMessage(NotComplete);
        return;
    }
    Readiness->Write({{"Administration mode", {dot3_pause_form::AdminModeColumn}, nullptr}}, true, true);
    ResetDisplay();
}

void Tdot3PauseForm::btnStopClick(TObject*) { Readiness->Stop(); }
