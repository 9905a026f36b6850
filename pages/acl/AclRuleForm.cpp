#include "pages/acl/AclRuleForm.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <map>
#include <utility>

#include "framework/KeyCompare.h"
#include "framework/MxPortList.h"
#include "framework/MxSNMPError.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "framework/MxWrittenValue.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/PortNumbering.h"
#include "gui/ScopeExit.h"
#include "gui/StackingPortUitForm.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace acl_rule_form {
namespace {

// Design pixels: the list on top, the boxes of inputs below it, the port
// picker below them, the button column on the right, the status line at
// the bottom.
constexpr int Margin = 8;
constexpr int ListHeight = 150;
constexpr int TickWidth = 200;
constexpr int PerLine = 2;
constexpr int LineHeight = 26;
constexpr int BoxTitle = 20;
constexpr int PickerHeight = 110;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int StatusHeight = 24;

constexpr RuleBox Boxes[] = {RuleBox::Rule, RuleBox::Option, RuleBox::Permit, RuleBox::Other};

bool IsShown(const RuleField& field) { return field.input != RuleInput::Ports && field.input != RuleInput::Status; }

// The access ID has the note "0 = auto_assign" in the cell under it.
bool HasNote(const RuleField& field) { return field.column == 1; }

int CellsIn(const AclRuleLayout& layout, RuleBox box) {
    const auto cells = std::count_if(layout.fields.begin(), layout.fields.end(),
                                     [box](const RuleField& f) { return f.box == box && IsShown(f); });
    const auto notes = std::count_if(layout.fields.begin(), layout.fields.end(),
                                     [box](const RuleField& f) { return f.box == box && IsShown(f) && HasNote(f); });
    // The "VLAN" box heads the options.
    return static_cast<int>(cells + notes * PerLine) + (box == RuleBox::Option && layout.vlanBox ? 1 : 0);
}

int BoxHeight(const AclRuleLayout& layout, RuleBox box) {
    return BoxTitle + (CellsIn(layout, box) + PerLine - 1) / PerLine * LineHeight + 4;
}

int CellWidth(const AclRuleLayout& layout) { return TickWidth + layout.controlWidth + 16; }

int BoxWidth(const AclRuleLayout& layout) { return PerLine * CellWidth(layout) + 8; }

int DesignWidth(const AclRuleLayout& layout) { return Margin + BoxWidth(layout) + Margin + ButtonWidth + Margin; }

int DesignHeight(const AclRuleLayout& layout) {
    int height = Margin + ListHeight + Margin;
    for (RuleBox box : Boxes)
        if (CellsIn(layout, box) > 0)
            height += BoxHeight(layout, box) + 4;
    // A rule of one port or port group has no port picker.
    if (layout.portsPerRow > 0)
        height += PickerHeight + Margin;
    return height + StatusHeight;
}

// A decimal number, or -1 for any other text.
int NumberOf(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// A tick box that other fields follow.
bool SwitchesFields(const AclRuleLayout& layout, int column) {
    return std::any_of(layout.fields.begin(), layout.fields.end(),
                       [column](const RuleField& f) { return f.withTick == column; });
}

const char* BoxCaption(RuleBox box) {
    switch (box) {
    case RuleBox::Rule:
        return "Rule";
    case RuleBox::Option:
        return "Option";
    case RuleBox::Permit:
        return "Permit";
    case RuleBox::Other:
        return "Other";
    }
    return "";
}

// Marks the non-key columns a write leaves out, so that neither the values
// collected nor the SET carry them.
void MarkLeftOut(MxSNMPVarList& list, const std::vector<int>& columns) {
    for (int column = list.KeyCount; column < list.GetCount(); ++column)
        if (std::find(columns.begin(), columns.end(), column) == columns.end())
            list.GetVar(column)->Access |= ACC_INVALID;
}

} // namespace
} // namespace acl_rule_form

