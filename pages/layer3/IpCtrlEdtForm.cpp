#include "pages/layer3/IpCtrlEdtForm.h"

#include <algorithm>
#include <array>

#include "framework/MxEditValidators.h"
#include "gui/AddressChecks.h"
#include "gui/PageReadiness.h"
#include "pages/layer3/IpCtrlForm.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

namespace ip_ctrl_edt_form {
namespace {

const IpCtrlRow Rows[] = {
    {IfName, "Interface Name", "%s{l12}", false, false},
    {IfIndex, "IF Index", "%i{n0x65535l5}", false, true},
    {IpAddress, "IP Address", "%s{l16}", true, false},
    {SubnetMask, "Subnet Mask", "%s{l16}", true, false},
    {VlanName, "VLAN Name", "%s{l32}", true, false},
    {Secondary, "Secondary", nullptr, true, false},
    {IfMode, "Mode", nullptr, true, false},
    {AdminState, "Admin State", nullptr, true, false},
    {Ipv4Admin, "IPv4 Admin State", nullptr, true, false},
    {IpMtu, "IP Interface MTU", "%s{l4}", true, false},
    {Broadcast, "Broadcast State", nullptr, true, false},
    {ProxyArp, "Proxy ARP", nullptr, true, false},
    {LocalProxyArp, "Proxy ARP Local State", nullptr, true, false},
    {Ipv6Admin, "IPv6 Admin State", nullptr, true, false},
    {Ipv6AutoState, "IPv6 Link Local Auto State", nullptr, true, false},
    {LinkLocalAddress, "IPv6 Link Local Address", "%s{l32f}", false, true},
    {LinkLocalPrefix, "IPv6 Link Local Prefix Length", "%i{n0x128l3}", false, true},
    {Dhcpv6Client, "DHCPv6 Client State", nullptr, true, false},
};

// What Add puts into the lists; the others start with no item.
const struct {
    int Column;
    const char* Item;
} AddDefaults[] = {
    {Ipv6AutoState, "enabled"}, {Secondary, "false"},  {IfMode, "other"},          {AdminState, "enabled"},
    {Ipv4Admin, "enabled"},     {ProxyArp, "enabled"}, {LocalProxyArp, "enabled"}, {Ipv6Admin, "disabled"},
};

// The rows Add ticks: what makes an interface.
constexpr int AddTicked[] = {IpAddress, SubnetMask, VlanName};

constexpr int Margin = 8;
constexpr int RowHeight = 25;

} // namespace
} // namespace ip_ctrl_edt_form

std::span<const IpCtrlRow> IpCtrlRows() { return ip_ctrl_edt_form::Rows; }

TIPCtrlEdtForm::TIPCtrlEdtForm(TIpCtrlForm* page)
    : TBasicForm(page, 594, 519), RowBoxes(IpCtrlColumnCount), Controls(IpCtrlColumnCount), Page(page) {
    using namespace ip_ctrl_edt_form;

    const int buttonLeft = ClientWidth() - Margin - 80;
    const int controlLeft = 250;
    const int controlWidth = buttonLeft - Margin - controlLeft;
    int top = Margin;
    for (const IpCtrlRow& row : Rows) {
        if (row.Box) {
            auto* box = new TCheckBox(this);
            box->SetParent(this);
            box->SetBounds(Margin, top + 2, 18, 17);
            RowBoxes[static_cast<std::size_t>(row.Column)] = box;
        }
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(row.Label);
        label->SetBounds(Margin + 24, top + 3, controlLeft - Margin - 32, 16);
        TWinControl* control = nullptr;
        if (row.Format) {
            control = new TEdit(this);
        } else {
            control = new TComboBox(this, csDropDownList);
        }
        control->SetParent(this);
        control->SetBounds(controlLeft, top, controlWidth, 21);
        control->SetEnabled(!row.Disabled);
        Controls[static_cast<std::size_t>(row.Column)] = control;
        top += RowHeight;
    }
    // The row status: always written, never shown.
    auto* status = new TComboBox(this, csDropDownList);
    status->SetParent(this);
    status->SetVisible(false);
    Controls[IfStatus] = status;

    btnSet = new TButton(this);
    btnSet->SetParent(this);
    btnSet->SetBounds(buttonLeft, Margin, 80, 25);
    btnSet->OnClick = BindMethod(this, &TIPCtrlEdtForm::btnSetClick);
    btnClose = new TButton(this);
    btnClose->SetParent(this);
    btnClose->SetCaption("Close");
    btnClose->SetBounds(buttonLeft, Margin + 31, 80, 25);
    btnClose->OnClick = BindMethod(this, &TIPCtrlEdtForm::btnCloseClick);
}

void TIPCtrlEdtForm::SetList(int column, const char* item) {
    auto* list = static_cast<TComboBox*>(Controls[static_cast<std::size_t>(column)]);
    list->SetItemIndex(item ? list->Items()->IndexOf(item) : -1);
}

