#include "gui/PortListTableForm.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/ListColumns.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/PortNumbering.h"
#include "gui/ScopeExit.h"
#include "gui/StackingPortUitForm.h"
#include "gui/UnchangedCells.h"
#include "vcl/Dialogs.h"

namespace {

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int ButtonHeight = 25;
constexpr int ButtonGap = 5;
constexpr int KeyRowHeight = 24;
constexpr int LabelWidth = 200;
constexpr int EditWidth = 160;
constexpr int MacColumnWidth = 110;
// A port list's cell is its ports, then its octets in hex: a fitted column
// shows the ports and leaves the octets cut.
constexpr int PortListColumnMax = 140;
// Why a scalar the switch answered without a value (no such object) was not read.
constexpr const char* ScalarNotHeld = "the switch holds no such object";

// The rows of the table, each turned into the list's texts before it is listed.
class ListRowBinder : public MxSNMPRequest2Edits {
public:
    ListRowBinder(TForm* owner, void (*listRow)(MxSNMPVarList&)) : MxSNMPRequest2Edits(owner), ListRow(listRow) {}
    void ListTexts(MxSNMPVarList& row) const override {
        if (ListRow)
            ListRow(row);
    }

private:
    void (*ListRow)(MxSNMPVarList&);
};

// The scalar beside the rows. Its read ends with its own "Ok!"; the line it
// replaced is kept so that the rows' line, which says how the window's read
// went, can be put back.
class ScalarReadBinder : public MxSNMPRequest2Edits {
public:
    using MxSNMPRequest2Edits::MxSNMPRequest2Edits;
    void AfterGet() override {
        MxSNMPRequest2Edits::AfterGet();
        LineBefore = ShownStatus();
    }
    std::string LineBefore;
};

} // namespace

TPortListTableForm::TPortListTableForm(TComponent* owner, const PortListTableDescriptor& descriptor, MainServices& main)
    : TBasicForm(owner, descriptor.Scaled ? descriptor.Width : 0, descriptor.Scaled ? descriptor.Height : 0),
      Descriptor(descriptor) {
    if (!descriptor.Scaled) {
        SetWidth(descriptor.Width);
        SetHeight(descriptor.Height);
    }
    BuildControls(main);
    OnCloseQuery = BindMethod(this, &TPortListTableForm::FormCloseQuery);
    OnClose = BindMethod(this, &TPortListTableForm::FormClose);
    Bind();
    BindScalar();
    ResetEntry();
    Readiness->Read();
    ReadScalar();
    // The rows may have been read while the scalar was.
    if (Readiness->DataComplete())
        ShowScalarFailure();
}

TPortListTableForm::~TPortListTableForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Binder, ScalarBinder}, {});
}

TWinControl* TPortListTableForm::NewEntryControl(const PortListField& entry, int top) {
    NewEntryLabel(entry.Caption, top);
    TWinControl* control = nullptr;
    if (Descriptor.Columns[entry.Column].Options) {
        control = new TComboBox(this, csDropDownList);
    } else {
        control = new TEdit(this);
    }
    control->SetParent(this);
    control->SetBounds(Margin + LabelWidth, top, entry.Width ? entry.Width : EditWidth, 21);
    return control;
}

void TPortListTableForm::BindEntry(const PortListField& entry, TWinControl* control) {
    if (auto* combo = dynamic_cast<TComboBox*>(control))
        Binder->BindComboBox(entry.Column, combo);
    else
        Binder->BindEdits(entry.Column, entry.Format, static_cast<TEdit*>(control));
}

bool TPortListTableForm::Empty(const TWinControl* control) {
    if (const auto* combo = dynamic_cast<const TComboBox*>(control))
        return combo->ItemIndex() < 0;
    return static_cast<const TEdit*>(control)->Text().empty();
}

void TPortListTableForm::ClearEntry(TWinControl* control) {
    if (auto* combo = dynamic_cast<TComboBox*>(control))
        combo->SetItemIndex(-1);
    else
        static_cast<TEdit*>(control)->Clear();
}