TAclRuleForm::TAclRuleForm(TComponent* owner, MainServices& main, const AclRuleLayout* layout)
    : TAclTableForm(owner, layout->formCaption, acl_rule_form::DesignWidth(*layout),
                    acl_rule_form::DesignHeight(*layout), layout->columns, 2),
      Layout(*layout) {
    Ticks.assign(static_cast<std::size_t>(VarCount), nullptr);
    BuildControls(main);
    OnClose = BindMethod(this, &TAclRuleForm::FormClose);
    Bind();
    ResetInputs();
    // The window opens with every field following its choice.
    FreedByReset = false;
    if (Layout.openingAction)
        Select(Layout.roles.permit, Layout.openingAction);
    FollowInputs();
    NewRuleState();
    Readiness->Read();
}

TAclRuleForm::~TAclRuleForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder}, {});
}

TCheckBox* TAclRuleForm::Tick(int column) const {
    return column >= 0 && column < VarCount ? Ticks[static_cast<std::size_t>(column)] : nullptr;
}

void TAclRuleForm::BuildControls(MainServices& main) {
    using namespace acl_rule_form;

    const int right = Margin + BoxWidth(Layout) + Margin;
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(DesignWidth(Layout));
    ListView1 = Place<TListView>(this, Margin, Margin, BoxWidth(Layout), ListHeight);
    int top = Margin + ListHeight + Margin;
    for (RuleBox box : Boxes)
        if (CellsIn(Layout, box) > 0)
            top = BuildBox(box, BoxCaption(box), top) + 4;
    if (Layout.portsPerRow > 0) {
        StackingPortPanel = Place<TPanel>(this, Margin, top, BoxWidth(Layout), PickerHeight);
        CreatePortForm(StackingPortPanel, Layout.portsPerRow, main);
    }
    for (const RuleField& field : Layout.fields)
        if (field.input == RuleInput::Status) {
            auto* status = Place<TComboBox>(this, 0, 0, Layout.controlWidth, 21, csDropDownList);
            status->SetVisible(false);
            RowCtrls[static_cast<std::size_t>(field.column)] = status;
        }

    StaticText1 = PlaceRowCounter(this, right, Margin, ButtonWidth, Layout.samples);
    int buttonTop = Margin + 50;
    ButtonColumn buttons(this, right, buttonTop, ButtonWidth, ButtonHeight, ButtonHeight + 6);
    GetButton = buttons.Add("Refresh", BindMethod(this, &TAclRuleForm::GetButtonClick));
    EditButton = buttons.Add("Edit", BindMethod(this, &TAclRuleForm::EditButtonClick));
    AddButton = buttons.Add("Add", BindMethod(this, &TAclRuleForm::AddButtonClick));
    DeleteButton = buttons.Add("Delete", BindMethod(this, &TAclRuleForm::DeleteButtonClick));
    if (Layout.stopButton)
        StopButton = buttons.Add("Stop", BindMethod(this, &TAclRuleForm::StopButtonClick));
    AddCheckButton = buttons.Add("Check All", BindMethod(this, &TAclRuleForm::AddCheckButtonClick));
    CleanCheButton = buttons.Add("Clear Checks", BindMethod(this, &TAclRuleForm::CleanCheButtonClick));
    CloseButton = buttons.Add("Close", BindMethod(this, &TAclRuleForm::CloseButtonClick));
}

