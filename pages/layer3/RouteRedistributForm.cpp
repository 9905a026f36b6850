#include "pages/layer3/RouteRedistributForm.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/ListColumns.h"
#include "gui/PageReadiness.h"
#include "gui/UnchangedCells.h"
#include "gui/WindowParts.h"
#include "pages/layer3/ListWindowFrame.h"
#include "pages/layer3/RowColumnsWrite.h"
#include "vcl/Dialogs.h"

namespace route_redistribut_form {
namespace {

using catalogue::OptionListOf;

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.1", "Source Protocol", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.5.1.1")},
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.2", "Destination Protocol", SYN_INTEGER, ACC_NOTACCESS,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.5.1.2")},
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.3", "Type", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.11.118.3.3.5.1.3")},
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.4", "Metric", SYN_GUAGE, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.RowStatus},
    {"1.3.6.1.4.1.64223.11.118.3.3.5.1.6", "Map Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {nullptr},
};

enum Column { Source, Destination, Type, Metric, Status, MapName };

constexpr const char* TypeCaptions[] = {"other",    "all",      "type-1",   "type-2",   "internal",
                                        "external", "inter+E1", "inter+E2", "extType1", "extType2"};
// Type values (button numbers) by the pair of protocols: ospf takes type-1
// and type-2 alone; rip and bgp take "all", and from ospf the route kinds
// after type-2 as well.
constexpr int All = 2;
constexpr int Type1 = 3;
constexpr int Type2 = 4;

bool TypeOffered(int type, const std::string& source, const std::string& destination) {
    if (destination == "ospf")
        return type == Type1 || type == Type2;
    return type == All || (source == "ospf" && type > Type2);
}

// The metric a destination protocol accepts, with its label; bgp takes
// whatever the edit's format lets through.
struct MetricBound {
    const char* Protocol;
    const char* Label;
    int64_t Highest;
    const char* Exceeded;
};

constexpr MetricBound MetricBounds[] = {
    {"rip", "Metric (0-16)", 16, "Metric out of Bound (0-16)"},
    {"ospf", "Metric (0-16777214)", 16777214, "Metric out of Bound (0-16777214)"},
    {"bgp", "Metric (0-4294967295)", 4294967295, nullptr},
};

const MetricBound* BoundOf(const std::string& protocol) {
    for (const MetricBound& bound : MetricBounds)
        if (protocol == bound.Protocol)
            return &bound;
    return nullptr;
}

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 6;
constexpr int ListHeight = 150;
constexpr int RowHeight = 28;
constexpr int LabelWidth = 142;
constexpr int EditorWidth = 100;

} // namespace
} // namespace route_redistribut_form

TRouteRedistributForm* RouteRedistributForm = nullptr;

TRouteRedistributForm::TRouteRedistributForm(TComponent* owner) : TBoundTableForm(owner, 572, 390) {
    SetName("RouteRedistributForm");
    BuildControls();
    Bind();
    ListView1Click();
    ShowRowCount();
    Readiness->Read();
}

TRouteRedistributForm::~TRouteRedistributForm() { ReleaseTable(); }

void TRouteRedistributForm::BuildControls() {
    using namespace route_redistribut_form;

    const int right = ClientWidth() - Margin - ButtonWidth;
    const ListWindowFrame frame = BuildListWindowFrame(this, right, ButtonWidth, ButtonGap);
    StatusBar1 = frame.StatusLine;
    StaticText1 = frame.Counter;
    int top = frame.FirstButtonTop;
    ButtonColumn buttons(this, right, top, ButtonWidth, ButtonHeight, ButtonHeight + ButtonGap);
    RefreshBtn = buttons.Add("Refresh", BindMethod(this, &TRouteRedistributForm::RefreshBtnClick));
    EditBtn = buttons.Add("Set", BindMethod(this, &TRouteRedistributForm::EditBtnClick));
    AddBtn = buttons.Add("Add", BindMethod(this, &TRouteRedistributForm::AddBtnClick));
    DeleteBtn = buttons.Add("Delete", BindMethod(this, &TRouteRedistributForm::DeleteBtnClick));
    CloseBtn = buttons.Add("Close", BindMethod(this, &TRouteRedistributForm::CloseBtnClick));

    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(Margin, Margin, right - 2 * Margin, ListHeight);
    GroupBox1 = new TGroupBox(this);
    GroupBox1->SetParent(this);
    GroupBox1->SetBounds(Margin, Margin + ListHeight + Margin, right - 2 * Margin,
                         ClientHeight() - StatusBar1->Height() - ListHeight - 4 * Margin);
    BuildEditors();
}