TEdit* TPortListTableForm::KeyEdit(std::size_t key) const { return dynamic_cast<TEdit*>(KeyControls.at(key)); }

TLabel* TPortListTableForm::NewEntryLabel(const char* caption, int top) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(caption);
    label->SetBounds(Margin, top + 3, LabelWidth, 16);
    return label;
}

TButton* TPortListTableForm::NewButton(const char* caption, int top, void (TPortListTableForm::*click)(TObject*)) {
    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(caption);
    button->SetBounds(ClientWidth() - Margin - ButtonWidth, top, ButtonWidth, ButtonHeight);
    button->OnClick = BindMethod(this, click);
    return button;
}

void TPortListTableForm::BuildControls(MainServices& main) {
    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());

    const int right = ClientWidth() - 2 * Margin - ButtonWidth;
    const bool labelled = Descriptor.Samples != PortListSamples::None;
    CounterLabel = new TLabel(this);
    CounterLabel->SetParent(this);
    CounterLabel->SetAutoSize(false);
    CounterLabel->SetAlignment(taCenter);
    CounterLabel->SetCaption(labelled ? Descriptor.CounterCaption : "");
    CounterLabel->SetVisible(labelled);
    CounterLabel->SetBounds(right + Margin, Margin, ButtonWidth, 16);
    Counter = new TStaticText(this);
    Counter->SetParent(this);
    Counter->SetBorderStyle(sbsSunken);
    Counter->SetAutoSize(false);
    Counter->SetAlignment(taCenter);
    const int counterTop = labelled ? Margin + 18 : Margin;
    Counter->SetBounds(right + Margin, counterTop, ButtonWidth, 20);
    const bool counterLast = Descriptor.Samples == PortListSamples::HeadOfButtons;
    int top = counterLast ? Margin + 18 + ButtonGap : counterTop + 20 + 2 * ButtonGap;
    const auto next = [&top] { return std::exchange(top, top + ButtonHeight + ButtonGap); };
    RefreshBtn = NewButton("Refresh", next(), &TPortListTableForm::RefreshBtnClick);
    const auto newAdd = [&] {
        AddBtn = NewButton("Add", Descriptor.AddStages.empty() ? top : next(), &TPortListTableForm::AddBtnClick);
    };
    const auto newSet = [&] {
        SetBtn = NewButton(Descriptor.SetCaption, Descriptor.SetStages.empty() ? top : next(),
                           &TPortListTableForm::SetBtnClick);
    };
    if (Descriptor.SetBeforeAdd) {
        newSet();
        newAdd();
    } else {
        newAdd();
        newSet();
    }
    DeleteBtn = NewButton("Delete", Descriptor.DeleteStatus ? next() : top, &TPortListTableForm::DeleteBtnClick);
    StopBtn = NewButton("Stop", Descriptor.StopButton ? next() : top, &TPortListTableForm::StopBtnClick);
    CloseBtn = NewButton("Close", next(), &TPortListTableForm::CloseBtnClick);
    if (counterLast)
        Counter->SetBounds(right + Margin, top + ButtonGap, ButtonWidth, 20);
    AddBtn->SetVisible(!Descriptor.AddStages.empty());
    SetBtn->SetVisible(!Descriptor.SetStages.empty());
    DeleteBtn->SetVisible(Descriptor.DeleteStatus != nullptr);
    StopBtn->SetVisible(Descriptor.StopButton);

    const int area = ClientHeight() - StatusBar1->Height() - 2 * Margin;
    const bool tabs = !Descriptor.Pickers.empty() || !Descriptor.BitsTabs.empty();
    const auto lines = static_cast<int>(Descriptor.Keys.size() + Descriptor.Fields.size()) + (Descriptor.Note ? 1 : 0) +
                       (Descriptor.Scalar ? 1 : 0);
    // The tabs share the area with the list; without them the list takes
    // what the entry lines and the window's own controls leave (the whole
    // area where there are none).
    const int below = lines * KeyRowHeight + Descriptor.RoomBelowEntry;
    const int listHeight = tabs ? area * 2 / 5 : below > 0 ? area - Margin - below : area;
    ListView1 = new TListView(this);
    ListView1->SetParent(this);
    ListView1->SetBounds(Margin, Margin, right - Margin, listHeight);
    top = Margin + listHeight + Margin;
    for (const PortListField& key : Descriptor.Keys)
        KeyControls.push_back(NewEntryControl(key, std::exchange(top, top + KeyRowHeight)));
    for (const PortListField& field : Descriptor.Fields)
        FieldControls.push_back(NewEntryControl(field, std::exchange(top, top + KeyRowHeight)));
    if (Descriptor.Note) {
        auto* note = new TLabel(this);
        note->SetParent(this);
        note->SetCaption(Descriptor.Note);
        note->Font()->SetStyle(fsBold);
        note->SetBounds(Margin, top + 3, right - 2 * Margin, 16);
        top += KeyRowHeight;
    }
    if (Descriptor.Scalar) {
        NewEntryLabel(Descriptor.Scalar->Caption, top);
        ScalarText = new TStaticText(this);
        ScalarText->SetParent(this);
        ScalarText->SetBorderStyle(sbsSunken);
        ScalarText->SetAutoSize(false);
        ScalarText->SetBounds(Margin + LabelWidth, top, EditWidth, 21);
        top += KeyRowHeight;
    }
    StatusCombo = new TComboBox(this, csDropDownList);
    StatusCombo->SetParent(this);
    StatusCombo->SetVisible(false);
    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetBounds(Margin, top + Margin, right - Margin, std::max(0, Margin + area - top));
    PageControl1->SetVisible(!Descriptor.Pickers.empty() || !Descriptor.BitsTabs.empty());
    for (const PortListPickerTab& tab : Descriptor.Pickers) {
        auto* picker = new TStackingPortUitForm(this);
        AddUnitTabPage(tab.Caption, picker, PageControl1, main);
        PortPickers.push_back(picker);
    }
    for (const PortListBitsTab& tab : Descriptor.BitsTabs)
        BuildBitsTab(tab);
}