int TAclRuleForm::BuildBox(RuleBox box, const char* caption, int top) {
    using namespace acl_rule_form;

    auto* group = Place<TGroupBox>(this, Margin, top, BoxWidth(Layout), BoxHeight(Layout, box));
    group->SetCaption(caption);
    int cell = 0;
    const auto next = [&](int& left, int& line) {
        left = 8 + (cell % PerLine) * CellWidth(Layout);
        line = BoxTitle + (cell / PerLine) * LineHeight;
        ++cell;
    };
    int left = 0;
    int line = 0;
    if (box == RuleBox::Option && Layout.vlanBox) {
        next(left, line);
        RuleVLANcbx = Place<TCheckBox>(group, left, line + 2, TickWidth - 6, 18);
        RuleVLANcbx->SetCaption(" VLAN");
        RuleVLANcbx->OnClick = [this](TObject*) { FollowInputs(); };
    }
    for (const RuleField& field : Layout.fields) {
        if (field.box != box || !IsShown(field))
            continue;
        next(left, line);
        const bool ticked = field.input == RuleInput::Edit || field.input == RuleInput::Choice;
        if (ticked) {
            auto* tick = Place<TCheckBox>(group, left, line + 2, TickWidth - 6, 18);
            tick->SetCaption(field.caption);
            Ticks[static_cast<std::size_t>(field.column)] = tick;
            if (field.selectHigh > 0)
                tick->OnClick = [this](TObject*) { FollowSelection(); };
            else if (SwitchesFields(Layout, field.column))
                tick->OnClick = [this](TObject*) { FollowInputs(); };
        } else {
            Place<TLabel>(group, left, line + 3, TickWidth - 6, 16)->SetCaption(field.caption);
        }
        TWinControl* control = nullptr;
        if (field.input == RuleInput::Choice || field.input == RuleInput::ShownChoice) {
            auto* choice = Place<TComboBox>(group, left + TickWidth, line, Layout.controlWidth, 21, csDropDownList);
            control = choice;
        } else {
            control = Place<TEdit>(group, left + TickWidth, line, Layout.controlWidth, 21);
        }
        RowCtrls[static_cast<std::size_t>(field.column)] = control;
        if (HasNote(field)) {
            cell += PerLine - 1;
            next(left, line);
            auto* note = Place<TLabel>(group, left, line + 3, TickWidth - 6, 16);
            note->SetCaption("0 = auto_assign");
            note->Font()->SetColor(clRed);
        }
    }
    return top + BoxHeight(Layout, box);
}

void TAclRuleForm::Bind() {
    Binder = new MxSNMPRequest2Edits(this);
    Binder->Request.VarList = MxSNMPVarList(Layout.columns, MVT_UMV, 2);
    Binder->SetListView(ListView1, true);
    // After the binder has shown the selected row in the controls.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        // The new rule the user typed, before the row's values cover it.
        if (selected && !std::exchange(EntryShowsRow, true))
            NewRuleKept = KeptFields();
        shown(sender, item, selected);
        if (selected)
            RowClicked();
    };
    // A click on an empty part of the list leaves no row selected.
    ListView1->OnClick = [this](TObject*) {
        if (!ListView1->Selected())
            RowClicked();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowCount(); };
    for (const RuleField& field : Layout.fields) {
        if (field.input == RuleInput::Ports) {
            const std::vector<TCheckBox*>& boxes = *PortForm->PortBoxes;
            Binder->BindBitControls(field.column, PortNumberList(), std::vector<TControl*>(boxes.begin(), boxes.end()));
        } else if (TComboBox* choice = Choice(field.column)) {
            // Before binding: the binder keeps a handler it finds and calls it.
            choice->OnChange = [this, column = field.column](TObject*) { ChoiceChanged(column); };
            Binder->BindComboBox(field.column, choice);
        } else {
            Binder->BindEdits(field.column, field.format, Edit(field.column));
        }
    }
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) { ShowCount(); };
    Readiness->OnWriteDone = [this](const MxSNMPError& error) {
        // A write whose answer was lost may have been taken: what it carried
        // is the user's, not the rule as clicked, until they change it.
        if (error.Code == 0 || ReplyLost(error)) {
            for (const auto& [column, value] : SelectionSent)
                EntrySelection[column] = value;
            if (SelectionSent.contains(Layout.roles.ports))
                EntryHeldNoPorts = false;
        }
        SelectionSent.clear();
        if (!ResetAfterWrite)
            return;
        NewRuleState();
        ResetInputs();
    };
}

void TAclRuleForm::ShowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TAclRuleForm::NewRuleState() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    for (TEdit* key : {Edit(0), Edit(1)}) {
        EnableCtrl(key);
        key->SetReadOnly(false);
    }
}

void TAclRuleForm::EditState() {
    EditButton->SetEnabled(true);
    DeleteButton->SetEnabled(true);
    AddButton->SetEnabled(false);
    // The keys keep the selected rule's values: Edit and Delete address it,
    // also after the read that follows an Edit has left no row selected.
    for (TEdit* key : {Edit(0), Edit(1)})
        SetCtrlReadOnly(key);
}

void TAclRuleForm::Select(int column, const char* text) {
    if (TComboBox* choice = Choice(column))
        choice->SetItemIndex(choice->Items()->IndexOf(text));
}

