#include "pages/system/Dot3InterfaceForm.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListRowKeys.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

namespace dot3_interface_form {
namespace {

// The auto-refresh choices and their intervals (0: none).
constexpr const char* IntervalNames[] = {"none", "2s", "5s", "10s", "30s", "1m"};
constexpr unsigned IntervalMs[] = {0, 2000, 5000, 10000, 30000, 60000};

constexpr int ListHeight = 190;
constexpr int AreaHeight = 34;

} // namespace
} // namespace dot3_interface_form

TDot3InterfaceForm::TDot3InterfaceForm(TComponent* owner, const Dot3InterfaceDescriptor& descriptor)
    : TBasicForm(owner, descriptor.Width, descriptor.Height), Descriptor(descriptor) {
    SetCaption(descriptor.Caption);
    OnClose = BindMethod(this, &TDot3InterfaceForm::FormClose);
}

void TDot3InterfaceForm::Build() {
    BuildControls();
    Bind();
}

TDot3InterfaceForm::~TDot3InterfaceForm() {
    Readiness.reset();
    if (Counters)
        ReleaseBindersAndPickers({Counters->Binder, TableEdits}, {});
}

TButton* TDot3InterfaceForm::RightButton(const char* caption, TNotifyEvent click) {
    const WindowParts parts(this);
    TButton* button = parts.Button(caption, RightColumn, NextButtonTop, std::move(click), 96);
    NextButtonTop += 30;
    return button;
}

void TDot3InterfaceForm::BuildControls() {
    using namespace dot3_interface_form;

    const WindowParts parts(this);
    RightColumn = ClientWidth() - 104;
    StatusBar1 = parts.StatusLine();
    StaticText1 = parts.RowCount(RightColumn, 8, 96);
    NextButtonTop = 36;
    btnGet = RightButton("Refresh", BindMethod(this, &TDot3InterfaceForm::btnGetClick));
    btnClose = RightButton("Close", BindMethod(this, &TDot3InterfaceForm::btnCloseClick));
    BuildButtons();
    const int width = RightColumn - 16;
    ListView1 = parts.Rows(8, 8, width, ListHeight);
    BuildArea(8 + ListHeight + 8);
    const int countersTop = 8 + ListHeight + 8 + AreaHeight;
    ListView2 = parts.Rows(8, countersTop, width, ClientHeight() - countersTop - 30);
    ListView2->SetViewStyle(vsReport);
    ListView2->SetGridLines(true);
    ListView2->SetReadOnly(true);
    TListColumn* name = ListView2->Columns()->Add();
    name->SetCaption("Name");
    name->SetWidth(Descriptor.NameWidth);
    TListColumn* value = ListView2->Columns()->Add();
    value->SetCaption("Value");
    value->SetWidth(width - Descriptor.NameWidth - 4);
    for (const char* counter : Descriptor.CounterNames) {
        TListItem* row = ListView2->Items()->Add();
        row->SetCaption(counter);
        row->SubItems()->Add("");
    }
}

void TDot3InterfaceForm::Bind() {
    const WindowParts parts(this);
    parts.Label("Interval Time", RightColumn, NextButtonTop + 8, 96);
    cbxInterval = parts.List(RightColumn, NextButtonTop + 28, 96);
    for (const char* name : dot3_interface_form::IntervalNames)
        cbxInterval->Items()->Add(name);
    cbxInterval->SetItemIndex(0);
    cbxInterval->OnChange = BindMethod(this, &TDot3InterfaceForm::cbxIntervalChange);

    TableEdits = MakeTableEdits();
    TableEdits->Request.VarList = MxSNMPVarList(Descriptor.TableColumns, MVT_FMV, 1);
    TableEdits->SetListView(ListView1, true);
    // A row's counters are read as it is selected, by the mouse or the
    // keys; the click that follows finds them read.
    ShowRow = ListView1->OnSelectItem;
    ListView1->OnSelectItem = [this](TObject* sender, TListItem* item, bool selected) {
        ShowRow(sender, item, selected);
        DisplayReset = false;
        if (selected) {
            ReadOnSelect = true;
            ChooseRow(item);
        }
    };
    ListView1->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { ReadOnSelect = false; };
    ListView1->OnClick = BindMethod(this, &TDot3InterfaceForm::ListView1Click);
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) {
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
    };
    BindArea();
    Counters = std::make_unique<CounterPoll>(this, Descriptor.CounterColumns, StatusBar1);
    Counters->OnPolled = [this](const std::vector<std::string>& values) { ShowValues(values); };
    Counters->OnEmpty = [this] { ShowNoCounters(); };
    Readiness = std::make_unique<PageReadiness>(TableEdits, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        Counters->KeepFailureShown(error.Code != 0);
        StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
        ListRead();
    };
    Readiness->Read();
}

MxSNMPRequest2Edits* TDot3InterfaceForm::MakeTableEdits() { return new MxSNMPRequest2Edits(this); }

void TDot3InterfaceForm::ResetDisplay() {
    Counters->SetInterval(0);
    // Until a row is chosen again no row is read: an interval chosen after
    // letting go of a row showed that row's counters with none selected.
    Counters->Watch("");
    cbxInterval->SetItemIndex(0);
    for (int i = 0; i < ListView2->Items()->Count(); ++i)
        ListView2->Items()->Item(i)->SubItems()->Put(0, "");
    AreaReset();
    DisplayReset = true;
}

void TDot3InterfaceForm::btnGetClick(TObject*) {
    if (!Readiness->DataComplete())
        return;
    ResetDisplay();
    ListView1->SetSelected(nullptr);
    Readiness->Read();
}

void TDot3InterfaceForm::btnCloseClick(TObject*) {
    Counters->SetInterval(0);
    Close();
}

void TDot3InterfaceForm::cbxIntervalChange(TObject*) {
    const int choice = cbxInterval->ItemIndex();
    Counters->SetInterval(choice > 0 ? dot3_interface_form::IntervalMs[choice] : 0);
}

void TDot3InterfaceForm::ListView1Click(TObject*) {
    TListItem* row = ListView1->Selected();
    if (!row) {
        ResetDisplay();
        return;
    }
    // The click that selected the row follows its selection, which has read.
    if (std::exchange(ReadOnSelect, false))
        return;
    // A click on the row already selected shows its values again where a
    // failed counter read emptied them; a choice not yet written stays.
    if (std::exchange(DisplayReset, false))
        ShowRow(ListView1, row, true);
    ChooseRow(row);
}

void TDot3InterfaceForm::ChooseRow(TListItem* row) {
    RowChosen();
    Counters->Watch(InstanceOfListRow(*TableEdits, row));
    ShowCounters();
}

bool TDot3InterfaceForm::ShowCounters() {
    const std::vector<std::string> values = Counters->Read();
    if (values.empty()) {
        ShowNoCounters();
        return false;
    }
    ShowValues(values);
    return true;
}

void TDot3InterfaceForm::ShowNoCounters() {
    ShowMessage(NoCounters);
    ResetDisplay();
}

void TDot3InterfaceForm::ShowValues(const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size() && static_cast<int>(i) < ListView2->Items()->Count(); ++i)
        ListView2->Items()->Item(static_cast<int>(i))->SubItems()->Put(0, values[i]);
}

void TDot3InterfaceForm::FormClose(TObject*, TCloseAction&) {
    ListView1->SetSelected(nullptr);
    Counters->SetInterval(0);
    Readiness.reset();
    ReleaseBindersAndPickers({Counters->Binder, TableEdits}, {});
    Counters.reset();
    TableEdits = nullptr;
}
