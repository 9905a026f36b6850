#include "pages/security/GuestVlanNameForm.h"

#include <exception>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/PortNumbering.h"
#include "gui/StackingPortUitForm.h"
#include "vcl/Dialogs.h"

namespace guest_vlan_name_form {
namespace {

constexpr int Margin = 8;
constexpr int RowHeight = 28;
constexpr int LabelWidth = 130;
constexpr int FieldWidth = 180;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

} // namespace
} // namespace guest_vlan_name_form

TGuestVlanNameForm::TGuestVlanNameForm(TComponent* owner, const GuestVlanNameDescriptor& descriptor, MainServices& main)
    : TBasicForm(owner, descriptor.Width, descriptor.Height), Descriptor(descriptor) {
    SetCaption(descriptor.Caption);
    BuildControls(main);
    OnClose = BindMethod(this, &TGuestVlanNameForm::FormClose);
    Bind();
    Readiness->Read();
}

TGuestVlanNameForm::~TGuestVlanNameForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder, NameBinder}, {PortForm});
}

TButton* TGuestVlanNameForm::NewButton(const char* caption, int top, void (TGuestVlanNameForm::*click)(TObject*)) {
    using namespace guest_vlan_name_form;

    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(caption);
    button->SetBounds(ClientWidth() - Margin - ButtonWidth, top, ButtonWidth, ButtonHeight);
    button->OnClick = BindMethod(this, click);
    return button;
}

int TGuestVlanNameForm::NewRow(const char* caption, TWinControl* control, int top) {
    using namespace guest_vlan_name_form;

    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(caption);
    label->SetBounds(Margin, top + 4, LabelWidth, 16);
    control->SetParent(this);
    control->SetBounds(Margin + LabelWidth, top, FieldWidth, 23);
    return top + RowHeight;
}

void TGuestVlanNameForm::BuildControls(MainServices& main) {
    using namespace guest_vlan_name_form;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    int top = Margin;
    const auto next = [&top] { return std::exchange(top, top + ButtonHeight + ButtonGap); };
    BT_Get = NewButton("Refresh", next(), &TGuestVlanNameForm::BT_GetClick);
    SetBtn = NewButton("Set", next(), &TGuestVlanNameForm::SetBtnClick);
    DelBtn = NewButton("Delete", next(), &TGuestVlanNameForm::DelBtnClick);
    BT_Close = NewButton("Close", next(), &TGuestVlanNameForm::BT_CloseClick);

    top = Margin;
    for (const SettingRow& row : Descriptor.Settings) {
        TWinControl* control = nullptr;
        if (row.Kind == SettingKind::Combo) {
            auto* combo = new TComboBox(this, csDropDownList);
            control = combo;
        } else {
            auto* edit = new TEdit(this);
            if (row.Column == Descriptor.PasswordColumn)
                PasswordEdit = edit;
            control = edit;
        }
        SettingControls.push_back(control);
        top = NewRow(row.Label, control, top);
    }
    edtName = new TEdit(this);
    top = NewRow(Descriptor.NameLabel, edtName, top);
    const int width = ClientWidth() - 3 * Margin - ButtonWidth;
    pgc1 = new TPageControl(this);
    pgc1->SetParent(this);
    // The buttons stand right of the pages.
    const int pagesTop = top + Margin;
    pgc1->SetBounds(Margin, pagesTop, width, ClientHeight() - StatusBar1->Height() - pagesTop - Margin);
    PortForm = new TStackingPortUitForm(this);
    AddUnitTabPage("Guest VLAN Ports", PortForm, pgc1, main);
}

void TGuestVlanNameForm::Bind() {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Descriptor.Columns, SVT_SV, 0);
    Binder->Request.Timeout = 300;
    for (std::size_t i = 0; i < SettingControls.size(); ++i) {
        const SettingRow& row = Descriptor.Settings[i];
        if (auto* combo = dynamic_cast<TComboBox*>(SettingControls[i]))
            Binder->BindComboBox(row.Column, combo);
        else
            Binder->BindEdits(row.Column, row.Format, static_cast<TEdit*>(SettingControls[i]));
    }
    Binder->BindEdits(Descriptor.NameColumn, "%s", edtName);
    const std::vector<TCheckBox*>& boxes = *PortForm->PortBoxes;
    Binder->BindBitControls(Descriptor.PortsColumn, PortNumberList(),
                            std::vector<TControl*>(boxes.begin(), boxes.end()));
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        if (error.Code == 0)
            GuestVlanRead = true;
    };
    if (!Descriptor.RenameRefused)
        return;
    NameColumn[0] = Descriptor.Columns[Descriptor.NameColumn];
    NameBinder = new MxSNMPRequest2Edits(this);
    NameBinder->Request.VarList = MxSNMPVarList(NameColumn.data(), SVT_SV, 0);
    NameBinder->Request.Timeout = 300;
    NameBinder->Asynchronous = 0;
    NameBinder->SetStatusTarget(StatusBar1->Panels()->Items(0));
}

std::string TGuestVlanNameForm::HeldName() const { return Binder->SwitchHolds(Descriptor.NameColumn); }

