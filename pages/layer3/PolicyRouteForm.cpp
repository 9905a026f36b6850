#include "pages/layer3/PolicyRouteForm.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/AddressChecks.h"
#include "gui/ListColumns.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "pages/layer3/ListWindowFrame.h"
#include "pages/layer3/RowColumnsWrite.h"
#include "vcl/Dialogs.h"

namespace policy_route_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.32.3.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.32.3.1.1.2", "Profile ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.32.3.1.1.3", "Access ID", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.32.3.1.1.4", "Next Hop", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.32.3.1.1.5", "Status", SYN_INTEGER, ACC_READWRITE,
     catalogue::OptionListOf("1.3.6.1.4.1.64223.12.32.3.1.1.5")},
    {nullptr},
};

enum Column { EntryName, ProfileId, AccessId, NextHop, Status };

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
constexpr int EditorsHeight = 3 * 28 + Margin;
constexpr int LabelWidth = 70;
constexpr int EditorWidth = 120;

} // namespace
} // namespace policy_route_form

TPolicyRouteForm* PolicyRouteForm = nullptr;

TPolicyRouteForm::TPolicyRouteForm(TComponent* owner) : TBoundTableForm(owner, 546, 390) {
    SetName("PolicyRouteForm");
    BuildControls();
    Bind();
    ListView1Click();
    Readiness->Read();
}

TPolicyRouteForm::~TPolicyRouteForm() { ReleaseTable(); }

void TPolicyRouteForm::BuildControls() {
    using namespace policy_route_form;

    const int right = ClientWidth() - Margin - ButtonWidth;
    const ListWindowFrame frame = BuildListWindowFrame(this, right, ButtonWidth, ButtonGap);
    StatusBar1 = frame.StatusLine;
    StaticText1 = frame.Counter;
    int top = frame.FirstButtonTop;
    ButtonColumn buttons(this, right, top, ButtonWidth, ButtonHeight, ButtonHeight + ButtonGap);
    RefreshButton = buttons.Add("Refresh", BindMethod(this, &TPolicyRouteForm::RefreshButtonClick));
    SetButton = buttons.Add("Set", BindMethod(this, &TPolicyRouteForm::SetButtonClick));
    AddButton = buttons.Add("Add", BindMethod(this, &TPolicyRouteForm::AddButtonClick));
    DeleteButton = buttons.Add("Delete", BindMethod(this, &TPolicyRouteForm::DeleteButtonClick));
    StopButton = buttons.Add("Stop", BindMethod(this, &TPolicyRouteForm::StopButtonClick));
    CloseButton = buttons.Add("Close", BindMethod(this, &TPolicyRouteForm::CloseButtonClick));

    const int editorsTop = ClientHeight() - StatusBar1->Height() - EditorsHeight;
    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(Margin, Margin, right - 2 * Margin, editorsTop - 2 * Margin);
    BuildEditors(editorsTop);
}

void TPolicyRouteForm::BuildEditors(int top) {
    using namespace policy_route_form;

    // Two columns of a label and its editor.
    const auto place = [&](int column, int line, const char* caption, TWinControl* editor) {
        const int left = Margin + column * (LabelWidth + EditorWidth + 2 * Margin);
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(caption);
        label->SetBounds(left, top + line * 28 + 4, LabelWidth, 16);
        editor->SetParent(this);
        editor->SetBounds(left + LabelWidth, top + line * 28, EditorWidth, 23);
    };
    NameEdit = new TEdit(this);
    HopEdit = new TEdit(this);
    PIDEdit = new TEdit(this);
    StateComboBox = new TComboBox(this);
    AIDEdit = new TEdit(this);
    place(0, 0, "Name", NameEdit);
    place(1, 0, "Next Hop", HopEdit);
    place(0, 1, "Profile ID", PIDEdit);
    place(1, 1, "Row Status", StateComboBox);
    place(0, 2, "Access ID", AIDEdit);
}

void TPolicyRouteForm::Bind() {
    using namespace policy_route_form;

    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(Columns, MVT_UMV, 1);
    Edits->SetListView(ListView1, true);
    Edits->BindEdits(EntryName, "%s", NameEdit);
    Edits->BindEdits(ProfileId, "%i{n1x14l2}", PIDEdit);
    Edits->BindEdits(AccessId, "%i{n1x128l3}", AIDEdit);
    Edits->BindEdits(NextHop, "%s{I}", HopEdit);
    Edits->BindComboBox(Status, StateComboBox);
    // After the binder has copied the selected row into the editors.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        ListView1Click();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    Readiness = std::make_unique<PageReadiness>(Edits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        FitColumnsToCells(ListView1);
        ListView1Click();
    };
    Readiness->OnWriteDone = [this](const MxSNMPError&) { ListView1->SetSelected(nullptr); };
}

void TPolicyRouteForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TPolicyRouteForm::ClearEditors() {
    for (TEdit* edit : {NameEdit, PIDEdit, AIDEdit, HopEdit})
        edit->SetText("");
    DisableCtrls({PIDEdit, AIDEdit, HopEdit});
    ShowRowCount();
}

void TPolicyRouteForm::ListView1Click() {
    const bool selected = ListView1->Selected() != nullptr;
    SetButton->SetEnabled(selected);
    DeleteButton->SetEnabled(selected);
    AddButton->SetEnabled(!selected);
    // The name is the selected entry's instance: Set and Delete address
    // that entry, so a name typed over it could not be written.
    if (selected) {
        EnableCtrls({PIDEdit, AIDEdit, HopEdit});
        SetCtrlReadOnly(NameEdit);
    } else {
        ClearEditors();
        EnableCtrl(NameEdit);
        NameEdit->SetReadOnly(false);
        NameEdit->SetTabStop(true);
    }
}

bool TPolicyRouteForm::Idle() {
    if (Ready())
        return true;
    ShowMessage(NotComplete);
    return false;
}

void TPolicyRouteForm::RefreshButtonClick(TObject*) {
    if (!Ready()) {
        ShowMessage(ReadNotComplete);
        return;
    }
    ListView1->SetSelected(nullptr);
    ListView1Click();
    Readiness->Read();
}

void TPolicyRouteForm::StopButtonClick(TObject*) { Readiness->Stop(); }

void TPolicyRouteForm::WriteEntry(const std::vector<int>& columns, const std::string& name, const std::string& status) {
    using namespace policy_route_form;

    std::function<void(MxSNMPVarList&)> adjust = [name, status](MxSNMPVarList& list) {
        *list.GetVar(EntryName)->Value = name;
        if (!status.empty())
            *list.GetVar(Status)->Value = status;
    };
    // Set gives the selected entry what the user changed; its state is one
    // of the settings the user chooses.
    if (status.empty())
        adjust = ChangesOfSelectedRow(*Edits, -1, std::move(adjust));
    WriteRowColumns(*Readiness, Edits, "Policy route", columns, std::move(adjust), status == "destroy");
    ClearEditors();
}

void TPolicyRouteForm::AddButtonClick(TObject*) {
    using namespace policy_route_form;

    if (!Idle())
        return;
    const std::string name = NameEdit->Text();
    // Without a name the entry would be created at an instance nobody typed.
    if (name.empty()) {
        ShowMessage(InputName);
        NameEdit->SetFocus();
        return;
    }
    std::vector<int> columns = {Status};
    for (const auto& [edit, column] : {std::pair{PIDEdit, ProfileId}, {AIDEdit, AccessId}, {HopEdit, NextHop}})
        if (!edit->Text().empty())
            columns.push_back(column);
    WriteEntry(columns, name, "createAndGo");
}

bool TPolicyRouteForm::HopLeftAsHeld() const {
    const std::map<int, std::string> row = Edits->SelectedCells();
    const auto cell = row.find(policy_route_form::NextHop);
    return cell != row.end() && cell->second == HopEdit->Text();
}

// An empty profile or access ID would be written as 0.
bool TPolicyRouteForm::SettingsFilled() {
    const std::pair<TEdit*, const char*> required[] = {{PIDEdit, InputProfile}, {AIDEdit, InputAccess}};
    for (const auto& [edit, message] : required)
        if (edit->Text().empty()) {
            ShowMessage(message);
            edit->SetFocus();
            return false;
        }
    // A next hop left as the entry holds it is not written, so not checked:
    // one the switch did not give refused every Set of the entry's IDs.
    return HopLeftAsHeld() || CheckIpText(HopEdit);
}

void TPolicyRouteForm::SetButtonClick(TObject*) {
    using namespace policy_route_form;

    TListItem* selected = ListView1->Selected();
    if (!selected || !Idle() || !SettingsFilled())
        return;
    WriteEntry({ProfileId, AccessId, NextHop, Status}, selected->Caption(), "");
}

void TPolicyRouteForm::DeleteButtonClick(TObject*) {
    TListItem* selected = ListView1->Selected();
    if (!selected || !Idle())
        return;
    WriteEntry({policy_route_form::Status}, selected->Caption(), "destroy");
}

void TPolicyRouteForm::CloseButtonClick(TObject*) { Close(); }
