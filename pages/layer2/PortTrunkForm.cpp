#include "pages/layer2/PortTrunkForm.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/KeyCompare.h"
#include "framework/MxSNMPError.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/MainServices.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/PortNumbering.h"
#include "gui/ScopeExit.h"
#include "gui/StackingPortUitForm.h"
#include "gui/TextNumbers.h"
#include "gui/UnansweredWrite.h"
#include "gui/UnchangedCells.h"
#include "gui/UnitRows.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace port_trunk_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef TrunkColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.3", "Master Port", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.4", "Member Ports", SYN_BITLIST, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.5", "Flooding Ports", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6", "Trunk Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.9.3.1.6")},
    {"1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7", "State", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.2.9.3.1.7")},
    {nullptr},
};

constexpr int MasterColumn = 1;
constexpr int MembersColumn = 2;
constexpr int TypeColumn = 4;
constexpr int StateColumn = 5;
constexpr int StackUnits = 12;
constexpr int MaxMembers = 8;
constexpr int MinMembers = 2;
constexpr int Slot = TStackingPortUitForm::PortsPerUnitSlot;

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int LabelWidth = 90;

} // namespace
} // namespace port_trunk_form

TPortTrunkForm::TPortTrunkForm(TComponent* owner, MainServices& main) : TBasicForm(owner, 700, 600), Main(main) {
    SetName("PortTrunkForm");
    SetCaption("Port Trunk Table");
    BuildControls();
    OnClose = BindMethod(this, &TPortTrunkForm::FormClose);
    try {
        Bind();
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    BT_GetClick(nullptr);
    ComboBox1->SetEnabled(false);
}

TPortTrunkForm::~TPortTrunkForm() { ReleaseBindersAndPickers({Binder}, {}); }

void TPortTrunkForm::BuildControls() {
    using namespace port_trunk_form;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    const int right = ClientWidth() - Margin - ButtonWidth;
    LV_PortTrunk = new TListView(this);
    LV_PortTrunk->SetParent(this);
    LV_PortTrunk->SetBounds(Margin, Margin, right - 2 * Margin, 150);

    int top = Margin + 158;
    const auto labelled = [&](TWinControl* parent, TWinControl* control, const char* caption, int left, int width) {
        auto* label = new TLabel(this);
        label->SetParent(parent);
        label->SetCaption(caption);
        label->SetBounds(left, top + 3, LabelWidth, 16);
        control->SetParent(parent);
        control->SetBounds(left + LabelWidth, top, width, 21);
    };
    ED_Index = new TEdit(this);
    labelled(this, ED_Index, "Index (1-32)", Margin, 100);
    Combo_Type = new TComboBox(this);
    labelled(this, Combo_Type, "Trunk Type", Margin + 220, 100);
    top += 28;
    ComboBox1 = new TComboBox(this, csDropDownList);
    ComboBox1->Items()->Add("enable");
    ComboBox1->Items()->Add("disable");
    labelled(this, ComboBox1, "State", Margin, 100);

    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetParent(this);
    GroupBox1->SetCaption("Master Port");
    GroupBox1->SetBounds(Margin + 220, top - 6, right - 2 * Margin - 220, 52);
    GroupBox1->SetVisible(true);
    const int groupTop = top;
    top = 20;
    UnitEdit = new TEdit(this);
    auto* unitLabel = new TLabel(this);
    unitLabel->SetParent(GroupBox1);
    unitLabel->SetCaption("Unit : ");
    unitLabel->SetBounds(10, top + 3, 40, 16);
    UnitEdit->SetParent(GroupBox1);
    UnitEdit->SetBounds(50, top, 60, 21);
    UnitPortEdit = new TEdit(this);
    auto* portLabel = new TLabel(this);
    portLabel->SetParent(GroupBox1);
    portLabel->SetCaption("Port : ");
    portLabel->SetBounds(130, top + 3, 40, 16);
    UnitPortEdit->SetParent(GroupBox1);
    UnitPortEdit->SetBounds(170, top, 60, 21);
    for (TEdit* edit : {UnitEdit, UnitPortEdit})
        edit->OnKeyPress = [](TObject*, char& key) {
            if ((key < '0' || key > '9') && key != '\b') {
                key = 0;
                Beep();
            }
        };

    const int pagesTop = groupTop + 56;
    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetBounds(Margin, pagesTop, right - 2 * Margin,
                            ClientHeight() - StatusBar1->Height() - Margin - pagesTop);
    Picker = new TStackingPortUitForm(this);
    AddUnitTabPage("Member Ports", Picker, PageControl1, Main);

    ED_MasterPort = new TEdit(this);
    Combo_State = new TComboBox(this);
    for (TWinControl* holder : {static_cast<TWinControl*>(ED_MasterPort), static_cast<TWinControl*>(Combo_State)}) {
        holder->SetParent(this);
        holder->SetVisible(false);
    }

    int buttonTop = Margin;
    ButtonColumn buttons(this, right, buttonTop, ButtonWidth, 25, 30);
    BT_Get = buttons.Add("Refresh", BindMethod(this, &TPortTrunkForm::BT_GetClick));
    BT_Set = buttons.Add("Add", BindMethod(this, &TPortTrunkForm::BT_SetClick));
    SetBtn = buttons.Add("Set", BindMethod(this, &TPortTrunkForm::SetBtnClick));
    BT_Delete = buttons.Add("Delete", BindMethod(this, &TPortTrunkForm::BT_DeleteClick));
    BT_Close = buttons.Add("Close", BindMethod(this, &TPortTrunkForm::BT_CloseClick));
}

void TPortTrunkForm::Bind() {
    using namespace port_trunk_form;

    Binder = new MxSNMPRequest2Edits(this);
    Binder->Asynchronous = 0;
    Binder->Request.VarList = MxSNMPVarList(TrunkColumns, MVT_UMV, 1);
    Binder->Request.Timeout = 300;
    Binder->BindEdits(0, "%i{n1x32}", ED_Index);
    Binder->BindEdits(MasterColumn, "%i", ED_MasterPort);
    Binder->BindBitControls(MembersColumn, PortNumberList(),
                            std::vector<TControl*>(Picker->PortBoxes->begin(), Picker->PortBoxes->end()));
    Binder->BindComboBox(TypeColumn, Combo_Type);
    Binder->BindComboBox(StateColumn, Combo_State);
    Binder->SetListView(LV_PortTrunk, true);
    Binder->SetStatusTarget(StatusBar1->Panels()->Items(0));
    const TLVSelectItemEvent shown = LV_PortTrunk->OnSelectItem;
    LV_PortTrunk->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        LV_PortTrunkClick();
    };
}