std::string TGuestVlanNameForm::HeldNameAtPress() {
    if (!NameBinder || NameBinder->Busy)
        return HeldName();
    try {
        if (ReadShowingFailure(NameBinder))
            return *NameBinder->Request.VarList.GetVar(0)->Value;
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    return HeldName();
}

bool TGuestVlanNameForm::PortsWithoutName(const std::string& held) {
    if (!Descriptor.PortsNeedName || !held.empty() || !edtName->Text().empty() || PortForm->CountCheckedPorts() == 0)
        return false;
    const std::vector<WriteStage> ports{
        {GuestVlanStage, {Descriptor.PortsColumn}, [this](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list); }}};
    return Readiness->CheckValues(ports) && Readiness->AnyToWrite(ports);
}

std::vector<int> TGuestVlanNameForm::GuestVlanColumns(const std::string& held) const {
    const std::string name = edtName->Text();
    // A name typed back after a write of another went unanswered is written:
    // the switch may hold the one sent.
    const bool kept = !held.empty() && name == held && !Binder->WriteOutcomeUnknown(Descriptor.NameColumn);
    // Without a guest VLAN, a method whose name is fixed creates none from an
    // empty name.
    if (Descriptor.RenameRefused && held.empty() && name.empty())
        return {};
    // Nor is the guest VLAN erased by a write of what a read that never came
    // back left empty: until a read gives it, what the user gave is written
    // and nothing else (ports unticked would remove every member port).
    if (!GuestVlanRead) {
        std::vector<int> given;
        if (!name.empty() && !kept)
            given.push_back(Descriptor.NameColumn);
        if (PortForm->CountCheckedPorts() > 0)
            given.push_back(Descriptor.PortsColumn);
        return given;
    }
    if (kept)
        return {Descriptor.PortsColumn};
    return {Descriptor.NameColumn, Descriptor.PortsColumn};
}

void TGuestVlanNameForm::BT_GetClick(TObject*) {
    if (Readiness->DataComplete())
        Readiness->Read();
}

void TGuestVlanNameForm::SetBtnClick(TObject*) {
    if (Readiness->RefusedWhileOut())
        return;
    // Another manager may have given or removed the guest VLAN since the
    // last read: the name the switch holds at the press decides. Without a
    // guest VLAN the ports ticked would go unwritten: where a read showed
    // none, the name they need is asked for first, and what the user entered
    // stays for it.
    if (GuestVlanRead && PortsWithoutName(HeldName())) {
        ShowMessage(Descriptor.PortsNeedName);
        edtName->SetFocus();
        return;
    }
    const std::string held = Descriptor.RenameRefused ? HeldNameAtPress() : HeldName();
    // Refused before the settings are written, so that a refused Set has
    // changed nothing; the window then shows what the switch holds now,
    // another manager's guest VLAN included.
    const bool renamed = Descriptor.RenameRefused && !held.empty() && edtName->Text() != held;
    if (renamed || PortsWithoutName(held)) {
        ShowMessage(renamed ? Descriptor.RenameRefused : Descriptor.PortsNeedName);
        Readiness->Read();
        return;
    }
    std::vector<WriteStage> stages;
    if (!Descriptor.Settings.empty()) {
        // A password typed back to the one read after a write of it went
        // unanswered is written: taken as unchanged, it was not, while the
        // switch may hold the one sent.
        const int password = Descriptor.PasswordColumn;
        std::vector<int> settings;
        for (const SettingRow& row : Descriptor.Settings)
            if (row.Column != password || Binder->WriteOutcomeUnknown(password) ||
                PasswordEdit->Text() != Binder->SwitchHolds(password))
                settings.push_back(row.Column);
        // The guest VLAN is written whether the switch took the settings or
        // not; a setting left as read is left out: it would undo another
        // manager's change since the read.
        stages.push_back({.Name = SettingsStage,
                          .Columns = settings,
                          .Adjust = [this](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list); },
                          .GoesOnAfterRefusal = true});
    }
    // Of the guest VLAN too, what was left as read is left out; one the switch
    // does not hold yet takes its name with its ports.
    std::vector<std::vector<int>> together;
    if (held.empty())
        together.push_back({Descriptor.NameColumn, Descriptor.PortsColumn});
    if (std::vector<int> guestVlan = GuestVlanColumns(held); !guestVlan.empty())
        stages.push_back({GuestVlanStage, std::move(guestVlan),
                          [this, together](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list, together); }});
    Readiness->Write(std::move(stages), true, true);
}

void TGuestVlanNameForm::DelBtnClick(TObject*) {
    if (Readiness->RefusedWhileOut())
        return;
    const int column = Descriptor.DeleteColumn;
    Readiness->Write(
        {{DeleteStage, {column}, [column](MxSNMPVarList& list) { *list.GetVar(column)->Value = "start"; }}}, true,
        true);
}

void TGuestVlanNameForm::BT_CloseClick(TObject*) { Close(); }

void TGuestVlanNameForm::FormClose(TObject*, TCloseAction&) {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder, NameBinder}, {PortForm});
    Binder = nullptr;
    NameBinder = nullptr;
    PortForm = nullptr;
}
