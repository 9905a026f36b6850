#include "pages/layer2/VoiceVLANGlobalForm.h"

#include <string>
#include <utility>
#include <vector>

#include "catalogue/Catalogue.h"
#include "framework/KeyCompare.h"
#include "framework/MxOptionList.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "gui/MainServices.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/PortNumbering.h"
#include "gui/StackingPortUitForm.h"
#include "gui/WindowParts.h"
#include "vcl/Dialogs.h"

TVoiceVLANGlobalForm* VoiceVLANGlobalForm = nullptr;

namespace voice_vlan_global_form {
namespace {

const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef VlanIdObject = {"1.3.6.1.4.1.64223.12.74.1.1", "VLAN ID", SYN_INTEGER, ACC_READWRITE};
const MxSNMPVarDef GlobalStateObject = {"1.3.6.1.4.1.64223.12.74.1.2", "Global State", SYN_INTEGER, ACC_READWRITE,
                                        &Conventions.EnabledDisabled};

const MxSNMPVarDef SettingsGroup[] = {
    VlanIdObject,
    GlobalStateObject,
    {"1.3.6.1.4.1.64223.12.74.1.3", "Priority", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.74.1.4", "Aging Time", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.74.1.5", "Log State", SYN_INTEGER, ACC_READWRITE, &Conventions.EnabledDisabled},
    {nullptr},
};

// The voice VLAN's ID and state as the switch holds them when Set is pressed.
const MxSNMPVarDef GlobalGroup[] = {VlanIdObject, GlobalStateObject, {nullptr}};

const MxSNMPVarDef PortGroup[] = {
    {"1.3.6.1.4.1.64223.12.74.2.1", "Member Port list", SYN_BITLIST, ACC_READONLY},
    {"1.3.6.1.4.1.64223.12.74.2.2", "Dynamic Port list", SYN_BITLIST, ACC_READONLY},
    {nullptr},
};

constexpr int VlanId = 0;
constexpr int GlobalState = 1;
// The state combo lists the options in order: enabled, disabled.
constexpr int EnabledItem = 0;
constexpr const char* EnabledValue = "1";

constexpr int Margin = 8;
constexpr int ButtonWidth = 96;
constexpr int RowHeight = 26;
constexpr int LabelWidth = 100;
constexpr int FieldWidth = 110;

// The bit numbers of the port boxes: the whole stack when stacking, else
// the usable ports of the default model.
std::string PortBits(MainServices& main) {
    if (main.StackMode() == "enabled")
        return PortNumberList();
    const int ports = main.PortsPerUnit(main.DefaultModelName());
    std::string bits;
    for (int bit = 0; bit < ports; ++bit)
        bits += (bit ? "," : "") + std::to_string(bit);
    return bits;
}

} // namespace
} // namespace voice_vlan_global_form

TVoiceVLANGlobalForm::TVoiceVLANGlobalForm(TComponent* owner, MainServices& main) : TBasicForm(owner, 656, 307) {
    BuildControls(main);
    OnClose = BindMethod(this, &TVoiceVLANGlobalForm::FormClose);
    Bind(voice_vlan_global_form::PortBits(main));
    Readiness->Read();
}

TVoiceVLANGlobalForm::~TVoiceVLANGlobalForm() {
    Readiness.reset();
    ReleaseBindersAndPickers({Settings, Global, Ports}, {});
}