std::string TPortTrunkForm::CellText(TListItem* item, int column) const {
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

void TPortTrunkForm::ShowNoSelection() {
    EnableCtrl(ED_Index);
    ED_Index->SetText("");
    UnitEdit->SetText("");
    UnitPortEdit->SetText("");
    Picker->UncheckAllPorts();
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
}

void TPortTrunkForm::BT_GetClick(TObject*) {
    if (!Binder)
        return;
    try {
        LV_PortTrunk->SetSelected(nullptr);
        ReadShowingFailure(Binder);
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    ShowNoSelection();
    ComboBox1->SetItemIndex(-1);
    ComboBox1->SetEnabled(false);
}

void TPortTrunkForm::LV_PortTrunkClick() {
    using namespace port_trunk_form;

    if (!LV_PortTrunk->Selected()) {
        ShowNoSelection();
        ComboBox1->SetItemIndex(-1);
        ComboBox1->SetEnabled(false);
        Combo_Type->SetItemIndex(-1);
        return;
    }
    ED_Index->SetEnabled(false);
    ED_Index->SetColor(clBtnFace);
    SetBtn->SetEnabled(true);
    BT_Set->SetEnabled(false);
    BT_Delete->SetEnabled(true);
    ComboBox1->SetEnabled(true);
    const int master = ParseInt32(ED_MasterPort->Text()).value_or(0);
    UnitEdit->SetText(master <= 0 ? "1" : std::to_string((master - 1) / Slot + 1));
    UnitPortEdit->SetText(master <= 0 ? "0" : std::to_string((master - 1) % Slot + 1));
    ComboBox1->SetItemIndex(ComboBox1->Items()->IndexOf(Combo_State->Text()));
}

void TPortTrunkForm::Refuse(const char* message, TWinControl* focus) {
    ShowMessage(message);
    if (focus && focus->Enabled())
        SetActiveControl(focus);
}

int TPortTrunkForm::MasterPort() {
    using namespace port_trunk_form;

    const std::optional<int32_t> unit = ParseInt32(UnitEdit->Text());
    const std::optional<int32_t> port = ParseInt32(UnitPortEdit->Text());
    int usable = 0;
    if (unit && *unit >= 1 && *unit <= StackUnits && Main.UnitTable()) {
        const int rows = std::min(Main.UnitCount(), Main.UnitTable()->Items()->Count());
        for (int row = 0; row < rows; ++row) {
            TListItem* item = Main.UnitTable()->Items()->Item(row);
            if (item->Caption() == std::to_string(*unit))
                usable = Main.PortsPerUnit(UnitText(item, UnitModuleName));
        }
    }
    if (!port || *port < 1 || *port > usable) {
        Refuse(InvalidMaster, UnitPortEdit);
        return 0;
    }
    return (*unit - 1) * Slot + *port;
}

bool TPortTrunkForm::MembersValid(int master) {
    using namespace port_trunk_form;

    const std::vector<TCheckBox*>& boxes = *Picker->PortBoxes;
    if (!boxes[static_cast<std::size_t>(master - 1)]->Checked()) {
        Refuse(MasterUnchecked, UnitPortEdit);
        return false;
    }
    if (Main.StackMode() != "enabled")
        return true;
    int members = 0;
    for (TCheckBox* box : boxes) {
        if (!box->Checked())
            continue;
        if (++members > MaxMembers) {
            box->SetChecked(false);
            Refuse(TooManyMembers, nullptr);
            return false;
        }
    }
    if (members < MinMembers) {
        Refuse(TooFewMembers, nullptr);
        return false;
    }
    return true;
}

void TPortTrunkForm::WriteRow(bool withState, bool changesOnly) {
    using namespace port_trunk_form;

    bool written = true;
    bool nothingChanged = false;
    {
        MxSNMPVarList& list = Binder->Request.VarList;
        std::vector<int32_t> access;
        for (int var = 0; var < list.GetCount(); ++var)
            access.push_back(list.GetVar(var)->Access);
        const ScopeExit restore([&] {
            for (int var = 0; var < list.GetCount(); ++var)
                list.GetVar(var)->Access = access[static_cast<std::size_t>(var)];
        });
        try {
            Binder->PrepareSet();
            if (!withState)
                list.GetVar(StateColumn)->Access |= ACC_INVALID;
            // A listed group gets what the user changed, no other column.
            if (changesOnly)
                ChangesOfSelectedRow(*Binder, -1)(list);
            nothingChanged = !AnyColumnWritten(list);
            if (!nothingChanged) {
                Binder->Request.Active = 1;
                written = Binder->SetValues(false, false);
            }
        } catch (const std::exception& error) {
            StatusBar1->Panels()->Items(0)->SetText(error.what());
        }
    }
    const MxSNMPError failure = Binder->LastWrite;
    BT_GetClick(nullptr);
    if (nothingChanged)
        StatusBar1->Panels()->Items(0)->SetText(PageReadiness::NothingToSet);
    else if (!written)
        SayFailedWrite(failure, NotWritten);
}

void TPortTrunkForm::SayFailedWrite(const MxSNMPError& failure, const char* refused) {
    // The read's "Ok!" would say the group was written; a group whose reply
    // was lost may have been.
    StatusBar1->Panels()->Items(0)->SetText(ReplyLost(failure) ? UnansweredWrite("Trunk group", failure.Message, true)
                                                               : refused);
}

void TPortTrunkForm::BT_SetClick(TObject*) {
    if (LV_PortTrunk->Selected())
        return;
    if (ED_Index->Text().empty())
        return Refuse(IndexEmpty, ED_Index);
    for (int row = 0; row < LV_PortTrunk->Items()->Count(); ++row)
        if (SameKeyValue(ED_Index->Text(), CellText(LV_PortTrunk->Items()->Item(row), 0)))
            return Refuse(IndexTaken, ED_Index);
    if (UnitEdit->Text().empty())
        return Refuse(UnitEmpty, UnitEdit);
    if (UnitPortEdit->Text().empty())
        return Refuse(PortEmpty, UnitPortEdit);
    const int master = MasterPort();
    if (master == 0)
        return;
    if (Combo_Type->ItemIndex() < 0)
        return Refuse(NoType, Combo_Type);
    for (int row = 0; row < LV_PortTrunk->Items()->Count(); ++row)
        if (SameKeyValue(std::to_string(master),
                         CellText(LV_PortTrunk->Items()->Item(row), port_trunk_form::MasterColumn)))
            return Refuse(MasterTaken, UnitEdit);
    if (!MembersValid(master))
        return;
    ED_MasterPort->SetText(std::to_string(master));
    Combo_State->SetItemIndex(Combo_State->Items()->IndexOf("createAndGo"));
    WriteRow(true);
}

void TPortTrunkForm::SetBtnClick(TObject*) {
    if (!LV_PortTrunk->Selected() || ED_Index->Text().empty())
        return Refuse(NoGroup, nullptr);
    if (UnitEdit->Text().empty())
        return Refuse(UnitEmpty, UnitEdit);
    if (UnitPortEdit->Text().empty())
        return Refuse(PortEmpty, UnitPortEdit);
    const int master = MasterPort();
    if (master == 0 || !MembersValid(master))
        return;
    ED_MasterPort->SetText(std::to_string(master));
    // A state the row showed neither as enable nor disable is not rewritten.
    const bool chosen = ComboBox1->ItemIndex() >= 0;
    if (chosen)
        Combo_State->SetItemIndex(Combo_State->Items()->IndexOf(ComboBox1->Text()));
    WriteRow(chosen, true);
}

void TPortTrunkForm::BT_DeleteClick(TObject*) {
    if (!LV_PortTrunk->Selected() || ED_Index->Text().empty())
        return Refuse(NoGroup, ED_Index);
    Binder->LastWrite = {};
    try {
        WriteRowStatus(Binder, port_trunk_form::StateColumn, "destroy", false);
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
    const MxSNMPError failure = Binder->LastWrite;
    BT_GetClick(nullptr);
    if (failure.Code != 0)
        SayFailedWrite(failure, NotDeleted);
}

void TPortTrunkForm::BT_CloseClick(TObject*) { Close(); }

void TPortTrunkForm::FormClose(TObject*, TCloseAction&) {
    LV_PortTrunk->SetSelected(nullptr);
    ReleaseBindersAndPickers({Binder}, {});
    Binder = nullptr;
}
