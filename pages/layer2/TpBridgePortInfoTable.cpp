#include "pages/layer2/TpBridgePortInfoTable.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <optional>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ListRowKeys.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/TextNumbers.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

TTpBridgePortInfo_Table* TpBridgePortInfo_Table = nullptr;

namespace tp_bridge_port_info_table {
namespace {

const MxSNMPVarDef PortColumns[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "Port Number", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.2", "Max. Information", SYN_INTEGER, ACC_READONLY},
    {nullptr},
};

const MxSNMPVarDef CounterColumns[] = {
    {"1.3.6.1.2.1.17.4.4.1.1", "", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.2", "", SYN_INTEGER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.3", "          Input Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.4", "         Output Frames", SYN_COUNTER, ACC_READONLY},
    {"1.3.6.1.2.1.17.4.4.1.5", "        Discard Frames", SYN_COUNTER, ACC_READONLY},
    {nullptr},
};

// Counter i is column i + FirstCounterColumn of a poll.
constexpr int FirstCounterColumn = 2;
constexpr const char* CounterNames[] = {"Input Frames", "Output Frames", "Discard Frames"};
constexpr TColor SeriesColors[] = {clRed, clGreen, clYellow};
struct InfoColumn {
    const char* Caption;
    int Width;
};
constexpr InfoColumn InfoColumns[] = {{"Name", 96}, {"Value", 80}, {"Delta", 48},
                                      {"Rate", 44}, {"Peak", 48},  {"Peak Occured at", 104}};

constexpr int LargestInterval = 10;
constexpr int LargestCount = 120;
constexpr int RightWidth = 98;
constexpr int PortListHeight = 130;

// The time of day as the class library writes it.
std::string TimeText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

// A counter's number as shown; nothing where the switch gave no value.
std::string NumberText(std::optional<uint32_t> number) { return number ? std::to_string(*number) : std::string(); }

// A combo box's whole number in 1 to largest; 0 for any other text.
int ChoiceIn(const TComboBox* combo, int largest) {
    try {
        const int value = StrToInt(combo->Text());
        return value >= 1 && value <= largest ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace
} // namespace tp_bridge_port_info_table

TTpBridgePortInfo_Table::TTpBridgePortInfo_Table(TComponent* owner) : TBasicForm(owner, 564, 495) {
    SetCaption("Bridge Port Counter");
    OnClose = BindMethod(this, &TTpBridgePortInfo_Table::FormClose);
    BuildControls();
    Bind();
}

TTpBridgePortInfo_Table::~TTpBridgePortInfo_Table() {
    Readiness.reset();
    if (Counters)
        ReleaseBindersAndPickers({Counters->Binder, PortList}, {});
}

void TTpBridgePortInfo_Table::BuildControls() {
    using namespace tp_bridge_port_info_table;

    const WindowParts parts(this);
    StatusBar1 = parts.StatusLine();
    BuildRightColumn();
    const int width = ClientWidth() - RightWidth - 24;
    LV_TpBridge_Port_Index = parts.Rows(8, 8, width, PortListHeight);
    LV_TpBridge_Port_Index->SetGridLines(true);
    LV_TpBridge_Port_Index->OnClick = BindMethod(this, &TTpBridgePortInfo_Table::LV_TpBridge_Port_IndexClick);
    const int top = 8 + PortListHeight + 6;
    parts.Label("Port Number", 8, top, 90);
    ST_Index = new TStaticText(this);
    ST_Index->SetParent(this);
    ST_Index->SetBounds(100, top + 3, 80, 18);
    parts.Label("Max.  Information", 200, top, 120);
    ST_Descr = new TStaticText(this);
    ST_Descr->SetParent(this);
    ST_Descr->SetBounds(322, top + 3, 100, 18);
    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetBounds(8, top + 28, width, ClientHeight() - top - 28 - 30);
    BuildCounterTabs();
}

namespace tp_bridge_port_info_table {
namespace {

// A combo box the user may also type into.
TComboBox* EditableCombo(TWinControl* parent, int left, int top, int width, std::initializer_list<const char*> items) {
    auto* combo = new TComboBox(parent);
    combo->SetParent(parent);
    combo->SetStyle(csDropDown);
    combo->SetBounds(left, top, width, 21);
    for (const char* item : items)
        combo->Items()->Add(item);
    return combo;
}

} // namespace
} // namespace tp_bridge_port_info_table

void TTpBridgePortInfo_Table::BuildRightColumn() {
    using namespace tp_bridge_port_info_table;

    const WindowParts parts(this);
    const int left = ClientWidth() - RightWidth - 8;
    parts.Label("System Time:", left, 8, RightWidth);
    ST_Time = new TStaticText(this);
    ST_Time->SetParent(this);
    ST_Time->SetBounds(left, 28, RightWidth, 18);
    ST_Time->SetCaption(" " + TimeText() + " ");
    BT_Refresh =
        parts.Button("Refresh", left, 54, BindMethod(this, &TTpBridgePortInfo_Table::BT_RefreshClick), RightWidth);
    BT_Refresh->SetEnabled(false);
    parts.Label("Poll  Interval", left, 92, RightWidth);
    parts.Label("(1-10)sec", left, 110, RightWidth);
    CB_Interval = EditableCombo(this, left, 132, RightWidth, {"1", "5", "10"});
    CB_Interval->SetItemIndex(0);
    TakeEntries(CB_Interval, BindMethod(this, &TTpBridgePortInfo_Table::CB_IntervalChange),
                [this] { return std::to_string(Counters->Interval() / 1000); });
    parts.Label("Count", left, 164, RightWidth);
    parts.Label("(10-120)", left, 182, RightWidth);
    CB_HistoryCount = EditableCombo(this, left, 204, RightWidth, {"10", "20", "30", "60", "120"});
    CB_HistoryCount->SetText("10");
    TakeEntries(CB_HistoryCount, BindMethod(this, &TTpBridgePortInfo_Table::CB_HistoryCountChange),
                [this] { return std::to_string(HistoryLength); });
    CK_U3D = parts.Check("3D Line", left, 238, RightWidth);
    CK_U3D->OnClick = BindMethod(this, &TTpBridgePortInfo_Table::CK_U3DClick);
    BT_Start = parts.Button("Start", left, 266, BindMethod(this, &TTpBridgePortInfo_Table::BT_StartClick), RightWidth);
    BT_Stop = parts.Button("Pause", left, 296, BindMethod(this, &TTpBridgePortInfo_Table::BT_StopClick), RightWidth);
}

void TTpBridgePortInfo_Table::BuildCounterTabs() {
    using namespace tp_bridge_port_info_table;

    auto* table = new TTabSheet(PageControl1);
    table->SetPageControl(PageControl1);
    table->SetCaption("Port Counter Table");
    LV_TpBridge_Port_Info = new TListView(table);
    LV_TpBridge_Port_Info->SetParent(table);
    LV_TpBridge_Port_Info->SetAlign(alClient);
    LV_TpBridge_Port_Info->SetViewStyle(vsReport);
    LV_TpBridge_Port_Info->SetGridLines(true);
    LV_TpBridge_Port_Info->SetReadOnly(true);
    for (const InfoColumn& info : InfoColumns) {
        TListColumn* column = LV_TpBridge_Port_Info->Columns()->Add();
        column->SetCaption(info.Caption);
        column->SetWidth(info.Width);
    }
    auto* traffic = new TTabSheet(PageControl1);
    traffic->SetPageControl(PageControl1);
    traffic->SetCaption("Port Traffic");
    CH_Utilization = new TChart(traffic);
    CH_Utilization->SetParent(traffic);
    CH_Utilization->SetAlign(alClient);
    CH_Utilization->SetAllowPanning(false);
    CH_Utilization->SetAllowZoom(false);
    CH_Utilization->SetBackWallColor(clWhite);
    CH_Utilization->SetText("");
    CH_Utilization->SetView3D(false);
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        auto* series = new TLineSeries(CH_Utilization);
        series->SetTitle(CounterNames[i]);
        series->SetSeriesColor(SeriesColors[i]);
        series->SetPointer(false);
        CH_Utilization->AddSeries(series);
    }
    PageControl1->SetActivePage(table);
}

void TTpBridgePortInfo_Table::Bind() {
    using namespace tp_bridge_port_info_table;

    PortList = new MxSNMPRequest2Edits(this);
    PortList->Request.VarList = MxSNMPVarList(PortColumns, MVT_FMV, 1);
    PortList->Request.Retries = 5;
    PortList->SetListView(LV_TpBridge_Port_Index, true);
    // Every change of the selected port (mouse, keys, the first port after a read) starts its counters over:
    // otherwise the old port stays polled under the new number.
    const TLVSelectItemEvent showRow = LV_TpBridge_Port_Index->OnSelectItem;
    LV_TpBridge_Port_Index->OnSelectItem = [this, showRow](TObject* sender, TListItem* item, bool selected) {
        showRow(sender, item, selected);
        if (selected)
            BT_ResetClick(nullptr);
    };
    PortList->BindStaticText(0, ST_Index);
    PortList->BindStaticText(1, ST_Descr);
    Counters = std::make_unique<CounterPoll>(this, CounterColumns, StatusBar1);
    Counters->OnPolled = [this](const std::vector<std::string>& values) { UpdatePortCounters(values); };
    Counters->OnEmpty = [this] { Counters->Binder->ShowStatus(NoCounters); };
    Counters->Timer->OnTimer = BindMethod(this, &TTpBridgePortInfo_Table::Timer1Timer);
    Readiness = std::make_unique<PageReadiness>(PortList, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        Counters->KeepFailureShown(error.Code != 0);
        PortListDone();
    };
    ResetHistory();
    Readiness->Read();
}

void TTpBridgePortInfo_Table::PortListDone() {
    BT_Refresh->SetEnabled(true);
    // Whatever the first read gave, the first port found later is watched
    // (its selection starts the counters over).
    if (LV_TpBridge_Port_Index->Items()->Count() > 0 && !LV_TpBridge_Port_Index->Selected())
        LV_TpBridge_Port_Index->SetSelected(LV_TpBridge_Port_Index->Items()->Item(0));
    if (LV_TpBridge_Port_Index->Selected()) {
        ST_Index->SetEnabled(true);
        ST_Descr->SetEnabled(true);
    }
}

void TTpBridgePortInfo_Table::BT_RefreshClick(TObject*) {
    if (!Readiness->DataComplete())
        return;
    BT_Refresh->SetEnabled(false);
    if (!Readiness->Read())
        BT_Refresh->SetEnabled(true);
}

void TTpBridgePortInfo_Table::LV_TpBridge_Port_IndexClick(TObject*) {
    // A click on the row selected starts it over; the click that selected it repeats its selection's start.
    if (LV_TpBridge_Port_Index->Selected())
        BT_ResetClick(nullptr);
}

void TTpBridgePortInfo_Table::BT_ResetClick(TObject*) {
    using namespace tp_bridge_port_info_table;

    TListItem* port = LV_TpBridge_Port_Index->Selected();
    if (!port)
        return;
    BT_StopClick(nullptr);
    PollCount = 0;
    // The selected port's own row: its counters and no other port's.
    Counters->Watch(InstanceOfListRow(*PortList, port));
    LV_TpBridge_Port_Info->Items()->Clear();
    ResetHistory();
    if (!Counters->Ticking())
        Counters->SetInterval(static_cast<unsigned>(ChoiceIn(CB_Interval, LargestInterval)) * 1000);
    BT_StartClick(nullptr);
}

void TTpBridgePortInfo_Table::BT_StartClick(TObject*) {
    if (!Counters->Watched().empty())
        Polling = true;
}

void TTpBridgePortInfo_Table::BT_StopClick(TObject*) { Polling = false; }

void TTpBridgePortInfo_Table::CK_U3DClick(TObject*) { CH_Utilization->SetView3D(CK_U3D->Checked()); }

void TTpBridgePortInfo_Table::TakeEntries(TComboBox* combo, const TNotifyEvent& take,
                                          const std::function<std::string()>& inUse) {
    combo->OnSelect = take;
    combo->OnExit = [combo, take, inUse](TObject* sender) {
        if (combo->Text() != inUse())
            take(sender);
    };
}

void TTpBridgePortInfo_Table::CB_IntervalChange(TObject*) {
    using namespace tp_bridge_port_info_table;

    const int seconds = ChoiceIn(CB_Interval, LargestInterval);
    if (seconds == 0) {
        ShowMessage(InvalidInterval);
        return;
    }
    Counters->SetInterval(static_cast<unsigned>(seconds) * 1000);
}

void TTpBridgePortInfo_Table::CB_HistoryCountChange(TObject*) {
    using namespace tp_bridge_port_info_table;

    const int count = ChoiceIn(CB_HistoryCount, LargestCount);
    if (count == 0) {
        ShowMessage(InvalidCount);
        return;
    }
    HistoryLength = count;
    BT_ResetClick(nullptr);
}

void TTpBridgePortInfo_Table::ResetHistory() {
    for (CounterTrack& track : Tracks)
        track.Reset(HistoryLength);
}

void TTpBridgePortInfo_Table::BuildCounterRows() {
    using namespace tp_bridge_port_info_table;

    const std::string now = TimeText();
    for (const char* name : CounterNames) {
        TListItem* row = LV_TpBridge_Port_Info->Items()->Add();
        row->SetCaption(name);
        for (const char* cell : {"0", "0", "0", "0"})
            row->SubItems()->Add(cell);
        row->SubItems()->Add(now);
    }
    ResetHistory();
    for (int i = 0; i < CH_Utilization->SeriesCount(); ++i)
        CH_Utilization->Series(i)->Clear();
}

void TTpBridgePortInfo_Table::Timer1Timer(TObject*) {
    ST_Time->SetCaption(" " + tp_bridge_port_info_table::TimeText() + " ");
    if (Polling)
        Counters->Poll();
}

void TTpBridgePortInfo_Table::UpdatePortCounters(const std::vector<std::string>& values) {
    using namespace tp_bridge_port_info_table;

    if (LV_TpBridge_Port_Info->Items()->Count() == 0)
        BuildCounterRows();
    // The rate is over the time since the value before: over one period, a refused or paused poll multiplied it.
    const PollMoment moment{Counters->ReadAt(), Counters->Interval(), TimeText()};
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        CounterTrack& track = Tracks[i];
        // A counter the switch left out of the reply is no 0: no value, no increase, no false peak.
        const bool peak = track.Take(CounterValue(values.at(i + FirstCounterColumn)), moment);
        if (PollCount == 0)
            continue;
        TStrings* cells = LV_TpBridge_Port_Info->Items()->Item(static_cast<int>(i))->SubItems();
        if (peak) {
            cells->Put(3, std::to_string(track.Peak));
            cells->Put(4, track.PeakTime);
        }
        cells->Put(0, NumberText(track.Current));
        cells->Put(1, NumberText(track.Delta));
        cells->Put(2, NumberText(track.Rate));
    }
    RedrawChart();
    ++PollCount;
}

void TTpBridgePortInfo_Table::RedrawChart() {
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        TLineSeries* series = CH_Utilization->Series(static_cast<int>(i));
        series->Clear();
        for (const CounterSample& sample : Tracks[i].History)
            series->Add(sample.Delta, sample.Time);
    }
}

void TTpBridgePortInfo_Table::FormClose(TObject*, TCloseAction&) {
    Counters->SetInterval(0);
    Readiness.reset();
    ReleaseBindersAndPickers({Counters->Binder, PortList}, {});
    Counters.reset();
    PortList = nullptr;
}
