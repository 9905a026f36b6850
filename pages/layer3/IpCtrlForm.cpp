#include "pages/layer3/IpCtrlForm.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListColumns.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "pages/layer3/IpCtrlEdtForm.h"
#include "pages/layer3/ListWindowFrame.h"
#include "pages/layer3/RowColumnsWrite.h"
#include "vcl/Dialogs.h"

namespace ip_ctrl_form {
namespace {

using catalogue::OptionListOf;

const catalogue::ConventionLists& Lists = catalogue::Enums().Conventions;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.2", "Index", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.4", "IP Subnet Mask", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.5", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.7", "Secondary", SYN_INTEGER, ACC_READWRITE, &Lists.TruthValue},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.8", "Mode", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.8")},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.9", "Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.10", "IPv4 Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.19", "IP MTU", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.21", "Directed Broadcast State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.6", "Proxy ARP", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.12", "IPv6 Admin State", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.17", "IPv6 Link Local Auto State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.17")},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.14", "IPv6 LinkLocal Address", SYN_IPV6ADDRESS, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.15", "IPv6 LinkLocal Prefix Length", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.18", "Local Proxy Arp", SYN_INTEGER, ACC_READWRITE, &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.20", "DHCPv6 Client State", SYN_INTEGER, ACC_READWRITE,
     &Lists.EnabledDisabled},
    {"1.3.6.1.4.1.64223.11.118.3.3.2.1.3.1.16", "Status", SYN_INTEGER, ACC_READWRITE, &Lists.RowStatus},
    {nullptr},
};

// The list shows the name as the row's caption, the other columns after it.
std::optional<std::string> CellText(TListItem* item, int column) {
    if (column == 0)
        return item->Caption();
    if (column <= item->SubItems()->Count())
        return item->SubItems()->Get(column - 1);
    return std::nullopt;
}

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;

} // namespace
} // namespace ip_ctrl_form

TIpCtrlForm::TIpCtrlForm(TComponent* owner) : TBoundTableForm(owner, 671, 475, NotComplete) {
    BuildControls();
    IPCtrlEdtForm = new TIPCtrlEdtForm(this);
    Bind();
    SelectionChanged();
    ShowRowCount();
    Readiness->Read();
}

TIpCtrlForm::~TIpCtrlForm() { ReleaseTable(); }

void TIpCtrlForm::BuildControls() {
    using namespace ip_ctrl_form;

    const int right = ClientWidth() - Margin - ButtonWidth;
    const ListWindowFrame frame = BuildListWindowFrame(this, right, ButtonWidth, ButtonGap);
    stbResult = frame.StatusLine;
    StaticText1 = frame.Counter;
    int top = frame.FirstButtonTop;
    ButtonColumn buttons(this, right, top, ButtonWidth, ButtonHeight, ButtonHeight + ButtonGap);
    btnRefresh = buttons.Add("Refresh", BindMethod(this, &TIpCtrlForm::btnRefreshClick));
    btnEdit = buttons.Add("Edit", BindMethod(this, &TIpCtrlForm::btnEditClick));
    btnAdd = buttons.Add("Add", BindMethod(this, &TIpCtrlForm::btnAddClick));
    btnDel = buttons.Add("Delete", BindMethod(this, &TIpCtrlForm::btnDelClick));
    btnStop = buttons.Add("Stop", BindMethod(this, &TIpCtrlForm::btnStopClick));
    btnClose = buttons.Add("Close", BindMethod(this, &TIpCtrlForm::btnCloseClick));

    ListView1 = BuildListWindowRows(this, right, stbResult);
}