void TPortListTableForm::BuildBitsTab(const PortListBitsTab& tab) {
    auto* sheet = new TTabSheet(PageControl1);
    sheet->SetPageControl(PageControl1);
    sheet->SetCaption(tab.Caption);
    std::vector<TCheckBox*>& boxes = BitBoxes.emplace_back();
    constexpr int BoxWidth = 140;
    // As many boxes to a row as the tab takes.
    const int perRow = std::max(1, (PageControl1->Width() - 2 * Margin) / BoxWidth);
    for (int bit = 0; bit < static_cast<int>(tab.Names.size()); ++bit) {
        auto* box = new TCheckBox(sheet);
        box->SetParent(sheet);
        box->SetCaption(tab.Names[static_cast<std::size_t>(bit)]);
        box->SetBounds(Margin + bit % perRow * BoxWidth, Margin + bit / perRow * KeyRowHeight, BoxWidth - Margin, 20);
        boxes.push_back(box);
    }
    PageControl1->SetActivePage(PageControl1->ActivePage() ? PageControl1->ActivePage() : PageControl1->Pages(0));
}

void TPortListTableForm::Bind() {
    Binder = new ListRowBinder(this, Descriptor.ListRow);
    Binder->Request.VarList = MxSNMPVarList(Descriptor.Columns, Descriptor.ItemType, Descriptor.KeyCount);
    if (Descriptor.ReplyTimeout > 0)
        Binder->Request.Timeout = Descriptor.ReplyTimeout;
    Binder->SetListView(ListView1, true);
    // A MAC address is read whole in the list, wider than most captions.
    const std::vector<int> order = Binder->ColumnOrder();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (TListColumn* column = ListView1->Columns()->Items(static_cast<int>(i));
            Binder->Request.VarList.GetVar(order[i])->Syntax == SYN_MACADDRESS && column->Width() != 0)
            column->SetWidth(std::max(column->Width(), MacColumnWidth));
    // After the binder has shown the selected row in the controls.
    const TLVSelectItemEvent shown = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this, shown](TObject* sender, TListItem* item, bool selected) {
        shown(sender, item, selected);
        // Letting go of a row (a click beside the rows, Ctrl+click on it)
        // empties the entry as Refresh does: its keys, editable again,
        // would otherwise offer the row to Add once more.
        if (!selected && !ListView1->Selected())
            ResetEntry();
        else
            SelectionChanged();
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    for (std::size_t i = 0; i < KeyControls.size(); ++i)
        BindEntry(Descriptor.Keys[i], KeyControls[i]);
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        BindEntry(Descriptor.Fields[i], FieldControls[i]);
    const std::string ports = PortNumberList();
    for (std::size_t i = 0; i < PortPickers.size(); ++i) {
        const std::vector<TCheckBox*>& boxes = *PortPickers[i]->PortBoxes;
        Binder->BindBitControls(Descriptor.Pickers[i].Column, ports,
                                std::vector<TControl*>(boxes.begin(), boxes.end()));
    }
    for (std::size_t i = 0; i < BitBoxes.size(); ++i) {
        std::string bits;
        for (std::size_t bit = 0; bit < BitBoxes[i].size(); ++bit)
            bits += (bit ? "," : "") + std::to_string(bit);
        Binder->BindCheckBoxes(Descriptor.BitsTabs[i].Column, bits, BitBoxes[i]);
    }
    if (Descriptor.StatusColumn >= 0)
        Binder->BindComboBox(Descriptor.StatusColumn, StatusCombo);
    Readiness = std::make_unique<PageReadiness>(Binder, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        // The rows' "Ok!" must not stand for a scalar that was not read.
        RowsReadOk = error.Code == 0;
        if (RowsReadOk)
            ShowScalarFailure();
        ScalarFailure.clear();
        ShowRowCount();
        if (Descriptor.FittedColumnMax > 0)
            FitColumnsToCells();
        SelectionChanged();
    };
    Readiness->OnWriteDone = [this](const MxSNMPError&) { ResetEntry(); };
}

