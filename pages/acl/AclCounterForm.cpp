#include "pages/acl/AclCounterForm.h"

#include <initializer_list>
#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "pages/acl/AclTableForm.h"
#include "pages/acl/RowCounter.h"
#include "vcl/Dialogs.h"

namespace acl_counter_form {
namespace {

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

// Design pixels: the list on top, the row's editors below it, the button
// column on the right, the status line at the bottom.
constexpr int Margin = 8;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 25;
constexpr int StatusHeight = 24;
constexpr int EditorsHeight = 34;

} // namespace
} // namespace acl_counter_form

const MxSNMPVarDef AclCounterColumns[] = {
    {"1.3.6.1.4.1.64223.12.9.3.8.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.3", "Counter State", SYN_INTEGER, ACC_READWRITE,
     &acl_counter_form::Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.4", "Total Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.5", "Green Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.6", "Yellow Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.9.3.8.1.7", "Red Counter", SYN_COUNTER64, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef EgressAclCounterColumns[] = {
    {"1.3.6.1.4.1.64223.12.89.3.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.3", "State", SYN_INTEGER, ACC_READWRITE, &acl_counter_form::Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.4", "Total Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.5", "Green Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.6", "Yellow Counter", SYN_COUNTER64, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.89.3.4.1.7", "Red Counter", SYN_COUNTER64, ACC_READONLY},
    {nullptr},
};

TACLCounterForm::TACLCounterForm(TComponent* owner, const MxSNMPVarDef* columns, int designWidth, int designHeight)
    : TForm(owner) {
    SetWidth(designWidth);
    SetHeight(designHeight);
    if (Screen->PixelsPerInch() != 96) {
        SetWidth(Width() * 5 / 4);
        SetHeight(Height() * 5 / 4);
    }
    SetPosition(poMainFormCenter);
    BuildControls();
    OnClose = BindMethod(this, &TACLCounterForm::FormClose);
    Bind(columns);
    ClearRowEditors();
    Readiness->Read();
}

TACLCounterForm::~TACLCounterForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

void TACLCounterForm::BuildControls() {
    using namespace acl_counter_form;

    const int right = ClientWidth() - Margin - ButtonWidth;
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    const int editorsTop = ClientHeight() - StatusHeight - EditorsHeight;
    ListView1 = Place<TListView>(this, Margin, Margin, right - 2 * Margin, editorsTop - 2 * Margin);
    const int line = editorsTop + 4;
    Label1 = Place<TLabel>(this, Margin, line + 3, 60, 16);
    Label1->SetCaption("Profile ID");
    ProfileIDEdit = Place<TEdit>(this, Margin + 62, line, 70, 21);
    Label2 = Place<TLabel>(this, Margin + 150, line + 3, 60, 16);
    Label2->SetCaption("Access ID");
    AccessIDEdit = Place<TEdit>(this, Margin + 214, line, 70, 21);
    Place<TLabel>(this, Margin + 302, line + 3, 90, 16)->SetCaption("Counter State");
    StateCBX = Place<TComboBox>(this, Margin + 396, line, 100, 21, csDropDownList);

    StaticText1 = PlaceRowCounter(this, right, Margin, ButtonWidth, SamplesLabel::BelowCount);
    int top = Margin + 50;
    ButtonColumn buttons(this, right, top, ButtonWidth, ButtonHeight, ButtonHeight + 6);
    RefreshButton = buttons.Add("Refresh", BindMethod(this, &TACLCounterForm::RefreshButtonClick));
    SetButton = buttons.Add("Set", BindMethod(this, &TACLCounterForm::SetButtonClick));
    StopButton = buttons.Add("Stop", BindMethod(this, &TACLCounterForm::StopButtonClick));
    CloseButton = buttons.Add("Close", BindMethod(this, &TACLCounterForm::CloseButtonClick));
}

void TACLCounterForm::Bind(const MxSNMPVarDef* columns) {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(columns, MVT_UMV, 2);
    Binder->SetListView(ListView1, true);
    Binder->BindEdits(0, "%i{n1x255l3}", ProfileIDEdit);
    Binder->BindEdits(1, "%i{n0x65535l5}", AccessIDEdit);
    Binder->BindComboBox(2, StateCBX);
    // After the binder has shown the selected row in the editors.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        RowClicked();
    };
    ListView1->OnClick = [this](TObject*) { RowClicked(); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowCount(); };
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) { ShowCount(); };
    // The editors are emptied after every write: the rule is let go of too,
    // or after a write that got no answer (and so no read) the rule would
    // stay selected with an empty state.
    Readiness->OnWriteDone = [this](const MxSNMPError&) {
        ListView1->SetSelected(nullptr);
        ClearRowEditors();
    };
}

void TACLCounterForm::ShowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TACLCounterForm::ClearRowEditors() {
    ProfileIDEdit->SetText("");
    AccessIDEdit->SetText("");
    StateCBX->SetItemIndex(-1);
    SetButton->SetEnabled(false);
    DisableKeys();
    ShowCount();
}

void TACLCounterForm::RowClicked() {
    // Letting go of a rule empties the editors as Refresh does: they show
    // no rule's values once no rule is selected.
    if (!ListView1->Selected()) {
        ClearRowEditors();
        return;
    }
    // Only the counter state of the selected rule can be changed.
    SetButton->SetEnabled(true);
    DisableKeys();
}

void TACLCounterForm::DisableKeys() {
    for (TControl* key : std::initializer_list<TControl*>{Label1, Label2, ProfileIDEdit, AccessIDEdit})
        key->SetEnabled(false);
}

void TACLCounterForm::RefreshButtonClick(TObject*) {
    if (!Readiness->DataComplete()) {
        ShowMessage(ReadNotComplete);
        return;
    }
    ClearRowEditors();
    Readiness->Read();
}

void TACLCounterForm::SetButtonClick(TObject*) {
    if (!ListView1->Selected() || !Binder)
        return;
    if (!Readiness->DataComplete()) {
        ShowMessage(WriteNotComplete);
        return;
    }
    // A state left as read is left out: it would undo another manager's change.
    WriteStage state{"Counter State", {2}};
    if (StateCBX->Text() == ListView1->Selected()->SubItems()->Strings(1))
        state.Adjust = [](MxSNMPVarList& list) { list.GetVar(2)->Access |= ACC_INVALID; };
    Readiness->Write({state}, true, true);
}

void TACLCounterForm::StopButtonClick(TObject*) { Readiness->Stop(); }

void TACLCounterForm::CloseButtonClick(TObject*) { Close(); }

void TACLCounterForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