std::vector<std::pair<bool, std::string>> TAclRuleForm::KeptFields() const {
    std::vector<std::pair<bool, std::string>> kept;
    for (int column : Layout.resetKeeps)
        kept.emplace_back(Tick(column)->Checked(), Control(column)->Text());
    return kept;
}

void TAclRuleForm::ResetInputs() {
    // A rule the entry showed leaves the kept fields as the new rule had them:
    // prevents another rule's VLAN ID or mirror group being written into the next.
    const std::vector<std::pair<bool, std::string>> kept = EntryShowsRow ? NewRuleKept : KeptFields();
    EntryShowsRow = false;
    EntryHeldNoPorts = false;
    EntrySelection.clear();
    SelectionSent.clear();
    ActionApplies = true;
    GreyingHeld = Layout.resetKeepsGreying && !AppliedAction.empty();
    FreedByReset = true;
    for (int column = 0; column < VarCount; ++column) {
        if (TEdit* edit = Edit(column))
            edit->SetText("");
        else if (TComboBox* choice = Choice(column))
            choice->SetItemIndex(choice->Items()->Count() > 0 ? 0 : -1);
    }
    for (TCheckBox* tick : Ticks)
        if (tick)
            tick->SetChecked(false);
    if (RuleVLANcbx && !Layout.resetKeepsVlanTick)
        RuleVLANcbx->SetChecked(false);
    const RuleRoles& roles = Layout.roles;
    for (int column : {roles.enablePriority, roles.replacePriority, roles.replaceDscp, roles.replaceTos})
        Select(column, "disabled");
    Select(roles.permit, "deny");
    Select(roles.status, "createAndGo");
    for (const RuleField& field : Layout.fields)
        if (field.input == RuleInput::ShownChoice)
            Select(field.column, Layout.ownerPreset);
    for (std::size_t i = 0; i < Layout.resetKeeps.size() && i < kept.size(); ++i) {
        Tick(Layout.resetKeeps[i])->SetChecked(kept[i].first);
        Control(Layout.resetKeeps[i])->SetText(kept[i].second);
    }
    FollowSelection();
    ShowCount();
    FollowInputs();
}

bool TAclRuleForm::FreedBox(const RuleField& field) const {
    return FreedByReset && field.freedByReset != RuleFreed::No;
}

void TAclRuleForm::FollowInputs() {
    const RuleRoles& roles = Layout.roles;
    const auto both = [this](int column, bool enable) {
        for (TControl* control : {static_cast<TControl*>(Tick(column)), static_cast<TControl*>(Control(column))})
            if (control)
                enable ? EnableCtrl(control) : DisableCtrl(control);
    };
    const auto shows = [this](int column, const char* text) {
        const TComboBox* choice = Choice(column);
        return choice && choice->Enabled() && choice->Text() == text;
    };
    if (!GreyingHeld)
        AppliedAction = Choice(roles.permit) ? Choice(roles.permit)->Text() : std::string();
    const std::string& action = AppliedAction;
    const bool permit = !ActionApplies || (action != "deny" && action != "mirror");
    for (const RuleField& field : Layout.fields) {
        if (field.priorityGroup == RuleGroup::Both)
            both(field.column, permit);
        else if (field.priorityGroup == RuleGroup::Control)
            permit ? EnableCtrl(Control(field.column)) : DisableCtrl(Control(field.column));
    }
    if (permit) {
        const bool priority = shows(roles.enablePriority, "enabled");
        both(roles.priority, priority);
        both(roles.replacePriority, priority);
        if (!Layout.dscpExcludesTos) {
            both(roles.dscpValue, shows(roles.replaceDscp, "enabled"));
            both(roles.tosValue, shows(roles.replaceTos, "enabled"));
        } else if (shows(roles.replaceDscp, "enabled")) {
            // Replace DSCP and Replace ToS exclude each other.
            both(roles.dscpValue, true);
            both(roles.replaceTos, false);
        } else {
            both(roles.dscpValue, false);
            if (shows(roles.replaceTos, "enabled")) {
                both(roles.tosValue, true);
                both(roles.replaceDscp, false);
            } else {
                both(roles.tosValue, false);
            }
        }
    }
    both(roles.mirror, action == "mirror");
    for (const RuleField& field : Layout.fields) {
        if (field.whenColumn >= 0) {
            const TComboBox* choice = Choice(field.whenColumn);
            const int item = choice ? choice->ItemIndex() : -1;
            const bool chosen = item >= 0 && item < 32 && ((field.whenItems >> item) & 1u) != 0;
            if (!FreedBox(field)) {
                both(field.column, chosen);
            } else {
                EnableCtrl(Tick(field.column));
                const bool editFree = chosen || field.freedByReset == RuleFreed::BoxAndEdit;
                editFree ? EnableCtrl(Control(field.column)) : DisableCtrl(Control(field.column));
            }
        }
        // Enabled state only: these fields keep their ticks and texts.
        const auto follow = [this, &field](bool enable) {
            if (field.withTick != field.column && field.priorityGroup == RuleGroup::None && !FreedBox(field))
                Tick(field.column)->SetEnabled(enable);
            Control(field.column)->SetEnabled(enable);
        };
        if (field.vlanGroup)
            follow(RuleVLANcbx->Checked());
        if (field.withTick >= 0)
            follow(Tick(field.withTick)->Checked() && (permit || field.priorityGroup == RuleGroup::None));
        if (field.input == RuleInput::ShownChoice || field.input == RuleInput::ShownEdit)
            SetCtrlReadOnly(Control(field.column));
    }
}