void TPortListTableForm::BindScalar() {
    if (!Descriptor.Scalar)
        return;
    auto* binder = new ScalarReadBinder(this);
    ScalarBinder = binder;
    ScalarBinder->Request.VarList = MxSNMPVarList(Descriptor.Scalar->Columns, SVT_SV, 0);
    ScalarBinder->BindStaticText(0, ScalarText);
    ScalarBinder->SetStatusTarget(StatusBar1->Panels()->Items(0));
    // Read asynchronously: a switch that does not answer the scalar would
    // otherwise hang the window for the request's time-out.
    ScalarBinder->OnGetComplete = [this, binder](MxSNMPRequest2Controls*, const MxSNMPError& error) {
        ScalarReadDone(error, binder->LineBefore);
    };
}

void TPortListTableForm::ReadScalar() {
    if (!ScalarBinder)
        return;
    // A read pressed while the last one is out follows it: the value shown
    // is the one the switch held at the press, not an older one.
    if (ScalarBinder->Busy) {
        ScalarReadAgain = true;
        return;
    }
    ScalarFailure.clear();
    try {
        ScalarBinder->Request.Active = 1;
        if (!ScalarBinder->GetValues())
            ScalarFailure = std::string(Descriptor.Scalar->Caption) + " not read: " + ScalarBinder->Request.LastFailure;
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
}

void TPortListTableForm::ScalarReadDone(const MxSNMPError& error, const std::string& lineBefore) {
    // A reply that comes as the window closes has nothing left to show.
    if (!Readiness)
        return;
    const std::string notRead = std::string(Descriptor.Scalar->Caption) + " not read: ";
    if (error.Code != 0) {
        ScalarFailure = notRead + error.Message;
    } else {
        ScalarBinder->PutStatusLine(lineBefore);
        // A scalar the switch does not hold is no value to show.
        if (ScalarText->Caption() == NullValueText) {
            ScalarText->SetCaption("");
            ScalarFailure = notRead + ScalarNotHeld;
        }
    }
    // Once the rows are read, their "Ok!" must not stand over the scalar's failure.
    if (Readiness->DataComplete() && RowsReadOk)
        ShowScalarFailure();
    if (std::exchange(ScalarReadAgain, false))
        ReadScalar();
}

void TPortListTableForm::ShowScalarFailure() {
    if (ScalarFailure.empty())
        return;
    Binder->Operation = 0;
    Binder->ShowStatus(std::exchange(ScalarFailure, std::string()));
}

void TPortListTableForm::ShowRowCount() { Counter->SetCaption(std::to_string(ListView1->Items()->Count())); }

void TPortListTableForm::FitColumnsToCells() {
    const std::vector<int> vars = Binder->ColumnOrder();
    ::FitColumnsToCells(ListView1, [&](int column) {
        const bool portList =
            column < static_cast<int>(vars.size()) &&
            Binder->Request.VarList.GetVar(vars[static_cast<std::size_t>(column)])->Syntax == SYN_BITLIST;
        return portList ? std::min(Descriptor.FittedColumnMax, PortListColumnMax) : Descriptor.FittedColumnMax;
    });
}

void TPortListTableForm::SelectionChanged() {
    const bool selected = ListView1->Selected() != nullptr;
    // The keys of a selected row are the row's own: Set and Delete act on
    // it, never on a key typed over it.
    const bool keysFixed = selected || Descriptor.AddStages.empty();
    for (TWinControl* control : KeyControls) {
        if (Descriptor.GreyWhileSelected) {
            ShowGrey(control, keysFixed);
        } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
            edit->SetReadOnly(keysFixed);
            edit->SetEnabled(true);
        } else {
            control->SetEnabled(!keysFixed);
        }
    }
    // A shown table shows nothing of a row that is not selected.
    if (Descriptor.ReadOnly && !selected)
        ClearShownRow();
    for (std::size_t i = 0; i < FieldControls.size(); ++i) {
        const PortListField& field = Descriptor.Fields[i];
        // A field that Set does not write takes no typing that would be lost.
        if (Descriptor.ReadOnly || (selected && !SetEdits(field))) {
            ShowReadOnly(FieldControls[i]);
        } else if (selected || AddWrites(field.Column)) {
            EnableCtrl(FieldControls[i]);
            if (auto* edit = dynamic_cast<TEdit*>(FieldControls[i]); edit && field.AddOnly)
                edit->SetReadOnly(false);
        } else {
            DisableCtrl(FieldControls[i]);
        }
    }
    // A selected row's ports take ticks only where a button writes them: a
    // window without Set would drop them unsaid.
    const bool rowWritten = !Descriptor.SetStages.empty() || Descriptor.AddAlwaysEnabled;
    for (std::size_t i = 0; i < PortPickers.size(); ++i) {
        const PortListPickerTab& tab = Descriptor.Pickers[i];
        if (tab.Editable && (selected ? rowWritten : AddWrites(tab.Column)))
            PortPickers[i]->EnableAllPorts();
        else
            PortPickers[i]->DisableAllPorts();
    }
    for (const std::vector<TCheckBox*>& boxes : BitBoxes)
        for (TCheckBox* box : boxes)
            box->SetEnabled(selected);
    if (Descriptor.EntryWaitsForRow && !selected) {
        for (TWinControl* control : KeyControls)
            control->SetEnabled(false);
        for (TWinControl* control : FieldControls)
            control->SetEnabled(false);
    }
    AddBtn->SetEnabled(!selected || Descriptor.AddAlwaysEnabled);
    SetBtn->SetEnabled(selected);
    DeleteBtn->SetEnabled(selected);
}