void TVoiceVLANGlobalForm::BuildControls(MainServices& main) {
    using namespace voice_vlan_global_form;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    const int right = ClientWidth() - Margin - ButtonWidth;
    const auto place = [this](TWinControl* control, const char* caption, int column, int row) {
        const int left = Margin + column * (LabelWidth + FieldWidth + 2 * Margin);
        const int top = Margin + row * RowHeight;
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(caption);
        label->SetBounds(left, top + 3, LabelWidth, 16);
        control->SetParent(this);
        control->SetBounds(left + LabelWidth, top, FieldWidth, 21);
    };
    tepVIDEdit = new TEdit(this);
    place(tepVIDEdit, "Voice VLAN ID", 0, 0);
    tempGlobalComboBox = new TComboBox(this);
    place(tempGlobalComboBox, "Global State", 0, 1);
    PriorityEdit = new TEdit(this);
    place(PriorityEdit, "Priority", 0, 2);
    agTimeEdit = new TEdit(this);
    place(agTimeEdit, "Aging Time", 1, 0);
    logComboBox = new TComboBox(this);
    place(logComboBox, "Log State", 1, 1);

    const int pagesTop = Margin + 3 * RowHeight + Margin;
    PageControl1 = new TPageControl(this);
    PageControl1->SetParent(this);
    PageControl1->SetBounds(Margin, pagesTop, right - 2 * Margin,
                            ClientHeight() - StatusBar1->Height() - Margin - pagesTop);
    MemberPorts = new TStackingPortUitForm(this);
    AddUnitTabPage("Member Ports", MemberPorts, PageControl1, main);
    DynamicPorts = new TStackingPortUitForm(this);
    AddUnitTabPage("Dynamic Ports", DynamicPorts, PageControl1, main);

    int top = Margin;
    ButtonColumn buttons(this, right, top, ButtonWidth, 25, 30);
    btnGet = buttons.Add("Refresh", BindMethod(this, &TVoiceVLANGlobalForm::btnGetClick));
    btnSet = buttons.Add("Set", BindMethod(this, &TVoiceVLANGlobalForm::btnSetClick));
    btnClose = buttons.Add("Close", BindMethod(this, &TVoiceVLANGlobalForm::btnCloseClick));
}

void TVoiceVLANGlobalForm::Bind(const std::string& portNumbers) {
    using namespace voice_vlan_global_form;

    Settings = new MxSNMPRequest2Edits(this);
    Settings->Request.VarList = MxSNMPVarList(SettingsGroup, SVT_SV, 0);
    // The shown VLAN ID is checked as typed: unchecked, a text that is no VLAN ID would be written.
    Settings->BindEdits(VlanId, "%i{n1x4094l4}", tepVIDEdit);
    Settings->BindComboBox(GlobalState, tempGlobalComboBox);
    Settings->BindEdits(2, "%i{n0x7l1}", PriorityEdit);
    Settings->BindEdits(3, "%i{n1x65535l5}", agTimeEdit);
    Settings->BindComboBox(4, logComboBox);
    Readiness = std::make_unique<PageReadiness>(Settings, StatusBar1);
    Readiness->OnReadDone = [this](const MxSNMPError& error) {
        if (error.Code == 0)
            SettingsRead();
    };

    Global = new MxSNMPRequest2Edits(this);
    Global->Request.VarList = MxSNMPVarList(GlobalGroup, SVT_SV, 0);
    Global->Asynchronous = 0;
    Global->SetStatusTarget(StatusBar1->Panels()->Items(0));

    Ports = new MxSNMPRequest2Edits(this);
    Ports->Request.VarList = MxSNMPVarList(PortGroup, SVT_SV, 0);
    Ports->Asynchronous = 0;
    Ports->SetStatusTarget(StatusBar1->Panels()->Items(0));
    const auto boxes = [](TStackingPortUitForm* picker) {
        return std::vector<TControl*>(picker->PortBoxes->begin(), picker->PortBoxes->end());
    };
    Ports->BindBitControls(0, portNumbers, boxes(MemberPorts));
    Ports->BindBitControls(1, portNumbers, boxes(DynamicPorts));
    MemberPorts->DisableAllPorts();
    DynamicPorts->DisableAllPorts();
}

