#include "pages/system/LogHostEditForm.h"

#include <array>
#include <string>
#include <utility>

#include "framework/KeyCompare.h"
#include "framework/MxAddressText.h"
#include "framework/MxText.h"
#include "gui/WindowParts.h"
#include "pages/system/SystemLogHostForm.h"
#include "vcl/Dialogs.h"

namespace log_host_edit_form {
namespace {

// Indexes in the address-type and row-status lists.
constexpr int IPv6 = 1;
constexpr int CreateAndGo = 3;
// The list's sub-item that shows a row's address.
constexpr int AddressSubItem = AddressColumn - 1;

// The address 0.0.0.0 however it is typed ("000.0.0.0" as well): an edited
// row keeps its own address.
bool IsZeroAddress(const std::string& text) { return DottedQuadParts(text) == std::array<int, 4>{}; }

} // namespace
} // namespace log_host_edit_form

TLogHostEditForm::TLogHostEditForm(TComponent* owner, TSystemLogHostForm& list)
    : TBasicForm(owner, 374, 300), List(list) {
    SetCaption("Log Host Edit");
    BuildControls();
}

void TLogHostEditForm::BuildControls() {
    const WindowParts parts(this);
    constexpr int LabelLeft = 24;
    constexpr int ControlLeft = 130;
    const int width = ClientWidth() - ControlLeft - 24;
    int top = 16;
    const auto row = [&](const char* caption) {
        parts.Label(caption, LabelLeft, top, ControlLeft - LabelLeft - 4);
        return std::exchange(top, top + 28);
    };
    cbxIndex = parts.List(ControlLeft, row("Index"), width);
    FacComboBox = parts.List(ControlLeft, row("Facility"), width);
    SevComboBox = parts.List(ControlLeft, row("Severity"), width);
    PortEdit = parts.Edit(ControlLeft, row("UDP Port"), width);
    AddressTypeComboBox = parts.List(ControlLeft, row("Address Type"), width);
    IPAddrEdit = parts.Edit(ControlLeft, row("IP Address"), width);
    StateComboBox = parts.List(ControlLeft, row("State"), width);
    RowComboBox = parts.List(ControlLeft, top, width);
    RowComboBox->SetVisible(false);
    const int buttonsTop = ClientHeight() - 37;
    SetButton = parts.Button("Set", ClientWidth() / 2 - 90, buttonsTop,
                             BindMethod(this, &TLogHostEditForm::SetButtonClick), 80);
    CloseButton = parts.Button("Close", ClientWidth() / 2 + 10, buttonsTop,
                               BindMethod(this, &TLogHostEditForm::CloseButtonClick), 80);
}

void TLogHostEditForm::Prepare(EditMode mode) {
    Mode = mode;
    cbxIndex->SetEnabled(mode == AddRow);
    RowComboBox->SetEnabled(false);
    if (mode == EditRow)
        return;
    cbxIndex->SetItemIndex(-1);
    FacComboBox->SetItemIndex(0);
    SevComboBox->SetItemIndex(0);
    StateComboBox->SetItemIndex(0);
    PortEdit->Clear();
    IPAddrEdit->Clear();
    RowComboBox->SetItemIndex(log_host_edit_form::CreateAndGo);
}

bool TLogHostEditForm::IsValidSyslogPort() const {
    const int port = ParseInt32(PortEdit->Text()).value_or(-1);
    return port == 514 || (port >= 6000 && port <= 65535);
}

bool TLogHostEditForm::Refuse(const char* message, TWinControl* control) {
    ShowMessage(message);
    if (control && control->Enabled())
        control->SetFocus();
    return false;
}

bool TLogHostEditForm::AddressInUse(const std::string& address) const {
    using namespace log_host_edit_form;

    TListItems* rows = List.ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        const TStrings* cells = rows->Item(i)->SubItems();
        if (AddressSubItem < cells->Count() && SameKeyValue(address, cells->Strings(AddressSubItem)))
            return true;
    }
    return false;
}

// One check of the address whatever the type shows: an IPv6 address is 32
// hex digits; with ipv4 or no type chosen, a dotted IPv4 address.
bool TLogHostEditForm::AddressFitsType() {
    if (AddressTypeComboBox->ItemIndex() == log_host_edit_form::IPv6)
        return IsIPv6HexText(IPAddrEdit->Text()) || Refuse(AddressNeeded, IPAddrEdit);
    return IsDottedQuadText(IPAddrEdit->Text()) || Refuse(InvalidIp, IPAddrEdit);
}

bool TLogHostEditForm::EntryValid() {
    if (Mode == AddRow && cbxIndex->ItemIndex() < 0)
        return Refuse(IndexNeeded, cbxIndex);
    if (!PortEdit->Text().empty() && !IsValidSyslogPort())
        return Refuse(PortRange, PortEdit);
    const std::string address = IPAddrEdit->Text();
    if (address.empty())
        return Refuse(AddressNeeded, IPAddrEdit);
    std::string previous;
    if (Mode == EditRow) {
        TListItem* row = List.ListView1->Selected();
        if (!row || row->Caption() != cbxIndex->Text())
            return Refuse(IndexNeeded, cbxIndex);
        previous = row->SubItems()->Strings(log_host_edit_form::AddressSubItem);
    }
    // A row keeps its own address; no two servers share one.
    if ((Mode == AddRow || !SameKeyValue(address, previous)) && AddressInUse(address))
        return Refuse(AddressTaken, IPAddrEdit);
    return AddressFitsType();
}

std::vector<int> TLogHostEditForm::ColumnsToWrite() const {
    const struct {
        int column;
        bool given;
    } fields[] = {
        {FacilityColumn, !FacComboBox->Text().empty()},
        {SeverityColumn, !SevComboBox->Text().empty()},
        {PortColumn, !PortEdit->Text().empty()},
        {StateColumn, !StateComboBox->Text().empty()},
        {AddressTypeColumn, !AddressTypeComboBox->Text().empty()},
        {AddressColumn,
         !IPAddrEdit->Text().empty() && (Mode == AddRow || !log_host_edit_form::IsZeroAddress(IPAddrEdit->Text()))},
        // An existing row is rewritten without its row status.
        {RowStatusColumn, Mode == AddRow},
    };
    std::vector<int> columns;
    for (const auto& field : fields)
        if (field.given)
            columns.push_back(field.column);
    return columns;
}

void TLogHostEditForm::SetButtonClick(TObject*) {
    if (!EntryValid())
        return;
    if (Mode == AddRow)
        RowComboBox->SetItemIndex(log_host_edit_form::CreateAndGo);
    if (List.WriteRow(ColumnsToWrite(), Mode != AddRow))
        Close();
}

void TLogHostEditForm::CloseButtonClick(TObject*) { Close(); }