void TPortListTableForm::ShowGrey(TWinControl* control, bool grey) {
    if (auto* edit = dynamic_cast<TEdit*>(control))
        edit->SetReadOnly(false);
    control->SetEnabled(!grey);
    control->SetColor(grey ? clBtnFace : clWindow);
}

void TPortListTableForm::ShowReadOnly(TWinControl* control) const {
    if (Descriptor.GreyWhileSelected) {
        ShowGrey(control, true);
    } else if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->SetReadOnly(true);
        edit->SetEnabled(true);
    } else {
        control->SetEnabled(false);
    }
}

void TPortListTableForm::ClearShownRow() {
    for (std::size_t i = 0; i < KeyControls.size(); ++i)
        if (!Descriptor.Keys[i].KeepsText)
            ClearEntry(KeyControls[i]);
    for (TWinControl* control : FieldControls)
        ClearEntry(control);
    for (TStackingPortUitForm* picker : PortPickers)
        picker->UncheckAllPorts();
}

void TPortListTableForm::ResetEntry() {
    ListView1->SetSelected(nullptr);
    ClearShownRow();
    for (const std::vector<TCheckBox*>& boxes : BitBoxes)
        for (TCheckBox* box : boxes)
            box->SetChecked(false);
    StatusCombo->SetItemIndex(-1);
    SelectionChanged();
}

