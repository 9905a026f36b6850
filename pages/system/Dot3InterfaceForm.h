#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "gui/BasicForm.h"
#include "gui/CounterPoll.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"

struct MxSNMPVarDef;
class MxSNMPRequest2Edits;
class PageReadiness;

// What makes one EtherLike interface window differ from the other.
struct Dot3InterfaceDescriptor {
    const MxSNMPVarDef* TableColumns;
    // Read for the selected interface, its index appended to each OID.
    const MxSNMPVarDef* CounterColumns;
    // The rows of the counter list, one per counter column.
    std::span<const char* const> CounterNames;
    int NameWidth;
    const char* Caption;
    int Width;
    int Height;
    // The caption of the area below the interface list.
    const char* AreaLabel;
};

// The EtherLike MAC control or PAUSE objects of the switch's interfaces: the
// interfaces in a list, the counters of the selected one in a name/value
// list, re-read on a timer when the user chooses an interval. Reads of the
// list and writes go through the readiness; the counters are polled at
// once for the selected interface.
class TDot3InterfaceForm : public TBasicForm {
public:
    TDot3InterfaceForm(TComponent* owner, const Dot3InterfaceDescriptor& descriptor);
    ~TDot3InterfaceForm() override;

    void btnGetClick(TObject* sender);
    void btnCloseClick(TObject* sender);
    void cbxIntervalChange(TObject* sender);
    void ListView1Click(TObject* sender);
    // Stops the auto-refresh and empties the counters.
    void ResetDisplay();
    // Reads the counters of the selected interface into the counter list;
    // false (the display reset) when the agent gave none.
    bool ShowCounters();

    TListView* ListView1 = nullptr;
    TListView* ListView2 = nullptr;
    TStaticText* StaticText1 = nullptr;
    TButton* btnGet = nullptr;
    TButton* btnClose = nullptr;
    TComboBox* cbxInterval = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    MxSNMPRequest2Edits* TableEdits = nullptr;
    std::unique_ptr<CounterPoll> Counters;
    std::unique_ptr<PageReadiness> Readiness;

    static constexpr const char* NoCounters = "Get data not completed!";

protected:
    // Builds the window and starts the first read; the last step of the
    // constructor of each window.
    void Build();
    // Buttons of the window's own below Refresh and Close.
    virtual void BuildButtons() {}
    // The controls of the area below the interface list, placed at the top
    // given; bound once the binders exist.
    virtual void BuildArea(int top) = 0;
    virtual void BindArea() = 0;
    // The area after every end of a list read, and when the display resets.
    virtual void ListRead() = 0;
    virtual void AreaReset() = 0;
    // A row was selected, before its counters are read.
    virtual void RowChosen() {}
    // The binder of the interface list, owned by the window.
    virtual MxSNMPRequest2Edits* MakeTableEdits();

    TButton* RightButton(const char* caption, TNotifyEvent click);

    const Dot3InterfaceDescriptor& Descriptor;
    int RightColumn = 0;
    int NextButtonTop = 0;

private:
    void BuildControls();
    void Bind();
    // Reads the counters of the row chosen.
    void ChooseRow(TListItem* row);
    void ShowValues(const std::vector<std::string>& values);
    void ShowNoCounters();
    void FormClose(TObject* sender, TCloseAction& action);

    // The row was read on its selection since the last press of the mouse.
    bool ReadOnSelect = false;
    // Shows a row's values in the bound controls, as its selection does.
    TLVSelectItemEvent ShowRow;
    // The display was reset since a row's values were last shown.
    bool DisplayReset = false;
};
