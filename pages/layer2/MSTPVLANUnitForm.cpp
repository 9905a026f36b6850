#include "pages/layer2/MSTPVLANUnitForm.h"

#include <exception>
#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "gui/FormCtrls.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/VlanListBitmap.h"
#include "gui/WindowParts.h"
#include "pages/layer2/MSTPNewRequestEdits.h"
#include "vcl/Dialogs.h"

TMSTPVLANUnitForm* MSTPVLANUnitForm = nullptr;

namespace mstp_vlan_unit_form {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef InstanceColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.2.3.1.1", "Instance ID", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.2", "1-512", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.3", "513-1024", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.4", "1025-1536", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.5", "1537-2048", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.6", "2049-2560", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.7", "2561-3072", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.8", "3073-3584", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.9", "3585-4094", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.10", "Type", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.15.2.3.1.10")},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.11", "Status", SYN_INTEGER, ACC_READONLY, &Conventions.EnabledDisabled},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.12", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.13", "Designated Root Bridge", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.14", "External Root Cost", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.15", "Regional Root Bridge", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.16", "Internal Root Cost", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.17", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.18", "Root Port", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.19", "Max Age", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.20", "Forward Delay", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.21", "Last Topology Change", SYN_TIMETICKS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.22", "Top Changes Count", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.23", "Remain Hops", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.15.2.3.1.24", "Row Status", SYN_INTEGER, ACC_READWRITE, &Conventions.RowStatus},
    {nullptr},
};

constexpr int TypeColumn = 9;
constexpr int StatusColumn = 10;
constexpr int PriorityColumn = 11;
constexpr int FirstInfoColumn = 12;

// The read-only values of an instance: caption and edit format.
struct InfoRow {
    const char* Caption;
    const char* Format;
};
const InfoRow InfoRows[] = {
    {"Designated Root Bridge", "%s"},
    {"External Root Cost", "%i"},
    {"Regional Root Bridge", "%s"},
    {"Internal Root Cost", "%i"},
    {"Designated Bridge", "%s"},
    {"Root Port", "%i"},
    {"Max Age", "%i"},
    {"Forward Delay", "%i"},
    {"Last Topology Change", "%s"},
    {"Topology Changes Count", "%i"},
    {"Remain Hops", "%i"},
};

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int LineHeight = 23;
constexpr int ListHeight = 200;
constexpr int RangeGroupWidth = 215;

template <class Control> Control* Place(TComponent* owner, TWinControl* parent, int left, int top, int width) {
    auto* control = new Control(owner);
    control->SetParent(parent);
    control->SetBounds(left, top, width, 21);
    return control;
}

TCheckBox* Box(TComponent* owner, TWinControl* parent, const char* caption, int left, int top, int width) {
    auto* box = Place<TCheckBox>(owner, parent, left, top, width);
    box->SetCaption(caption);
    return box;
}

TGroupBox* Group(TComponent* owner, const char* caption, int left, int top, int width, int height) {
    auto* group = new TGroupBox(owner);
    group->SetParent(static_cast<TWinControl*>(owner));
    group->SetCaption(caption);
    group->SetBounds(left, top, width, height);
    return group;
}

} // namespace
} // namespace mstp_vlan_unit_form

// Scaled once, as every window is: scaled a second time it would be taller
// than a screen of 1024 lines at 120 pixels per inch.
TMSTPVLANUnitForm::TMSTPVLANUnitForm(TComponent* owner) : TBasicForm(owner, 681, 633) {
    SetName("MSTPVLANUnitForm");
    SetCaption("MSTP VLAN Table");
    BuildControls();
    OnClose = BindMethod(this, &TMSTPVLANUnitForm::FormClose);
    Bind();
    ShowNoSelection();
    Readiness->Read();
}

TMSTPVLANUnitForm::~TMSTPVLANUnitForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