bool TPortListTableForm::AddWrites(int column) const {
    for (const PortListStage& stage : Descriptor.AddStages)
        if (std::find(stage.Columns.begin(), stage.Columns.end(), column) != stage.Columns.end())
            return true;
    return false;
}

bool TPortListTableForm::Missing(TWinControl* control, const char* message) {
    ShowMessage(message);
    FocusIfEnabled(control);
    return false;
}

bool TPortListTableForm::SetEdits(const PortListField& field) const {
    if (field.AddOnly)
        return false;
    return std::ranges::any_of(Descriptor.SetStages, [&](const PortListStage& stage) {
        return std::ranges::count(stage.Columns, field.Column);
    });
}

bool TPortListTableForm::FieldsGiven(bool set) {
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        if (Descriptor.Fields[i].Missing && (!set || SetEdits(Descriptor.Fields[i])) && Empty(FieldControls[i]))
            return Missing(FieldControls[i], Descriptor.Fields[i].Missing);
    return true;
}

bool TPortListTableForm::KeysFilled() {
    for (std::size_t i = 0; i < KeyControls.size(); ++i) {
        const char* message = Descriptor.Keys[i].Missing ? Descriptor.Keys[i].Missing : Descriptor.KeysMissing;
        if (message && Empty(KeyControls[i]))
            return Missing(KeyControls[i], message);
    }
    return true;
}

bool TPortListTableForm::EntryComplete() {
    if (!KeysFilled() || !FieldsGiven(false))
        return false;
    for (std::size_t i = 0; i < KeyControls.size(); ++i)
        if (!Passes(Descriptor.Keys[i], KeyControls[i]))
            return false;
    return FieldsValid(false) && PortChosen(Descriptor.NoPortChosen);
}

bool TPortListTableForm::Passes(const PortListField& entry, TWinControl* control) {
    if (!entry.Check || entry.Check(control))
        return true;
    FocusIfEnabled(control);
    return false;
}

void TPortListTableForm::FocusIfEnabled(TWinControl* control) {
    if (control->Enabled())
        control->SetFocus();
}

bool TPortListTableForm::PortChosen(const char* message) const {
    if (!message || PortPickers[0]->CountCheckedPorts() > 0)
        return true;
    ShowMessage(message);
    return false;
}

void TPortListTableForm::Write(std::span<const PortListStage> stages, const std::vector<int>& leftOut) {
    const std::map<int, std::string> row = std::exchange(RowAtSet, {});
    std::vector<WriteStage> staged;
    for (const PortListStage& stage : stages) {
        WriteStage next{.Name = stage.Name, .GoesOnAfterRefusal = stage.GoesOnAfterRefusal};
        for (int column : stage.Columns)
            if (std::find(leftOut.begin(), leftOut.end(), column) == leftOut.end())
                next.Columns.push_back(column);
        if (next.Columns.empty())
            continue;
        const int column = stage.Status ? Descriptor.StatusColumn : -1;
        const std::string status = stage.Status ? stage.Status : "";
        if (column >= 0 || stage.Adjust)
            next.Adjust = [column, status, adjust = stage.Adjust](MxSNMPVarList& list) {
                if (column >= 0)
                    *list.GetVar(column)->Value = status;
                if (adjust)
                    adjust(list);
            };
        if (!row.empty())
            next.Adjust = LeavingOutUnchanged(*Binder, row, column, std::move(next.Adjust));
        staged.push_back(std::move(next));
    }
    Send(std::move(staged), leftOut);
}