void TIpCtrlForm::Bind() {
    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(ip_ctrl_form::Columns, MVT_UMV, 1);
    Edits->SetListView(ListView1, true);
    // After the binder has copied the selected row into the dialog.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        SelectionChanged();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    ListView1->OnDblClick = [this](TObject*) { OpenEditDialog(); };
    VarCount = Edits->Request.VarList.GetCount();
    KeyCount = Edits->Request.VarList.KeyCount;
    // In column order, each control with its row check box.
    std::vector<IpCtrlRow> rows(IpCtrlRows().begin(), IpCtrlRows().end());
    rows.push_back({IfStatus, nullptr, nullptr, false, false});
    std::ranges::sort(rows, {}, &IpCtrlRow::Column);
    for (const IpCtrlRow& row : rows) {
        const auto column = static_cast<std::size_t>(row.Column);
        TWinControl* control = IPCtrlEdtForm->Controls[column];
        TWinControl* box = IPCtrlEdtForm->RowBoxes[column];
        if (row.Format)
            BindEditCtrl(Edits, row.Column, row.Format, static_cast<TEdit*>(control), box);
        else
            BindComboCtrl(Edits, row.Column, static_cast<TComboBox*>(control), box);
    }
    KeepIndex = IfStatus;
    Readiness = std::make_unique<PageReadiness>(Edits, stbResult);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        ShowRowCount();
        FitColumnsToCells(ListView1);
        SelectionChanged();
    };
    Readiness->OnWriteDone = [this](const MxSNMPError&) {
        ListView1->SetSelected(nullptr);
        SelectionChanged();
    };
}

void TIpCtrlForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

std::vector<std::string> TIpCtrlForm::ColumnTexts(int column) const {
    std::vector<std::string> texts;
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (const std::optional<std::string> text = ip_ctrl_form::CellText(ListView1->Items()->Item(i), column))
            texts.push_back(*text);
    return texts;
}

std::optional<std::string> TIpCtrlForm::SelectedText(int column) const {
    TListItem* selected = ListView1->Selected();
    return selected ? ip_ctrl_form::CellText(selected, column) : std::nullopt;
}

void TIpCtrlForm::SelectionChanged() {
    TListItem* selected = ListView1->Selected();
    btnEdit->SetEnabled(selected != nullptr);
    btnAdd->SetEnabled(selected == nullptr);
    btnDel->SetEnabled(selected != nullptr && selected->Caption() != SystemInterface);
}

void TIpCtrlForm::btnRefreshClick(TObject*) {
    if (Ready())
        Readiness->Read();
}

void TIpCtrlForm::btnAddClick(TObject*) {
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    IPCtrlEdtForm->Open(TIPCtrlEdtForm::Add, "IP Control Table: " + Edits->Request.Device.Address + " (Add)");
}

void TIpCtrlForm::btnEditClick(TObject*) { OpenEditDialog(); }

void TIpCtrlForm::OpenEditDialog() {
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (!ListView1->Selected())
        return;
    IPCtrlEdtForm->Open(TIPCtrlEdtForm::Edit, "IP Control Table: " + Edits->Request.Device.Address + " (Edit)");
    if (!Readiness->Writing() && Readiness->DataComplete()) {
        ListView1->SetSelected(nullptr);
        SelectionChanged();
    }
}

bool TIpCtrlForm::WriteRow(const std::vector<int>& columns, const char* status) {
    std::vector<int> written = columns;
    written.push_back(IfStatus);
    const std::string value = status ? status : "";
    std::function<void(MxSNMPVarList&)> adjust = [value](MxSNMPVarList& list) {
        if (!value.empty())
            *list.GetVar(IfStatus)->Value = value;
    };
    // An edited interface gets the rows the user changed; its hidden status
    // is left as the switch holds it, not put back as listed at the read.
    if (!status)
        adjust = ChangesOfSelectedRow(*Edits, IfStatus, std::move(adjust), {{IpAddress, SubnetMask}});
    return WriteRowColumns(*Readiness, Edits, "Interface", written, std::move(adjust));
}

bool TIpCtrlForm::CanDeleteIpInterface() {
    TListItem* selected = ListView1->Selected();
    if (!selected)
        return false;
    if (selected->Caption() == SystemInterface) {
        ShowMessage("The system IP interface can't be deleted.");
        return false;
    }
    return true;
}

void TIpCtrlForm::btnDelClick(TObject*) {
    if (!ListView1->Selected())
        return;
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (!CanDeleteIpInterface())
        return;
    Edits->ReadSelectedRow();
    const std::string name = *Edits->Request.VarList.GetVar(IfName)->Value;
    Readiness->Write({{.Name = "Interface",
                       .Columns = {IfStatus},
                       .Adjust =
                           [name](MxSNMPVarList& list) {
                               *list.GetVar(IfName)->Value = name;
                               *list.GetVar(IfStatus)->Value = "destroy";
                           },
                       .Deletes = true}},
                     false, true);
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnStopClick(TObject*) { Readiness->Stop(); }

void TIpCtrlForm::btnCloseClick(TObject*) { Close(); }