void TAclRuleForm::ChoiceChanged(int column) {
    if (column == Layout.roles.permit) {
        ActionApplies = true;
        GreyingHeld = false;
    }
    for (const RuleField& field : Layout.fields)
        if (field.whenColumn == column)
            FreedByReset = false;
    for (const RuleField& field : Layout.fields)
        if (field.clearedByChoice && field.whenColumn == column) {
            Tick(field.column)->SetChecked(false);
            Control(field.column)->SetText("");
        }
    FollowInputs();
}

void TAclRuleForm::FollowSelection() {
    // The boxes that choose what the rule applies to exclude one another;
    // the edit of the ticked one is typed into.
    int chosen = -1;
    for (const RuleField& field : Layout.fields)
        if (field.selectHigh > 0 && chosen < 0 && Tick(field.column)->Checked())
            chosen = field.column;
    for (const RuleField& field : Layout.fields) {
        if (field.selectHigh == 0)
            continue;
        TCheckBox* tick = Tick(field.column);
        TWinControl* edit = Control(field.column);
        const bool usable = chosen < 0 || chosen == field.column;
        if (ShowingRow) {
            // The row's own values stay as the row has them, but for the
            // fields of the boxes its chosen one excludes; the edit is drawn
            // as it takes input or not.
            tick->SetEnabled(usable);
            edit->SetEnabled(chosen == field.column);
            edit->SetColor(chosen == field.column ? clWindow : clMenu);
            if (!usable)
                edit->SetText("");
            continue;
        }
        usable ? EnableCtrl(tick) : DisableCtrl(tick);
        if (chosen == field.column) {
            EnableCtrl(edit);
        } else if (chosen < 0 && field.keepsNumberUnticked) {
            edit->SetEnabled(false);
            edit->SetColor(clMenu);
        } else {
            DisableCtrl(edit);
        }
    }
    if (!PortForm)
        return;
    // A VLAN-based rule takes every port of its VLAN.
    const bool vlanBased = chosen >= 0 && chosen == Layout.roles.vlanBased;
    if (!ShowingRow) {
        vlanBased ? PortForm->CheckAllPorts() : PortForm->UncheckAllPorts();
    }
    vlanBased ? PortForm->DisableAllPorts() : PortForm->EnableAllPorts();
}

