#include "pages/security/ServerGroupForm.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "vcl/Dialogs.h"

namespace server_group_form {
namespace {

using catalogue::OptionListOf;

enum Column { GroupName, RowStatus = 17 };

// Slot k is the pair of columns 2k - 1 (the server's address) and 2k (its protocol).
const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.5.9.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.12.5.9.1.2", "IP Address 1", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.3", "Authentication Protocol 1", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.3")},
    {"1.3.6.1.4.1.64223.12.5.9.1.4", "IP Address 2", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.5", "Authentication Protocol 2", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.5")},
    {"1.3.6.1.4.1.64223.12.5.9.1.6", "IP Address 3", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.7", "Authentication Protocol 3", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.7")},
    {"1.3.6.1.4.1.64223.12.5.9.1.8", "IP Address 4", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.9", "Authentication Protocol 4", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.9")},
    {"1.3.6.1.4.1.64223.12.5.9.1.10", "IP Address 5", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.11", "Authentication Protocol 5", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.11")},
    {"1.3.6.1.4.1.64223.12.5.9.1.12", "IP Address 6", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.13", "Authentication Protocol 6", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.13")},
    {"1.3.6.1.4.1.64223.12.5.9.1.14", "IP Address7", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.15", "Authentication Protocol 7", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.15")},
    {"1.3.6.1.4.1.64223.12.5.9.1.16", "IP Address 8", SYN_IPADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.5.9.1.17", "Authentication Protocol 8", SYN_INTEGER, ACC_READONLY,
     OptionListOf("1.3.6.1.4.1.64223.12.5.9.1.17")},
    {"1.3.6.1.4.1.64223.12.5.9.1.18", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {nullptr},
};

// The groups of the protocols themselves, in lower case.
constexpr std::array<const char*, 5> BuiltInGroups = {"tacacs", "xtacacs", "tacacs+", "tacacs-plus", "radius"};

const PortListField Keys[] = {{GroupName, "Server Group Name", "%s{l15}", nullptr, TServerGroupForm::NameMissing}};
const int StatusOnly[] = {RowStatus};
const PortListStage AddStages[] = {{"Server group", StatusOnly, "createAndGo"}};

constexpr int SlotRowHeight = 26;
constexpr int SlotLabelWidth = 165;
constexpr int SlotEditWidth = 110;
constexpr int SlotComboWidth = 105;
constexpr int SlotGap = 8;

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = RowStatus,
    .Keys = Keys,
    .Pickers = {},
    .AddStages = AddStages,
    .SetStages = {},
    .DeleteStatus = "destroy",
    .KeysMissing = TServerGroupForm::NameMissing,
    .NotReady = nullptr,
    .Width = 720,
    .Height = 440,
    .DeleteAsks = false,
    .GreyWhileSelected = true,
    // The server slots, one to a line.
    .RoomBelowEntry = static_cast<int>(TServerGroupForm::Slots) * SlotRowHeight + SlotGap,
    .LetsGoAtPress = true,
};

} // namespace
} // namespace server_group_form

TServerGroupForm::TServerGroupForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, server_group_form::Window, main), edtServerName(KeyEdit(0)) {
    PageControl1->SetVisible(false);
    BuildSlots();
    // Names of up to 15 characters.
    ListView1->Columns()->Items(server_group_form::GroupName)->SetWidth(120);
    SelectionChanged();
}

void TServerGroupForm::BuildSlots() {
    using namespace server_group_form;

    const auto label = [this](const std::string& caption, int left, int top) {
        auto* made = new TLabel(this);
        made->SetParent(this);
        made->SetCaption(caption);
        made->SetBounds(left, top + 3, SlotLabelWidth, 16);
    };
    const int left = PageControl1->Left();
    const int right = left + SlotLabelWidth + SlotEditWidth + SlotGap;
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        const int top = PageControl1->Top() + static_cast<int>(slot) * SlotRowHeight;
        const std::string number = std::to_string(slot + 1);
        label("Server Group IP Address " + number, left, top);
        edtIP[slot] = new TEdit(this);
        edtIP[slot]->SetParent(this);
        edtIP[slot]->SetBounds(left + SlotLabelWidth, top, SlotEditWidth, 21);
        label("Authentication Protocol " + number, right, top);
        cbxProt[slot] = new TComboBox(this, csDropDownList);
        cbxProt[slot]->SetParent(this);
        cbxProt[slot]->SetBounds(right + SlotLabelWidth, top, SlotComboWidth, 21);
        const int address = 2 * static_cast<int>(slot) + 1;
        Binder->BindEdits(address, "%s{l16}", edtIP[slot]);
        Binder->BindComboBox(address + 1, cbxProt[slot]);
    }
    const int slotsBottom = PageControl1->Top() + static_cast<int>(Slots) * SlotRowHeight;
    SetClientHeight(std::max(ClientHeight(), slotsBottom + SlotGap + StatusBar1->Height()));
}

void TServerGroupForm::SelectionChanged() {
    TPortListTableForm::SelectionChanged();
    // The slots are built after the window's own controls.
    if (!edtIP[0])
        return;
    for (std::size_t slot = 0; slot < Slots; ++slot) {
        if (!ListView1->Selected())
            edtIP[slot]->Clear();
        edtIP[slot]->SetEnabled(false);
        edtIP[slot]->SetColor(clBtnFace);
        cbxProt[slot]->SetEnabled(false);
    }
}

void TServerGroupForm::WriteNewRow() {
    const std::string name = edtServerName->Text();
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (ListView1->Items()->Item(i)->Caption() == name) {
            ShowMessage(NameTaken);
            edtServerName->SetFocus();
            return;
        }
    TPortListTableForm::WriteNewRow();
}

bool TServerGroupForm::MayDelete(TListItem* row) {
    using namespace server_group_form;

    std::string name = row->Caption();
    if (name.empty()) {
        ShowMessage(NameMissing);
        return false;
    }
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (std::ranges::find(BuiltInGroups, name) == BuiltInGroups.end())
        return true;
    ShowMessage(BuiltIn);
    return false;
}