void TMSTPVLANUnitForm::BuildControls() {
    using namespace mstp_vlan_unit_form;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    const int right = ClientWidth() - Margin - ButtonWidth;
    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(Margin, Margin, right - 2 * Margin, ListHeight);

    StaticText1 = WindowParts(this).Counter(right, Margin, ButtonWidth);
    int buttonTop = Margin + 50;
    ButtonColumn buttons(this, right, buttonTop, ButtonWidth, 25, 30);
    GetButton = buttons.Add("Refresh", BindMethod(this, &TMSTPVLANUnitForm::GetButtonClick));
    EditButton = buttons.Add("Edit", BindMethod(this, &TMSTPVLANUnitForm::EditButtonClick));
    AddButton = buttons.Add("Add", BindMethod(this, &TMSTPVLANUnitForm::AddButtonClick));
    DeleteButton = buttons.Add("Delete", BindMethod(this, &TMSTPVLANUnitForm::DeleteButtonClick));
    CheckButton = buttons.Add("Check All", BindMethod(this, &TMSTPVLANUnitForm::CheckButtonClick));
    UncheckButton = buttons.Add("Clear Checks", BindMethod(this, &TMSTPVLANUnitForm::UncheckButtonClick));
    CloseButton = buttons.Add("Close", BindMethod(this, &TMSTPVLANUnitForm::CloseButtonClick));

    const int groupsTop = Margin + ListHeight + Margin;
    TGroupBox* id = Group(this, "VLAN ID", Margin, groupsTop, RangeGroupWidth, 52);
    auto* idLabel = Place<TLabel>(this, id, 10, 24, 70);
    idLabel->SetCaption("VLAN ID ");
    VIDEdit = Place<TEdit>(this, id, 90, 20, 110);
    chkVID = Box(this, id, "", 0, 0, 0);
    chkVID->SetVisible(false);

    TGroupBox* ranges = Group(this, "VLAN Range List", Margin, groupsTop + 60, RangeGroupWidth, 8 * LineHeight + 28);
    for (std::size_t k = 0; k < cbxVlanRanges.size(); ++k) {
        const int top = 20 + static_cast<int>(k) * LineHeight;
        cbxVlanRanges[k] = Box(this, ranges, InstanceColumns[k + 1].Name, 10, top, 80);
        VLANRangeEdits[k] = Place<TEdit>(this, ranges, 90, top, 110);
    }

    // Beside the ranges, ending before the button column.
    const int otherLeft = 2 * Margin + RangeGroupWidth;
    TGroupBox* other = Group(this, "Other", otherLeft, groupsTop, right - Margin - otherLeft, 14 * LineHeight + 28);
    int top = 20;
    const auto otherRow = [&](const char* caption, TWinControl* control) {
        auto* box = Box(this, other, caption, 8, top, 160);
        control->SetParent(other);
        control->SetBounds(168, top, 135, 21);
        top += LineHeight;
        return box;
    };
    TypeComboBox = new TComboBox(this);
    cbxType = otherRow("Type", TypeComboBox);
    StateComboBox = new TComboBox(this);
    cbxState = otherRow("State", StateComboBox);
    PriorityEdit = new TEdit(this);
    CheckBoxPriority = otherRow("Priority", PriorityEdit);
    for (std::size_t i = 0; i < InfoEdits.size(); ++i) {
        InfoEdits[i] = new TEdit(this);
        InfoChecks[i] = otherRow(InfoRows[i].Caption, InfoEdits[i]);
    }
    RowComboBox = Place<TComboBox>(this, other, 0, 0, 0);
    RowComboBox->SetVisible(false);
    cbxRow = Box(this, other, "Row Status", 0, 0, 0);
    cbxRow->SetVisible(false);
}

void TMSTPVLANUnitForm::Bind() {
    using namespace mstp_vlan_unit_form;

    Binder = new MSTPNewRequestEdits(this);
    Binder->Request.VarList = MxSNMPVarList(InstanceColumns, MVT_UMV, 1);
    Binder->SetListView(ListView1, true);
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        ListView1Click(sender);
    };
    VarCount = Binder->Request.VarList.GetCount();
    KeyCount = Binder->Request.VarList.KeyCount;
    BindEditCtrl(Binder, 0, "%i{n1x4096l4}", VIDEdit, chkVID);
    for (std::size_t k = 0; k < VLANRangeEdits.size(); ++k) {
        BindEditCtrl(Binder, MSTPNewRequestEdits::FirstBitmap + static_cast<int>(k), "%s", VLANRangeEdits[k],
                     cbxVlanRanges[k]);
        // A VLAN list becomes its bitmap when it is written.
        Binder->EncodedByWindow(MSTPNewRequestEdits::FirstBitmap + static_cast<int>(k));
    }
    BindComboCtrl(Binder, TypeColumn, TypeComboBox, cbxType);
    BindComboCtrl(Binder, StatusColumn, StateComboBox, cbxState);
    BindEditCtrl(Binder, PriorityColumn, "%i{n0x61440l5}", PriorityEdit, CheckBoxPriority);
    for (std::size_t i = 0; i < InfoEdits.size(); ++i)
        BindEditCtrl(Binder, FirstInfoColumn + static_cast<int>(i), InfoRows[i].Format, InfoEdits[i], InfoChecks[i]);
    BindComboCtrl(Binder, MSTPNewRequestEdits::RowStatus, RowComboBox, cbxRow);
    KeepIndex = MSTPNewRequestEdits::RowStatus;
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        ShowRowCount();
        // An instance picked while the instances came in stays shown as its
        // click showed it, with what was typed since: an entry emptied beside
        // the highlighted row would leave Edit and Delete out of reach.
        if (!ListView1->Selected())
            ShowNoSelection();
    };
}