void TAclRuleForm::RowClicked() {
    if (!ListView1->Selected()) {
        NewRuleState();
        ResetInputs();
        // Letting go of a row shows the new rule's action as it greys.
        if (std::exchange(GreyingHeld, false))
            FollowInputs();
        return;
    }
    EditState();
    ActionApplies = Layout.rowClickAppliesAction;
    GreyingHeld = false;
    FreedByReset = false;
    FollowInputs();
    // The cells of the VLAN-based ID, port or port group say what the rule
    // applies to; a cell that is no number (a value the agent did not give)
    // counts as none.
    const TListItem* row = ListView1->Selected();
    const auto names = [row](const RuleField& field) {
        const int cell = field.column - 1;
        const int value =
            acl_rule_form::NumberOf(cell < row->SubItems()->Count() ? row->SubItems()->Strings(cell) : std::string());
        return value >= field.selectLow && value <= field.selectHigh;
    };
    const ScopeExit shown([this] { ShowingRow = false; });
    ShowingRow = true;
    for (bool ticking : {false, true})
        for (const RuleField& field : Layout.fields)
            if (field.selectHigh > 0 && names(field) == ticking)
                Tick(field.column)->SetChecked(ticking);
    FollowSelection();
    TakeEntrySelection();
    // A port list the switch did not give is not one of no port; a rule of a
    // VLAN, port or port group chooses no port of its own.
    const auto ports = EntrySelection.find(Layout.roles.ports);
    const bool given = ports != EntrySelection.end() && ports->second != NotDone && ports->second != NullValueText;
    EntryHeldNoPorts = given && PortForm && PortForm->CountCheckedPorts() == 0 &&
                       std::none_of(Layout.fields.begin(), Layout.fields.end(), [this](const RuleField& field) {
                           return field.selectHigh > 0 && Tick(field.column)->Checked();
                       });
}

void TAclRuleForm::TakeEntrySelection() {
    // The binder has read the row's cells into the values as it showed them.
    EntrySelection.clear();
    SelectionSent.clear();
    const MxSNMPVarList& values = Binder->Request.VarList;
    for (int column : SelectionColumns())
        EntrySelection[column] = *values.GetVar(column)->Value;
}

bool TAclRuleForm::Ticked(int column) const {
    const TCheckBox* tick = Tick(column);
    return tick && tick->Checked() && tick->Enabled();
}

bool TAclRuleForm::Refuse(const char* message, int column) {
    ShowMessage(message);
    if (TWinControl* focus = Control(column); focus && focus->Enabled())
        SetActiveControl(focus);
    return false;
}

bool TAclRuleForm::Check(const RuleCheck& check) {
    TWinControl* control = Control(check.column);
    const bool empty = control && control->Text().empty();
    switch (check.kind) {
    case RuleCheckKind::Filled:
        return !empty || Refuse(check.message, check.column);
    case RuleCheckKind::VlanTickedFilled:
        return !(RuleVLANcbx->Checked() && Ticked(check.column) && empty) || Refuse(check.message, check.column);
    case RuleCheckKind::TickedFilled:
        return !(Ticked(check.column) && empty) || Refuse(check.message, check.column);
    case RuleCheckKind::TickedValid:
        if (!Ticked(check.column) || check.valid(control))
            return true;
        if (control->Enabled())
            SetActiveControl(control);
        return false;
    case RuleCheckKind::TickedRange: {
        const int value = acl_rule_form::NumberOf(control->Text());
        return !Ticked(check.column) || (value >= check.low && value <= check.high) ||
               Refuse(check.message, check.column);
    }
    case RuleCheckKind::NotBothTicked:
        if (!Ticked(check.column) || !Ticked(check.other))
            return true;
        ShowMessage(check.message);
        return false;
    case RuleCheckKind::VlanIdOrPorts:
        if (Ticked(check.column))
            return !empty || Refuse(check.message, check.column);
        // Prevents an Edit of another field being refused for the ports of a
        // rule the switch holds without any, which the user left as they were.
        if (EntryShowsRow && EntryHeldNoPorts && PortForm->CountCheckedPorts() == 0)
            return true;
        return CheckPortChosen();
    }
    return true;
}

bool TAclRuleForm::CheckInputs() {
    if (!std::all_of(Layout.checks.begin(), Layout.checks.end(), [this](const RuleCheck& c) { return Check(c); }))
        return false;
    // A ticked choice that shows nothing (the switch holds a value outside its
    // list) has no value to write: prevents the field the user ticked being
    // left out of the write unsaid, or the write said as "Nothing to set.".
    for (const RuleField& field : Layout.fields)
        if (field.input == RuleInput::Choice && Ticked(field.column) && Control(field.column)->Text().empty())
            return Refuse(Layout.emptyChoiceMessage, field.column);
    return true;
}

