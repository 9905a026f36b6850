#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "gui/BasicForm.h"
#include "gui/CounterPoll.h"
#include "gui/CounterTrack.h"
#include "vcl/Chart.h"
#include "vcl/ComCtrls.h"

class MxSNMPRequest2Edits;
class PageReadiness;

// The frame counters of one bridge port watched over time: per counter the
// value, the increase since the previous poll, the rate per second, the
// largest increase with its time, and a chart of the recent increases.
class TTpBridgePortInfo_Table : public TBasicForm {
public:
    explicit TTpBridgePortInfo_Table(TComponent* owner);
    ~TTpBridgePortInfo_Table() override;

    void BT_RefreshClick(TObject* sender);
    void LV_TpBridge_Port_IndexClick(TObject* sender);
    void BT_ResetClick(TObject* sender);
    void BT_StartClick(TObject* sender);
    void BT_StopClick(TObject* sender);
    void CK_U3DClick(TObject* sender);
    void CB_IntervalChange(TObject* sender);
    void CB_HistoryCountChange(TObject* sender);
    void Timer1Timer(TObject* sender);

    TListView* LV_TpBridge_Port_Index = nullptr;
    TStaticText* ST_Index = nullptr;
    TStaticText* ST_Descr = nullptr;
    TStaticText* ST_Time = nullptr;
    TButton* BT_Refresh = nullptr;
    TComboBox* CB_Interval = nullptr;
    TComboBox* CB_HistoryCount = nullptr;
    TCheckBox* CK_U3D = nullptr;
    TButton* BT_Start = nullptr;
    TButton* BT_Stop = nullptr;
    TPageControl* PageControl1 = nullptr;
    TListView* LV_TpBridge_Port_Info = nullptr;
    TChart* CH_Utilization = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* PortList = nullptr;
    std::unique_ptr<PageReadiness> Readiness;
    std::unique_ptr<CounterPoll> Counters;

    // Polls are taken; the count of polls since the last reset; the
    // samples kept per counter.
    bool Polling = false;
    unsigned PollCount = 0;
    int HistoryLength = 10;
    // Input, output and discard frames.
    std::array<CounterTrack, 3> Tracks;

    static constexpr const char* InvalidInterval = "Choose Valid Interval";
    static constexpr const char* InvalidCount = "Choose Valid Count";
    static constexpr const char* NoCounters = "No counters read; the values shown are those of the last poll.";

private:
    void BuildControls();
    void BuildRightColumn();
    void BuildCounterTabs();
    // An entry of the box counts when the user picks it from the list or
    // leaves the box with another text than the one in use: the texts on
    // the way to a typed entry ("1" and "12" of "121") are nobody's choice.
    static void TakeEntries(TComboBox* combo, const TNotifyEvent& take, const std::function<std::string()>& inUse);
    void Bind();
    void PortListDone();
    void BuildCounterRows();
    void ResetHistory();
    void UpdatePortCounters(const std::vector<std::string>& values);
    void RedrawChart();
    void FormClose(TObject* sender, TCloseAction& action);
};

extern TTpBridgePortInfo_Table* TpBridgePortInfo_Table;