void TPortListTableForm::WriteStages(std::vector<WriteStage> stages, const std::vector<int>& leftOut) {
    if (const std::map<int, std::string> row = std::exchange(RowAtSet, {}); !row.empty())
        for (WriteStage& stage : stages)
            stage.Adjust = LeavingOutUnchanged(*Binder, row, -1, std::move(stage.Adjust));
    Send(std::move(stages), leftOut);
}

void TPortListTableForm::Send(std::vector<WriteStage> stages, const std::vector<int>& leftOut) {
    // The values are collected once for every stage: a field left out is
    // not read either, so that its empty text (an address, say) cannot
    // refuse the write.
    MxSNMPVarList& list = Binder->Request.VarList;
    // A stage of this window names its columns: one left with none sends
    // nothing (it would otherwise carry every column not marked).
    std::erase_if(stages, [](const WriteStage& stage) { return stage.Columns.empty(); });
    std::vector<int> marked;
    for (int column : leftOut)
        if (!(list.GetVar(column)->Access & ACC_INVALID)) {
            list.GetVar(column)->Access |= ACC_INVALID;
            marked.push_back(column);
        }
    const auto unmark = [&] {
        for (int column : std::exchange(marked, {}))
            list.GetVar(column)->Access &= ~ACC_INVALID;
    };
    const ScopeExit unmarkAtEnd(unmark);
    // Once collected, the stages name their columns: the marks go at once,
    // before a read that a write with nothing to send starts at its end,
    // which would otherwise walk the table without those columns.
    Readiness->Write(std::move(stages), true, true, [&] {
        unmark();
        if (Descriptor.LetsGoAtPress)
            ResetEntry();
    });
}

void TPortListTableForm::WriteSelectedRow() {
    std::vector<int> leftOut;
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        if (LeftOut(i))
            leftOut.push_back(Descriptor.Fields[i].Column);
    Write(Descriptor.SetStages, leftOut);
}

std::string TPortListTableForm::CellText(TListItem* item, int column) const {
    return column == 0 ? item->Caption() : item->SubItems()->Strings(column - 1);
}

bool TPortListTableForm::WaitsForWrite() const {
    return Descriptor.WhileBusy.OnlyWhileReading && Readiness->WriteInProgress();
}

bool TPortListTableForm::Refuses(const char* busyText) const {
    if (!busyText || Readiness->DataComplete() || WaitsForWrite())
        return false;
    ShowMessage(busyText);
    return true;
}

void TPortListTableForm::RefreshBtnClick(TObject*) {
    if (Refuses(Descriptor.WhileBusy.Refresh))
        return;
    const bool readRuns = !Descriptor.RefreshRestartsRead && !Readiness->DataComplete() && !WaitsForWrite();
    if (readRuns && !Descriptor.RefreshReadsScalarWhileReading)
        return;
    ResetEntry();
    ReadScalar();
    if (!readRuns)
        Readiness->Read();
}

void TPortListTableForm::AddBtnClick(TObject*) {
    const bool adds = !ListView1->Selected() || Descriptor.AddAlwaysEnabled;
    if (Descriptor.AddChecksKeysFirst && adds && !KeysFilled())
        return;
    // The keys are compared with every row the switch holds, not with the
    // rows read so far.
    if (!Refuses(Descriptor.WhileBusy.Add) && adds && EntryComplete() &&
        Readiness->ReadEnded([this] { return ListView1->Items()->Count(); }))
        WriteNewRow();
}

void TPortListTableForm::WriteNewRow() {
    std::vector<int> leftOut;
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        if (Empty(FieldControls[i]) || LeftOut(i))
            leftOut.push_back(Descriptor.Fields[i].Column);
    Write(Descriptor.AddStages, leftOut);
}