bool TAclRuleForm::IsListedKey() const {
    TListItems* items = ListView1->Items();
    for (int row = 0; row < items->Count(); ++row) {
        const TListItem* item = items->Item(row);
        if (SameKeyValue(Control(0)->Text(), item->Caption()) && item->SubItems()->Count() > 0 &&
            SameKeyValue(Control(1)->Text(), item->SubItems()->Strings(0)))
            return true;
    }
    return false;
}

std::vector<int> TAclRuleForm::WrittenColumns() const {
    const RuleRoles& roles = Layout.roles;
    std::vector<int> columns;
    for (int column = KeyCount; column < VarCount; ++column) {
        const bool written = column == roles.status  ? true
                             : column == roles.ports ? !Ticked(roles.vlanBased)
                                                     : Ticked(column);
        if (written)
            columns.push_back(column);
    }
    return columns;
}

bool TAclRuleForm::Write(std::vector<int> columns, const std::string& status, std::vector<int> keptIfShown) {
    using namespace acl_rule_form;

    if (TComboBox* choice = Choice(Layout.roles.status))
        choice->SetItemIndex(choice->Items()->IndexOf(status));
    // The values are collected as the user pressed, with every column the
    // write leaves out marked (an empty or disabled field is never read),
    // before a request still out ends; a stopped walk empties the bound
    // edits: the rule's keys are put back.
    const std::string keys[] = {Edit(0)->Text(), Edit(1)->Text()};
    MxSNMPVarList& list = Binder->Request.VarList;
    // The rule at the keys as the list holds it at the press: as last read,
    // or as a write since sent it.
    std::map<int, std::string> listed;
    try {
        if (!Readiness->CollectAndWait([&] {
                MarkLeftOut(list, columns);
                const ScopeExit unmark([&] {
                    for (int column = KeyCount; column < list.GetCount(); ++column)
                        list.GetVar(column)->Access &= ~ACC_INVALID;
                });
                Binder->PrepareSet();
                if (const TListItem* row = Binder->ListedRowOf(list))
                    listed = Binder->CellsOf(*row);
            }))
            return false;
    } catch (const std::exception& e) {
        Readiness->Refuse(e.what());
        return false;
    }
    Edit(0)->SetText(keys[0]);
    Edit(1)->SetText(keys[1]);
    // Only a Delete writes "destroy".
    const bool deletes = status == "destroy";
    Binder->WriteBoxNamesProgram = Layout.writeBoxNamesProgram && !deletes;
    // The SET leaves out the same columns, an empty list of them included:
    // prevents an Edit with nothing ticked writing the whole row back, its
    // own notReady state with it. With none left, nothing is sent.
    // What the rule applies to is written only where it differs from what
    // the list holds at the press: prevents an Edit of another field putting
    // the ports, port group or VLAN ID the list showed back over a change the
    // switch took since, and a number typed back after an earlier Edit
    // changed it being taken for unchanged and left unwritten.
    // Nor is it written where it holds what the entry was given: prevents a
    // second Edit of the rule the entry kept putting back the ports, port
    // group or VLAN ID the rule had when clicked over a change another
    // manager made since, which the read after the first Edit listed.
    const auto adjust = [this, columns, keptIfShown, listed](MxSNMPVarList& marked) {
        MarkLeftOut(marked, columns);
        SelectionSent.clear();
        for (int column : keptIfShown) {
            MxSNMPVarDef& var = *marked.GetVar(column);
            const std::string& value = *var.Value;
            const auto cell = listed.find(column);
            const auto given = EntrySelection.find(column);
            if ((cell != listed.end() && Binder->ListsAs(marked, column, cell->second)) ||
                (given != EntrySelection.end() && SameWrittenValue(var, value, given->second)))
                var.Access |= ACC_INVALID;
            if (!(var.Access & ACC_INVALID))
                SelectionSent[column] = value;
        }
    };
    return Readiness->Write({{.Name = "Rule", .Adjust = adjust, .Deletes = deletes}}, false, true);
}

bool TAclRuleForm::RefusedWhileReading() {
    if (!Layout.readyFlag || Readiness->DataComplete())
        return false;
    ShowMessage(NotComplete);
    return true;
}

void TAclRuleForm::GetButtonClick(TObject*) {
    if (RefusedWhileReading())
        return;
    NewRuleState();
    ResetInputs();
    Readiness->Read();
}