void TVoiceVLANGlobalForm::SettingsRead() {
    MemberPorts->UncheckAllPorts();
    DynamicPorts->UncheckAllPorts();
    if (tempGlobalComboBox->ItemIndex() != voice_vlan_global_form::EnabledItem)
        return;
    try {
        // The settings' line stays: the ports' "Ok!" would hide a refused write before them.
        const std::string settingsLine = Ports->ShownStatus();
        Ports->Request.Active = 1;
        // The settings' "Ok!" must not stand for ports that were not read.
        if (Ports->GetValues()) {
            Ports->PutStatusLine(settingsLine);
        } else {
            Ports->Operation = 0;
            Ports->ShowStatus(PortsNotRead + Ports->Request.LastFailure);
        }
    } catch (const std::exception& error) {
        StatusBar1->Panels()->Items(0)->SetText(error.what());
    }
}

void TVoiceVLANGlobalForm::btnGetClick(TObject*) {
    if (Readiness->DataComplete())
        Readiness->Read();
}

void TVoiceVLANGlobalForm::btnSetClick(TObject*) {
    using namespace voice_vlan_global_form;

    if (Readiness->RefusedWhileOut())
        return;
    // "0" is no VLAN: a disabled switch may hold it, and it is not written.
    const bool vlanId = !tepVIDEdit->Text().empty() && !SameKeyValue(tepVIDEdit->Text(), "0");
    // A setting left as read is left out: it would undo another manager's change.
    const auto changed = [this](MxSNMPVarList& list) { Settings->LeaveOutUnchanged(list); };
    const WriteStage id{"Voice VLAN ID", {VlanId}, changed};
    const WriteStage state{"Global State", {GlobalState}, changed};
    const WriteStage settings{"Priority, Aging Time and Log State", {2, 3, 4}, changed};
    std::vector<WriteStage> stages;
    if (vlanId)
        stages.push_back(id);
    stages.push_back(state);
    stages.push_back(settings);
    // A value refused as typed asks the switch nothing.
    if (!Readiness->CheckValues(stages))
        return;
    // Another manager may have changed the voice VLAN since the last read:
    // the switch's state as the press finds it decides what may be written.
    if (!ReadShowingFailure(Global))
        return;
    const MxSNMPVarList& agent = Global->Request.VarList;
    const MxSNMPVarDef* held = agent.GetVar(GlobalState);
    const bool agentEnabled = held->Options->TextToValue(*held->Value) == EnabledValue;
    const bool enable = tempGlobalComboBox->ItemIndex() == EnabledItem;
    if (agentEnabled) {
        // A VLAN ID the user changed is refused by name with the state chosen
        // "disabled" as well: disabling is written alone, so that ID would be lost unseen.
        // Prevents refusing, and losing to the read after, the settings typed
        // beside an ID that another manager changed since the read.
        const bool idChanged = !SameKeyValue(tepVIDEdit->Text(), Settings->SwitchHolds(VlanId));
        if (idChanged && !SameKeyValue(tepVIDEdit->Text(), *agent.GetVar(VlanId)->Value)) {
            ShowMessage(IdLocked);
            Readiness->Read();
            return;
        }
        // Kept enabled, the settings alone; disabled, the state before them
        // (left out, a priority typed with it would be lost without a word).
        stages = enable ? std::vector<WriteStage>{settings} : std::vector<WriteStage>{state, settings};
    }
    // Nothing changed: the window shows what the switch holds now, another
    // manager's change included, rather than what it read before.
    if (!Readiness->AnyToWrite(stages)) {
        Readiness->RefuseAndRead(PageReadiness::NothingToSet);
        return;
    }
    // Disabled, the VLAN ID goes first: the agent enables only a voice VLAN that has one.
    Readiness->Write(std::move(stages), true, true);
}

void TVoiceVLANGlobalForm::btnCloseClick(TObject*) { Close(); }

void TVoiceVLANGlobalForm::FormClose(TObject*, TCloseAction&) {
    Readiness.reset();
    ReleaseBindersAndPickers({Settings, Global, Ports}, {MemberPorts, DynamicPorts});
    Settings = nullptr;
    Global = nullptr;
    Ports = nullptr;
    MemberPorts = nullptr;
    DynamicPorts = nullptr;
}