void TIPCtrlEdtForm::Open(TMode mode, const std::string& caption) {
    using namespace ip_ctrl_edt_form;

    Mode = mode;
    SetCaption(caption);
    const bool adding = mode == Add;
    for (std::size_t column = 0; column < RowBoxes.size(); ++column)
        if (RowBoxes[column])
            RowBoxes[column]->SetChecked(adding &&
                                         std::ranges::find(AddTicked, static_cast<int>(column)) != std::end(AddTicked));
    if (adding) {
        // A new interface starts from nothing of the row selected before.
        for (const IpCtrlRow& row : Rows) {
            if (row.Format)
                Controls[static_cast<std::size_t>(row.Column)]->SetText("");
            else
                SetList(row.Column, nullptr);
        }
        for (const auto& preset : AddDefaults)
            SetList(preset.Column, preset.Item);
    }
    Controls[IfName]->SetEnabled(adding);
    Controls[Secondary]->SetEnabled(adding);
    // The switch's own values (index, link-local address) stay shown only,
    // however the binder enabled its controls with the row.
    for (const IpCtrlRow& row : Rows)
        if (row.Disabled)
            Controls[static_cast<std::size_t>(row.Column)]->SetEnabled(false);
    btnSet->SetCaption(adding ? "Add" : "Edit");
    ShowModal();
}

bool TIPCtrlEdtForm::Written(int column) const {
    const TCheckBox* box = RowBoxes[static_cast<std::size_t>(column)];
    return box && box->Checked() && box->Enabled();
}

bool TIPCtrlEdtForm::CheckAddress() {
    TWinControl* address = Controls[IpAddress];
    TWinControl* mask = Controls[SubnetMask];
    if (!CheckIpText(address)) {
        address->SetFocus();
        return false;
    }
    // A mask with holes (255.0.255.0) would give the interface no subnet that routing can use.
    if (!IsValidNetMaskEdit(static_cast<TEdit*>(mask))) {
        ShowMessage("Please input a valid Subnet Mask.");
        mask->SetFocus();
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::AddressChanged() const {
    return std::ranges::any_of(std::array{IpAddress, SubnetMask}, [this](int column) {
        return Page->SelectedText(column) != Controls[static_cast<std::size_t>(column)]->Text();
    });
}

bool TIPCtrlEdtForm::CheckInterfaceName() {
    const std::string name = Controls[IfName]->Text();
    if (name.empty()) {
        ShowMessage("Please input Interface Name.");
        return false;
    }
    const std::vector<std::string> names = Page->ColumnTexts(IfName);
    if (std::ranges::find(names, name) != names.end()) {
        ShowMessage("Please input different Interface Name.");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::CheckVlanName() {
    const std::string vlan = Controls[VlanName]->Text();
    if (vlan.empty()) {
        ShowMessage("Please input a VLAN name.");
        return false;
    }
    const std::vector<std::string> vlans = Page->ColumnTexts(VlanName);
    // Secondary as it is written: a "true" on a row left unticked is not
    // sent, and would let a second primary interface onto the VLAN.
    const bool secondary = Written(Secondary) && Controls[Secondary]->Text() == "true";
    if (!secondary && std::ranges::find(vlans, vlan) != vlans.end()) {
        ShowMessage("The VLAN already has a IP Interface!");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::CheckAdd() {
    const bool address = !Controls[IpAddress]->Text().empty() || !Controls[SubnetMask]->Text().empty();
    return (!address || CheckAddress()) && CheckInterfaceName() && CheckVlanName();
}

void TIPCtrlEdtForm::btnSetClick(TObject*) {
    // An edit that refused its text as the focus left it keeps the focus:
    // the entry is not complete yet.
    if (std::ranges::find(Controls, ActiveControl()) != Controls.end())
        return;
    std::vector<int> columns;
    for (int column = IfIndex; column < IfStatus; ++column)
        if (Written(column))
            columns.push_back(column);
    // The address and its mask go together, both checked, or neither.
    const bool address = std::ranges::find(columns, IpAddress) != columns.end() ||
                         std::ranges::find(columns, SubnetMask) != columns.end();
    std::erase_if(columns, [](int column) { return column == IpAddress || column == SubnetMask; });
    if (Mode == Add) {
        if (!CheckAdd())
            return;
        if (address && !Controls[IpAddress]->Text().empty())
            columns.insert(columns.end(), {IpAddress, SubnetMask});
    } else if (address) {
        // An address and mask left as the interface holds them are not
        // written, so not checked either: an interface without an address
        // (0.0.0.0) keeps its other rows writable.
        if (AddressChanged() && !CheckAddress())
            return;
        columns.insert(columns.end(), {IpAddress, SubnetMask});
    }
    // A value refused before anything is sent keeps the entry here.
    if (!Page->WriteRow(columns, Mode == Add ? "createAndGo" : nullptr) && Page->Readiness->ShowUnsent())
        return;
    Close();
}

void TIPCtrlEdtForm::btnCloseClick(TObject*) { Close(); }
