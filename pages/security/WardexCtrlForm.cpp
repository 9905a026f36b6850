#include "pages/security/WardexCtrlForm.h"

#include <optional>
#include <vector>

#include "catalogue/Catalogue.h"
#include "catalogue/OptionListBuilder.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "gui/PageReadiness.h"
#include "vcl/Dialogs.h"

namespace wardex_ctrl_form {
namespace {

constexpr catalogue::EnumItem ModeItems[] = {{1, "strict"}, {2, "fuzzy"}};
constexpr catalogue::EnumItem StateItems[] = {{1, "normal"}, {2, "exhausted"}};

const MxOptionList* ModeList() {
    static const MxOptionList list = catalogue::MakeOptionList(ModeItems);
    return &list;
}
const MxOptionList* StateList() {
    static const MxOptionList list = catalogue::MakeOptionList(StateItems);
    return &list;
}

enum Column { Rising, Falling, Mode, Alarm, CurrentState };

const MxSNMPVarDef Columns[] = {
    {"1.3.6.1.4.1.64223.12.19.2.1", "Rising Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.19.2.2", "Falling Threshold", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.19.2.3", "mode", SYN_INTEGER, ACC_READWRITE, ModeList()},
    {"1.3.6.1.4.1.64223.12.19.2.4", "Alarm Administration State", SYN_INTEGER, ACC_READWRITE,
     &catalogue::Enums().Conventions.OtherDisabledEnabled},
    {"1.3.6.1.4.1.64223.12.19.2.5", "Current Status", SYN_INTEGER, ACC_READONLY, StateList()},
    {nullptr},
};

const SettingRow Rows[] = {
    {"Rising Threshold", SettingKind::Edit, Rising, "%i{n20x100l3}", true},
    {"Falling Threshold", SettingKind::Edit, Falling, "%i{n20x100l3}", true},
    {"Mode", SettingKind::Combo, Mode, nullptr, true},
    {"Alarm State", SettingKind::Combo, Alarm, nullptr, true},
    {"Current State", SettingKind::Combo, CurrentState, nullptr, false, false},
};

const ScalarSettingsDescriptor Window{
    .Columns = Columns,
    .Rows = Rows,
    .Caption = "WardexCtrlForm",
    .SetCaption = "Set",
    .ClearButton = true,
    .ReadAfterSet = true,
    .Timeout = 0,
    .Width = 420,
    .Height = 215,
    .Scaled = true,
    .LabelWidth = 140,
    .ControlWidth = 130,
    .ClearCaption = "Clear Checks",
    .CheckAllButton = true,
};

// A threshold text as a number; a text that is no number is out of range.
int32_t Threshold(const std::string& text) { return ParseInt32(text).value_or(-1); }

bool InRange(int32_t threshold) { return threshold >= 20 && threshold <= 100; }

} // namespace
} // namespace wardex_ctrl_form

TWardexCtrlForm::TWardexCtrlForm(TComponent* owner)
    : TScalarSettingsForm(owner, wardex_ctrl_form::Window), edtRising(Edit(wardex_ctrl_form::Rising)),
      edtFalling(Edit(wardex_ctrl_form::Falling)), cbxMode(Combo(wardex_ctrl_form::Mode)),
      cbxAlarm(Combo(wardex_ctrl_form::Alarm)), cbxCurrentState(Combo(wardex_ctrl_form::CurrentState)) {
    SetName("WardexCtrlForm");
    for (TCheckBox* tick : Ticks)
        if (tick)
            tick->OnClick = BindMethod(this, &TWardexCtrlForm::ChangeSetState);
    ChangeSetState(nullptr);
}

void TWardexCtrlForm::ChangeSetState(TObject*) {
    bool ticked = false;
    for (TCheckBox* tick : Ticks)
        ticked = ticked || (tick && tick->Checked());
    SetButton->SetEnabled(ticked);
}

bool TWardexCtrlForm::ThresholdsValid() const {
    using namespace wardex_ctrl_form;

    const bool rising = Tick(Rising)->Checked();
    const bool falling = Tick(Falling)->Checked();
    if (rising && !InRange(Threshold(edtRising->Text()))) {
        ShowMessage(RisingOutOfRange);
        return false;
    }
    if (falling && !InRange(Threshold(edtFalling->Text()))) {
        ShowMessage(FallingOutOfRange);
        return false;
    }
    if (!rising && !falling)
        return true;
    // A rising threshold below the falling one would leave the engine with crossed thresholds.
    // An unticked threshold stays as the switch holds it, a write it took since the read included.
    const std::optional<int32_t> newRising = ParseInt32(rising ? edtRising->Text() : Binder->SwitchHolds(Rising));
    const std::optional<int32_t> newFalling = ParseInt32(falling ? edtFalling->Text() : Binder->SwitchHolds(Falling));
    if (newRising && newFalling && *newRising < *newFalling) {
        ShowMessage(RisingBelowFalling);
        return false;
    }
    return true;
}

std::string TWardexCtrlForm::CrossesHeld(const MxSNMPVarList& list, int threshold) const {
    using namespace wardex_ctrl_form;

    const bool rising = threshold == Rising;
    const std::optional<int32_t> written = ParseInt32(*list.GetVar(threshold)->Value);
    const std::optional<int32_t> other = ParseInt32(Binder->SwitchHolds(rising ? Falling : Rising));
    if (!written || !other || (rising ? *written >= *other : *written <= *other))
        return {};
    return RisingBelowFalling;
}

void TWardexCtrlForm::WriteSettings() {
    using namespace wardex_ctrl_form;

    if (!ThresholdsValid())
        return;
    // A falling threshold that goes down from the one the switch holds (as
    // read, or as a write since left it) is written before the rising one.
    const bool both = Tick(Rising)->Checked() && Tick(Falling)->Checked();
    const std::optional<int32_t> oldFalling = ParseInt32(Binder->SwitchHolds(Falling));
    const bool fallingFirst = both && oldFalling && Threshold(edtFalling->Text()) < *oldFalling;
    const Column order[] = {fallingFirst ? Falling : Rising, fallingFirst ? Rising : Falling, Mode, Alarm};
    std::vector<WriteStage> stages;
    // A setting left as read is left out: it would undo another manager's
    // change. A refused item is named and the items after it go on.
    for (Column column : order)
        if (Tick(column)->Checked())
            stages.push_back({.Name = Rows[column].Label,
                              .Columns = {column},
                              .Adjust = [this](MxSNMPVarList& list) { Binder->LeaveOutUnchanged(list); },
                              .GoesOnAfterRefusal = true});
    // The second threshold, after a first the switch refused, could cross
    // the one the switch kept: it is then refused by name.
    if (both)
        stages[1].RefusedAsSent = [this, second = order[1]](const MxSNMPVarList& list) {
            return CrossesHeld(list, second);
        };
    Readiness->Write(std::move(stages), true, true);
}
