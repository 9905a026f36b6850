#include "pages/system/SystemLogHostForm.h"

#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListColumns.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "pages/system/LogHostEditForm.h"
#include "vcl/Dialogs.h"

namespace system_log_host_form {
namespace {

const MxSNMPVarDef LogHostColumns[] = {
    {"1.3.6.1.4.1.64223.12.12.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.12.2.1.1")},
    {"1.3.6.1.4.1.64223.12.12.2.1.3", "Facility", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.12.2.1.3")},
    {"1.3.6.1.4.1.64223.12.12.2.1.4", "Severity", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.12.2.1.4")},
    {"1.3.6.1.4.1.64223.12.12.2.1.5", "UDP Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.12.2.1.6", "State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.12.2.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.12.12.2.1.8", "Address Type", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.IpVersion},
    {"1.3.6.1.4.1.64223.12.12.2.1.9", "IP Address", SYN_INETADDRESS, ACC_READWRITE},
    {nullptr},
};

// Index of "destroy" in the row-status list.
constexpr int Destroy = 5;

// Wider than designed, so that the list shows every column of a server,
// its address last, without scrolling sideways.
constexpr int LogHostWindowWidth = 790;

} // namespace
} // namespace system_log_host_form

TSystemLogHostForm::TSystemLogHostForm(TComponent* owner)
    : TBoundTableForm(owner, system_log_host_form::LogHostWindowWidth, 374) {
    SetCaption("System Log Host");
    BuildControls();
    LogHostEditForm = new TLogHostEditForm(this, *this);
    Bind();
    DisableRowButtons();
    Readiness->Read();
}

TSystemLogHostForm::~TSystemLogHostForm() { ReleaseTable(); }

void TSystemLogHostForm::BuildControls() {
    const WindowParts parts(this);
    const int right = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    ListView1 = parts.Rows(8, 8, right - 16, ClientHeight() - 44);
    StaticText1 = parts.Counter(right, 8, 96);
    GetButton = parts.Button("Refresh", right, 60, BindMethod(this, &TSystemLogHostForm::GetButtonClick), 96);
    EditButton = parts.Button("Edit", right, 90, BindMethod(this, &TSystemLogHostForm::EditButtonClick), 96);
    AddButton = parts.Button("Add", right, 120, BindMethod(this, &TSystemLogHostForm::AddButtonClick), 96);
    DeleteButton = parts.Button("Delete", right, 150, BindMethod(this, &TSystemLogHostForm::DeleteButtonClick), 96);
    Button1 = parts.Button("Close", right, 180, BindMethod(this, &TSystemLogHostForm::Button1Click), 96);
}

void TSystemLogHostForm::Bind() {
    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(system_log_host_form::LogHostColumns, MVT_UMV, 1);
    Edits->SetListView(ListView1, true);
    // After the binder has shown the selected row in the dialog.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        SelectionChanged();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) {
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
    };
    ListView1->OnDblClick = [this](TObject*) { ShowEditDialog(); };
    TLogHostEditForm& dialog = *LogHostEditForm;
    Edits->BindComboBox(IndexColumn, dialog.cbxIndex);
    Edits->BindComboBox(FacilityColumn, dialog.FacComboBox);
    Edits->BindComboBox(SeverityColumn, dialog.SevComboBox);
    Edits->BindEdits(PortColumn, "%i{l5}", dialog.PortEdit);
    Edits->BindComboBox(StateColumn, dialog.StateComboBox);
    Edits->BindComboBox(RowStatusColumn, dialog.RowComboBox);
    Edits->BindComboBox(AddressTypeColumn, dialog.AddressTypeComboBox);
    Edits->BindEdits(AddressColumn, "%s", dialog.IPAddrEdit);
    Readiness = std::make_unique<PageReadiness>(Edits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
        FitColumnsToCells(ListView1);
        DisableRowButtons();
    };
}

void TSystemLogHostForm::SelectionChanged() {
    const bool selected = ListView1->Selected() != nullptr;
    EditButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
}

void TSystemLogHostForm::DisableRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
}

bool TSystemLogHostForm::WriteRow(const std::vector<int>& columns, bool changesOnly) {
    if (!Ready()) {
        ShowMessage(NotComplete);
        return false;
    }
    std::vector<WriteStage> stages;
    if (!columns.empty())
        stages.push_back(
            {"Log server", columns,
             changesOnly ? ChangesOfSelectedRow(*Edits, -1, nullptr, {{AddressTypeColumn, AddressColumn}}) : nullptr});
    // "Nothing to set." ends the dialog as a write does; a value refused
    // before anything was sent keeps it open, said in a box.
    return Readiness->Write(std::move(stages), true, true) || !Readiness->ShowUnsent();
}

void TSystemLogHostForm::GetButtonClick(TObject*) {
    if (!Ready())
        return;
    ListView1->SetSelected(nullptr);
    Readiness->Read();
    DisableRowButtons();
}

void TSystemLogHostForm::AddButtonClick(TObject*) {
    // A new server is written under the index chosen in the dialog, never
    // over the selected row.
    ListView1->SetSelected(nullptr);
    LogHostEditForm->Prepare(TLogHostEditForm::AddRow);
    LogHostEditForm->SetCaption(Caption() + " (Add)");
    LogHostEditForm->ShowModal();
    DisableRowButtons();
}

void TSystemLogHostForm::EditButtonClick(TObject*) { ShowEditDialog(); }

void TSystemLogHostForm::ShowEditDialog() {
    if (!ListView1->Selected())
        return;
    // A dialog closed without Set keeps what was chosen in it: it would show,
    // and Set would write, values the user gave up.
    Edits->ShowSelectedRow();
    LogHostEditForm->Prepare(TLogHostEditForm::EditRow);
    LogHostEditForm->SetCaption(Caption() + " (Edit)");
    LogHostEditForm->ShowModal();
}

void TSystemLogHostForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage(ChooseFirst);
        DisableRowButtons();
        return;
    }
    LogHostEditForm->RowComboBox->SetItemIndex(system_log_host_form::Destroy);
    if (WriteRow({RowStatusColumn}))
        DisableRowButtons();
}

void TSystemLogHostForm::Button1Click(TObject*) { Close(); }