void TMSTPVLANUnitForm::ShowNoSelection() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    ResetFormCtrls(this, true, true, true);
    DisableFormCtrls(this, true, true, true);
    EnableCtrl(VIDEdit);
}

void TMSTPVLANUnitForm::ShowSelection() {
    EditButton->SetEnabled(true);
    DeleteButton->SetEnabled(true);
    AddButton->SetEnabled(false);
    EnableFormCtrls(this, true, true, true);
    VIDEdit->SetEnabled(false);
    VIDEdit->SetColor(clBtnFace);
    for (std::size_t i = 0; i < InfoEdits.size(); ++i) {
        InfoEdits[i]->SetEnabled(false);
        InfoEdits[i]->SetColor(clMenu);
        InfoChecks[i]->SetEnabled(false);
    }
    for (TComboBox* shown : {TypeComboBox, StateComboBox}) {
        shown->SetEnabled(false);
        shown->SetColor(clMenu);
    }
    cbxType->SetEnabled(false);
    cbxState->SetEnabled(false);
}

void TMSTPVLANUnitForm::ListView1Click(TObject*) {
    if (ListView1->Selected())
        ShowSelection();
    else
        ShowNoSelection();
}

void TMSTPVLANUnitForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TMSTPVLANUnitForm::GetButtonClick(TObject*) {
    if (Readiness->DataComplete())
        Readiness->Read();
}

void TMSTPVLANUnitForm::AddButtonClick(TObject*) {
    if (Readiness->RefusedWhileOut())
        return;
    // Without an ID there is no instance to create (instance 0 least of
    // all): nothing is written, and the list is read again as after a write.
    if (VIDEdit->Text().empty()) {
        Readiness->RefuseAndRead(PageReadiness::NothingToSet);
        return;
    }
    Binder->Mode = MSTPNewRequestEdits::Write::Add;
    Readiness->Write({{"Instance", {MSTPNewRequestEdits::RowStatus}, nullptr}}, true, true);
}

void TMSTPVLANUnitForm::EditButtonClick(TObject*) {
    if (!ListView1->Selected() || Readiness->RefusedWhileOut())
        return;
    std::vector<int> columns;
    for (std::size_t k = 0; k < cbxVlanRanges.size(); ++k) {
        // A range the switch did not give is left out, never written as the VLANs its marker spells.
        const bool ticked = cbxVlanRanges[k]->Checked() && cbxVlanRanges[k]->Enabled() &&
                            MSTPNewRequestEdits::ShowsRange(VLANRangeEdits[k]->Text());
        Binder->WrittenRanges[k] = ticked;
        if (!ticked)
            continue;
        const std::string problem = ColumnVlanListProblem(VLANRangeEdits[k]->Text(), static_cast<int>(k));
        if (!problem.empty()) {
            // Said, not swallowed: a press that writes nothing without a word reads as a write.
            ShowMessage(problem);
            return;
        }
        columns.push_back(MSTPNewRequestEdits::FirstBitmap + static_cast<int>(k));
    }
    if (CheckBoxPriority->Checked() && CheckBoxPriority->Enabled())
        columns.push_back(mstp_vlan_unit_form::PriorityColumn);
    // An empty stage would write every column.
    if (columns.empty()) {
        Readiness->RefuseAndRead(PageReadiness::NothingToSet);
        return;
    }
    columns.push_back(MSTPNewRequestEdits::RowStatus);
    Binder->Mode = MSTPNewRequestEdits::Write::Edit;
    // The ranges and priority the user changed; the hidden row status is left
    // as the switch holds it, not put back as listed at the read.
    Readiness->Write({{"Instance", columns, ChangesOfSelectedRow(*Binder, MSTPNewRequestEdits::RowStatus)}}, true,
                     true);
}

void TMSTPVLANUnitForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected() || Readiness->RefusedWhileOut())
        return;
    // Cancel writes nothing and, as every answer, leaves the page without
    // a selection.
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) != mrOk) {
        ListView1->SetSelected(nullptr);
        ShowNoSelection();
        return;
    }
    Binder->Mode = MSTPNewRequestEdits::Write::Delete;
    Readiness->Write({{.Name = "Instance", .Columns = {MSTPNewRequestEdits::RowStatus}, .Deletes = true}}, true, true);
}

void TMSTPVLANUnitForm::CheckButtonClick(TObject*) {
    CheckAllEnabled(std::vector<TControl*>(RowChecks.begin(), RowChecks.end()));
}

void TMSTPVLANUnitForm::UncheckButtonClick(TObject*) {
    UncheckAll(std::vector<TControl*>(RowChecks.begin(), RowChecks.end()));
}

void TMSTPVLANUnitForm::CloseButtonClick(TObject*) { Close(); }

void TMSTPVLANUnitForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