void TRouteRedistributForm::BuildEditors() {
    using namespace route_redistribut_form;

    int top = 20;
    const auto row = [&](const char* caption, TWinControl* editor) {
        auto* label = new TLabel(this);
        label->SetParent(GroupBox1);
        label->SetCaption(caption);
        label->SetBounds(Margin, top + 4, LabelWidth, 16);
        editor->SetParent(GroupBox1);
        editor->SetBounds(Margin + LabelWidth, top, EditorWidth, 23);
        top += RowHeight;
        return label;
    };
    DST_ComboBox = new TComboBox(this);
    Src_ComboBox = new TComboBox(this);
    MetricEdit = new TEdit(this);
    MapNameEdit = new TEdit(this);
    row("Destination Protocol", DST_ComboBox);
    row("Source Protocol", Src_ComboBox);
    Label5 = row("Metric (0-16)", MetricEdit);
    row("Map Name", MapNameEdit);
    // The row status and the type are chosen by the buttons, never seen.
    StComboBox = new TComboBox(this);
    StComboBox->SetParent(GroupBox1);
    StComboBox->SetVisible(false);
    ComboBox3 = new TComboBox(this);
    ComboBox3->SetParent(GroupBox1);
    ComboBox3->SetVisible(false);

    const int left = 2 * Margin + LabelWidth + EditorWidth;
    GroupBox2 = new TGroupBox(this);
    GroupBox2->SetParent(GroupBox1);
    GroupBox2->SetCaption("Type");
    GroupBox2->SetBounds(left, 12, GroupBox1->ClientWidth() - left - Margin, GroupBox1->ClientHeight() - 20);
    const int columnWidth = (GroupBox2->ClientWidth() - 2 * Margin) / 2;
    for (std::size_t i = 0; i < TypeButtons.size(); ++i) {
        auto* radio = new TRadioButton(this);
        radio->SetParent(GroupBox2);
        radio->SetName("RadioButton" + std::to_string(i + 1));
        radio->SetCaption(TypeCaptions[i]);
        // "other" is never offered; the others two to a line.
        const int place = static_cast<int>(i) - 1;
        radio->SetBounds(Margin + (place % 2) * columnWidth, 20 + (place / 2) * 22, columnWidth, 20);
        radio->SetVisible(i != 0);
        radio->OnClick = BindMethod(this, &TRouteRedistributForm::RadioButton1Click);
        TypeButtons[i] = radio;
    }
}

void TRouteRedistributForm::Bind() {
    using namespace route_redistribut_form;

    Edits = new MxSNMPRequest2Edits(this);
    Edits->Request.VarList = MxSNMPVarList(Columns, MVT_UMV, 2);
    Edits->SetListView(ListView1, true);
    Edits->BindComboBox(Source, Src_ComboBox);
    Edits->BindComboBox(Destination, DST_ComboBox);
    Edits->BindComboBox(Type, ComboBox3);
    Edits->BindEdits(Metric, "%u{n0x4294967295l10}", MetricEdit);
    Edits->BindComboBox(Status, StComboBox);
    Edits->BindEdits(MapName, "%s", MapNameEdit);
    // After the binder has copied the selected row into the editors.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        ListView1Click();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    for (TComboBox* protocol : {Src_ComboBox, DST_ComboBox}) {
        const TNotifyEvent bound = protocol->OnChange;
        protocol->OnChange = [this, bound](TObject* sender) {
            if (bound)
                bound(sender);
            Src_ComboBoxChange(sender);
        };
    }
    Readiness = std::make_unique<PageReadiness>(Edits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError&) {
        ShowRowCount();
        FitColumnsToCells(ListView1);
        ListView1Click();
        EntryKept = false;
    };
    Readiness->OnWriteDone = [this](const MxSNMPError& error) {
        // A refused Add keeps what the user entered, to be put right; a rule
        // written is let go of with the entry emptied, as after Set, so that
        // its protocols, still chosen, invite no second Add of the same rule.
        EntryKept = std::exchange(AddingRule, false) && error.Code != 0;
        ListView1->SetSelected(nullptr);
        ListView1Click();
    };
}