void TPortListTableForm::SetBtnClick(TObject*) {
    // A field that must be given and shows nothing (a value outside its list,
    // say) is refused before anything is sent; any other is left out.
    if (!ListView1->Selected() || Refuses(Descriptor.WhileBusy.Set) || !FieldsGiven(true) || !FieldsValid(true) ||
        !PortChosen(Descriptor.NoPortToSet))
        return;
    RowAtSet = Binder->SelectedCells();
    const ScopeExit forget([this] { RowAtSet.clear(); });
    WriteSelectedRow();
}

bool TPortListTableForm::FieldsValid(bool set) {
    // A Set leaves a field as the row held it out of the write, so its check
    // does not refuse what the switch holds (an address of another length,
    // say): the rest of the row is still written.
    const std::map<int, std::string> row = set ? Binder->SelectedCells() : std::map<int, std::string>{};
    const auto asHeld = [&row](const PortListField& field, const TWinControl* control) {
        const auto cell = row.find(field.Column);
        return cell != row.end() && dynamic_cast<const TEdit*>(control) && control->Text() == cell->second;
    };
    for (std::size_t i = 0; i < FieldControls.size(); ++i)
        if ((!set || SetEdits(Descriptor.Fields[i])) && !LeftOut(i) &&
            !asHeld(Descriptor.Fields[i], FieldControls[i]) && !Passes(Descriptor.Fields[i], FieldControls[i]))
            return false;
    return true;
}

bool TPortListTableForm::LeftOut(std::size_t field) const {
    const TWinControl* control = FieldControls[field];
    return Descriptor.Fields[field].LeftOutWhenEmpty && (Empty(control) || !control->Enabled());
}

void TPortListTableForm::DeleteBtnClick(TObject*) {
    if (!ListView1->Selected() || Descriptor.StatusColumn < 0 || Refuses(Descriptor.WhileBusy.Delete) ||
        !MayDelete(ListView1->Selected()))
        return;
    // Whatever the answer, the entry ends as after any other write: Cancel
    // writes nothing and lets go of the row.
    if (Descriptor.DeleteAsks && MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) != mrOk) {
        ResetEntry();
        return;
    }
    const std::string status = Descriptor.DeleteStatus;
    // Prevents a text in a field, which a Delete does not write, from refusing it.
    std::vector<int> fields;
    for (const PortListField& field : Descriptor.Fields)
        if (field.Column != Descriptor.StatusColumn)
            fields.push_back(field.Column);
    WriteStages({{.Name = "Row",
                  .Columns = {Descriptor.StatusColumn},
                  .Adjust = [column = Descriptor.StatusColumn,
                             status](MxSNMPVarList& list) { *list.GetVar(column)->Value = status; },
                  .Deletes = true}},
                fields);
}

void TPortListTableForm::StopBtnClick(TObject*) { Readiness->Stop(); }

void TPortListTableForm::CloseBtnClick(TObject*) {
    if (Descriptor.CloseButtonStops) {
        Readiness->Stop();
        ClosingByButton = true;
    }
    Close();
}

void TPortListTableForm::FormCloseQuery(TObject*, bool& canClose) {
    // Where the window lets itself close while a request runs, a read is cut
    // short and a write out is finished before it goes (the readiness waits
    // for its stages). A modal window asks as its loop ends, after the press
    // of a Close button that closes it all the same.
    const bool byButton = std::exchange(ClosingByButton, false);
    canClose = Readiness->DataComplete() || !Descriptor.NotReady || byButton;
    if (!canClose)
        ShowMessage(Descriptor.NotReady);
}

void TPortListTableForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Readiness.reset();
    // The binder goes before the pickers whose boxes it is bound to.
    std::vector<TComponent*> pickers(PortPickers.begin(), PortPickers.end());
    ReleaseBindersAndPickers({Binder, ScalarBinder}, pickers);
    Binder = nullptr;
    ScalarBinder = nullptr;
    PortPickers.clear();
}
