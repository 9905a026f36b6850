#include "pages/security/TrafficSegmentationForm.h"

#include <optional>

#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"

namespace traffic_segmentation_form {
namespace {

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.14.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS},
    {"1.3.6.1.4.1.64223.11.118.3.2.14.1.1.2", "Forward Ports", SYN_BITLIST, ACC_READWRITE},
    {nullptr},
};

const PortListPickerTab Pickers[] = {{1, "Ports", true}};

const int Forward[] = {1};
const PortListStage SetStages[] = {{"Forward ports", Forward, nullptr}};

const PortListTableDescriptor Window{
    .Columns = Columns,
    .ItemType = MVT_UMV,
    .KeyCount = 1,
    .StatusColumn = -1,
    .Keys = {},
    .Pickers = Pickers,
    .AddStages = {},
    .SetStages = SetStages,
    .DeleteStatus = nullptr,
    .KeysMissing = nullptr,
    .NotReady = nullptr,
    .Width = 640,
    .Height = 480,
    .StopButton = true,
    .WhileBusy = {.Refresh = "Refresh not complete", .Set = "Refresh not complete", .OnlyWhileReading = true},
    .LetsGoAtPress = true,
};

constexpr int PortsPerUnit = 64;
constexpr int RowHeight = 28;

} // namespace
} // namespace traffic_segmentation_form

TTrafficSegmentationForm::TTrafficSegmentationForm(TComponent* owner, MainServices& main)
    : TPortListTableForm(owner, traffic_segmentation_form::Window, main) {
    using namespace traffic_segmentation_form;

    SetName("TrafficSegmentationForm");
    // The unit and port of the selected row go in a row of their own above the picker.
    const int top = PageControl1->Top();
    Combo_Unit = NewShownEdit("Unit : ", PageControl1->Left(), top);
    Combo_Port = NewShownEdit("Port : ", PageControl1->Left() + 160, top);
    PageControl1->SetBounds(PageControl1->Left(), top + RowHeight, PageControl1->Width(),
                            PageControl1->Height() - RowHeight);
}

TEdit* TTrafficSegmentationForm::NewShownEdit(const char* caption, int left, int top) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetCaption(caption);
    label->SetBounds(left, top + 3, 40, 16);
    auto* edit = new TEdit(this);
    edit->SetParent(this);
    edit->SetReadOnly(true);
    edit->SetBounds(left + 44, top, 80, 21);
    return edit;
}

std::pair<std::string, std::string> TTrafficSegmentationForm::UnitAndPort(const std::string& number) {
    using namespace traffic_segmentation_form;

    const std::optional<int32_t> port = ParseInt32(number);
    if (!port || *port <= 0)
        return {};
    return {std::to_string((*port - 1) / PortsPerUnit + 1), std::to_string((*port - 1) % PortsPerUnit + 1)};
}

void TTrafficSegmentationForm::SelectionChanged() {
    TPortListTableForm::SelectionChanged();
    TListItem* row = ListView1->Selected();
    const auto [unit, port] = row ? UnitAndPort(CellText(row, 0)) : std::pair<std::string, std::string>{};
    Combo_Unit->SetText(unit);
    Combo_Port->SetText(port);
}