void TRouteRedistributForm::ShowRowCount() { StaticText1->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TRouteRedistributForm::ResetEditors() {
    Src_ComboBox->SetItemIndex(-1);
    DST_ComboBox->SetItemIndex(-1);
    MetricEdit->SetText("");
    MapNameEdit->SetText("");
    UntickTypes();
    for (std::size_t i = 1; i < TypeButtons.size(); ++i)
        TypeButtons[i]->SetEnabled(true);
}

void TRouteRedistributForm::UntickTypes() {
    // The hidden "other" too: a rule of that type let go of would otherwise
    // give its type to the next rule added.
    for (TRadioButton* radio : TypeButtons)
        radio->SetChecked(false);
    ComboBox3->SetItemIndex(-1);
}

void TRouteRedistributForm::TickRowType() {
    // A type the list does not name ticks nothing, never the last rule's type.
    const int type = ComboBox3->ItemIndex();
    UntickTypes();
    ComboBox3->SetItemIndex(type);
    if (type >= 0 && type < static_cast<int>(TypeButtons.size()))
        TypeButtons[static_cast<std::size_t>(type)]->SetChecked(true);
}

int TRouteRedistributForm::ChosenType() const {
    for (std::size_t i = 0; i < TypeButtons.size(); ++i)
        if (TypeButtons[i]->Checked() && TypeButtons[i]->Visible() && TypeButtons[i]->Enabled())
            return static_cast<int>(i);
    return -1;
}

void TRouteRedistributForm::ListView1Click() {
    const bool selected = ListView1->Selected() != nullptr;
    EditBtn->SetEnabled(selected);
    DeleteBtn->SetEnabled(selected);
    AddBtn->SetEnabled(!selected);
    // A rule's protocols are its address: they cannot be changed.
    Src_ComboBox->SetEnabled(!selected);
    DST_ComboBox->SetEnabled(!selected);
    if (!selected) {
        if (!EntryKept)
            ResetEditors();
        return;
    }
    EntryKept = false;
    TickRowType();
    Src_ComboBoxChange(nullptr);
}

void TRouteRedistributForm::Src_ComboBoxChange(TObject*) {
    using namespace route_redistribut_form;

    const std::string source = Src_ComboBox->Text();
    const std::string destination = DST_ComboBox->Text();
    if (!source.empty() && source == destination) {
        ShowMessage(SameProtocols);
        return;
    }
    if (destination == "bgp")
        EnableCtrl(MapNameEdit);
    else {
        MapNameEdit->SetEnabled(false);
        MapNameEdit->SetColor(clMenu);
    }
    const MetricBound* bound = BoundOf(destination);
    if (!bound)
        return;
    Label5->SetCaption(bound->Label);
    for (std::size_t i = 1; i < TypeButtons.size(); ++i)
        if (TypeOffered(static_cast<int>(i) + 1, source, destination))
            EnableCtrl(TypeButtons[i]);
        else
            DisableCtrl(TypeButtons[i]);
}

void TRouteRedistributForm::RadioButton1Click(TObject* sender) {
    for (std::size_t i = 0; i < TypeButtons.size(); ++i)
        if (TypeButtons[i] == sender && TypeButtons[i]->Checked())
            ComboBox3->SetItemIndex(static_cast<int>(i));
}

bool TRouteRedistributForm::CheckRedistributionMetric() {
    using namespace route_redistribut_form;

    const MetricBound* bound = BoundOf(DST_ComboBox->Text());
    if (!bound || !bound->Exceeded)
        return true;
    const std::string text = MetricEdit->Text();
    // A metric left as the selected rule holds it is not written, so not
    // weighed either: one the switch does not hold, or holds past the
    // bound, is never a refusal of the type changed beside it.
    TListItem* selected = ListView1->Selected();
    if (selected && selected->SubItems()->Count() >= Metric && text == selected->SubItems()->Get(Metric - 1))
        return true;
    const std::optional<int64_t> metric = text.empty() ? std::optional<int64_t>(0) : ParseInt64(text);
    if (metric && *metric >= 0 && *metric <= bound->Highest)
        return true;
    ShowMessage(bound->Exceeded);
    MetricEdit->SetFocus();
    return false;
}

void TRouteRedistributForm::RefreshBtnClick(TObject*) {
    EntryKept = false;
    if (Ready())
        Readiness->Read();
    ListView1->SetSelected(nullptr);
    ListView1Click();
}

bool TRouteRedistributForm::WriteRule(bool creating) {
    using namespace route_redistribut_form;

    std::vector<int> columns = {Status};
    // A new rule takes the type of a button the user sees and may tick; the
    // selected rule keeps the type it holds unless another is ticked.
    if (creating) {
        const int type = ChosenType();
        ComboBox3->SetItemIndex(type);
        if (type >= 0)
            columns.push_back(Type);
    } else {
        columns.push_back(Type);
    }
    if (!MetricEdit->Text().empty())
        columns.push_back(Metric);
    if (MapNameEdit->Enabled() && (!creating || !MapNameEdit->Text().empty()))
        columns.push_back(MapName);
    if (creating)
        return WriteRowColumns(*Readiness, Edits, "Rule", columns,
                               [](MxSNMPVarList& list) { *list.GetVar(Status)->Value = "createAndGo"; });
    // An edited rule gets what the user changed; its hidden row status is left
    // as the switch holds it, not put back as listed at the read.
    return WriteRowColumns(*Readiness, Edits, "Rule", columns, ChangesOfSelectedRow(*Edits, Status));
}

void TRouteRedistributForm::AddBtnClick(TObject*) {
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    // A rule is addressed by two different protocols.
    if (Src_ComboBox->ItemIndex() < 0 || DST_ComboBox->ItemIndex() < 0) {
        ShowMessage(ChooseProtocols);
        return;
    }
    if (Src_ComboBox->Text() == DST_ComboBox->Text()) {
        ShowMessage(SameProtocols);
        return;
    }
    if (!CheckRedistributionMetric())
        return;
    AddingRule = true;
    // A value refused before anything was sent keeps the entry as well.
    if (!WriteRule(true) && std::exchange(AddingRule, false))
        EntryKept = true;
}

void TRouteRedistributForm::EditBtnClick(TObject*) {
    // As Add and Delete: no write goes out beside the walk still filling the list.
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (ListView1->Selected() && CheckRedistributionMetric())
        WriteRule(false);
}

void TRouteRedistributForm::DeleteBtnClick(TObject*) {
    using namespace route_redistribut_form;

    if (!ListView1->Selected())
        return;
    if (!Ready()) {
        ShowMessage(NotComplete);
        return;
    }
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) != mrOk) {
        RefreshBtnClick(nullptr);
        return;
    }
    Edits->ReadSelectedRow();
    const MxSNMPVarList& list = Edits->Request.VarList;
    const std::string source = *list.GetVar(Source)->Value;
    const std::string destination = *list.GetVar(Destination)->Value;
    Readiness->Write({{.Name = "Rule",
                       .Columns = {Status},
                       .Adjust =
                           [source, destination](MxSNMPVarList& row) {
                               *row.GetVar(Source)->Value = source;
                               *row.GetVar(Destination)->Value = destination;
                               *row.GetVar(Status)->Value = "destroy";
                           },
                       .Deletes = true}},
                     false, true);
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
}

void TRouteRedistributForm::CloseBtnClick(TObject*) { Close(); }