void TAclRuleForm::AddButtonClick(TObject*) {
    if (RefusedWhileReading() || !CheckInputs())
        return;
    // A read still out is waited for: a rule listed after the rows read so
    // far is found, and not sent for the switch to refuse.
    if (!Readiness->ReadEnded([this] { return ListView1->Items()->Count(); }))
        return;
    if (IsListedKey()) {
        Refuse(Layout.sameKeyMessage, 0);
        return;
    }
    if (!Ticked(Layout.roles.permit)) {
        Refuse(Layout.permitMessage, Layout.roles.permit);
        return;
    }
    ResetAfterWrite = !Layout.addLeavesInputs;
    Write(WrittenColumns(), "createAndGo");
}

void TAclRuleForm::EditButtonClick(TObject*) {
    if ((!Layout.editChecksFirst && RefusedWhileReading()) || !CheckInputs() ||
        (Layout.editChecksFirst && RefusedWhileReading()))
        return;
    // The rule keeps the status the switch holds; only the ticked fields
    // change. Prevents the status the list showed being written back over a
    // state the switch took since (a rule taken out of service put back in),
    // and the switch's own notReady, which it refuses from a manager.
    const TComboBox* status = Choice(Layout.roles.status);
    const std::string held = status ? status->Text() : std::string();
    std::vector<int> columns = WrittenColumns();
    std::erase(columns, Layout.roles.status);
    ResetAfterWrite = Layout.resetAfterEdit;
    Write(columns, held, SelectionColumns());
}

std::vector<int> TAclRuleForm::SelectionColumns() const {
    std::vector<int> columns;
    if (Layout.roles.ports >= 0)
        columns.push_back(Layout.roles.ports);
    for (const RuleField& field : Layout.fields)
        if (field.selectHigh > 0)
            columns.push_back(field.column);
    return columns;
}

void TAclRuleForm::DeleteButtonClick(TObject*) {
    if (!DeleteButton->Enabled())
        return;
    ResetAfterWrite = true;
    Write({Layout.roles.status}, "destroy");
}

void TAclRuleForm::StopButtonClick(TObject*) { Readiness->Stop(); }

void TAclRuleForm::CloseButtonClick(TObject*) {
    Readiness->Stop();
    Close();
}

bool TAclRuleForm::LeftByCheckAll(const TCheckBox* tick) const {
    return std::any_of(Layout.checkAllLeaves.begin(), Layout.checkAllLeaves.end(),
                       [this, tick](int column) { return Tick(column) == tick; });
}

bool TAclRuleForm::TickedByChoice(const TCheckBox* tick) const {
    return std::any_of(
        Layout.checkAllByChoice.begin(), Layout.checkAllByChoice.end(),
        [this, tick](const RuleChoiceValue& pair) { return Tick(pair.choice) == tick || Tick(pair.value) == tick; });
}

void TAclRuleForm::AddCheckButtonClick(TObject*) {
    for (TCheckBox* tick : Ticks)
        if (tick && tick->Enabled() && !LeftByCheckAll(tick) && !TickedByChoice(tick))
            tick->SetChecked(true);
    for (const RuleChoiceValue& pair : Layout.checkAllByChoice) {
        if (Choice(pair.choice)->Text() != "enabled")
            continue;
        for (int column : {pair.choice, pair.value}) {
            EnableCtrl(Tick(column));
            EnableCtrl(Control(column));
            Tick(column)->SetChecked(true);
        }
    }
    if (RuleVLANcbx)
        RuleVLANcbx->SetChecked(true);
    for (int column : Layout.checkAllTicks)
        Tick(column)->SetChecked(true);
}

void TAclRuleForm::CleanCheButtonClick(TObject*) {
    for (TCheckBox* tick : Ticks)
        if (tick && !LeftByCheckAll(tick))
            tick->SetChecked(false);
    if (RuleVLANcbx)
        RuleVLANcbx->SetChecked(false);
}

void TAclRuleForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    // The binder goes before the picker whose boxes it is bound to.
    ReleaseBindersAndPickers({Binder}, {PortForm});
    Binder = nullptr;
    PortForm = nullptr;
}
