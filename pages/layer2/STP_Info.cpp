#include "pages/layer2/STP_Info.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "catalogue/Catalogue.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxText.h"
#include "gui/MainServices.h"
#include "gui/PageHelpers.h"
#include "gui/PageReadiness.h"
#include "gui/ScopeExit.h"
#include "gui/UnansweredWrite.h"
#include "gui/WindowParts.h"
#include "gui/WriteProgress.h"

TSTP_Info* STP_Info = nullptr;

namespace stp_info {
namespace {

using catalogue::OptionListOf;
const catalogue::ConventionLists& Conventions = catalogue::Enums().Conventions;

const MxSNMPVarDef TimerColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.1.3", "Max Age", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.1.5", "Forward Delay", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.1.6", "Max Hops", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.1.7", "TX Hold Count", SYN_INTEGER, ACC_READWRITE},
    {"1.3.6.1.4.1.64223.12.15.1.8", "Forward BPDU", SYN_INTEGER, ACC_READWRITE, &Conventions.DisabledEnabled},
    {"1.3.6.1.4.1.64223.12.15.1.11", "NNI BPDU Address", SYN_INTEGER, ACC_READWRITE,
     OptionListOf("1.3.6.1.4.1.64223.12.15.1.11")},
    {nullptr},
};

const MxSNMPVarDef VersionColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.1.2", "Version", SYN_INTEGER, ACC_READWRITE, OptionListOf("1.3.6.1.4.1.64223.12.15.1.2")},
    {nullptr},
};

const MxSNMPVarDef HelloColumns[] = {
    {"1.3.6.1.4.1.64223.12.15.1.4", "swMSTPStpHelloTime", SYN_INTEGER, ACC_READWRITE},
    {nullptr},
};

const MxSNMPVarDef StateColumns[] = {
    {"1.3.6.1.4.1.64223.11.118.3.2.1.2.1", "Spanning Tree Algorithm", SYN_INTEGER, ACC_READWRITE,
     &Conventions.DisabledEnabled},
    {nullptr},
};

constexpr int Margin = 8;
constexpr int RowHeight = 26;
constexpr int LabelWidth = 190;
constexpr int FieldWidth = 110;
constexpr int ButtonWidth = 96;
// The hello time a version other than MSTP starts from when the switch
// reports none.
constexpr const char* DefaultHelloTime = "200";

bool AnyWritten(const MxSNMPVarList& list) {
    for (int i = 0; i < list.GetCount(); ++i)
        if (list.IsWritten(i))
            return true;
    return false;
}

} // namespace
} // namespace stp_info

TSTP_Info::TSTP_Info(TComponent* owner, MainServices& main) : TBasicForm(owner, 444, 330), Main(main) {
    SetName("STP_Info");
    SetCaption("STP Information Settings");
    SetBorderStyle(bsDialog);
    try {
        Main.ReadStpVersion();
    } catch (const std::exception& error) {
        Main.ShowMainStatus(error.what());
    }
    BuildControls();
    OnClose = BindMethod(this, &TSTP_Info::FormClose);
    try {
        Bind();
        ApplyVersionRule();
    } catch (const std::exception& error) {
        Timers->ShowStatus(error.what());
    }
}

TSTP_Info::~TSTP_Info() { ReleaseBindersAndPickers(Binders(), {}); }

std::vector<MxSNMPRequest2Controls*> TSTP_Info::Binders() const { return {Timers, Version, Hello, State, HelloCopy}; }

void TSTP_Info::BuildControls() {
    using namespace stp_info;

    StatusBar1 = new TStatusBar(this);
    StatusBar1->SetParent(this);
    StatusBar1->Panels()->Add()->SetWidth(ClientWidth());
    int top = Margin;
    const auto row = [&](TWinControl* control, const char* caption) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(caption);
        label->SetBounds(Margin, top + 4, LabelWidth, 16);
        control->SetParent(this);
        control->SetBounds(Margin + LabelWidth, top, FieldWidth, 21);
        top += RowHeight;
        return label;
    };
    Combo_STPVersion = new TComboBox(this);
    Combo_STPVersion->OnChange = BindMethod(this, &TSTP_Info::Combo_STPVersionChange);
    row(Combo_STPVersion, "STP Version");
    ET_AgingTime = new TEdit(this);
    row(ET_AgingTime, "Max. Age (600-4000) 10ms");
    ET_HelloTime = new TEdit(this);
    row(ET_HelloTime, "Hello Time (100-200)  10ms");
    ET_ForwardDelay = new TEdit(this);
    row(ET_ForwardDelay, "Forward Delay (400-3000) 10ms");
    ET_Priority = new TEdit(this);
    row(ET_Priority, "Max. Hops (6-40)");
    ED_TxHoldCount = new TEdit(this);
    row(ED_TxHoldCount, "TX Hold Count (1-10)");
    Combo_BPDU = new TComboBox(this);
    row(Combo_BPDU, "Forwarding BPDU");
    cbbNNiBPDU = new TComboBox(this);
    lblNNiBPUDU = row(cbbNNiBPDU, "NNI BPDU Address");
    for (const char* note : {"Notes : 2*(Forward Delay - 100) >= Max Age", "Max Age>= 2*(Hello Time + 100)"}) {
        auto* label = new TLabel(this);
        label->SetParent(this);
        label->SetCaption(note);
        label->Font()->SetColor(clRed);
        label->SetBounds(Margin, top, LabelWidth + FieldWidth, 16);
        top += 18;
    }
    // Hidden holders of what the switch last reported.
    lbMSTPState = new TLabel(this);
    hellotimevalue = new TLabel(this);
    for (TLabel* holder : {lbMSTPState, hellotimevalue}) {
        holder->SetParent(this);
        holder->SetVisible(false);
    }

    int buttonTop = Margin;
    ButtonColumn buttons(this, ClientWidth() - Margin - ButtonWidth, buttonTop, ButtonWidth, 25, 31);
    BT_Get = buttons.Add("Refresh", BindMethod(this, &TSTP_Info::BT_GetClick));
    BT_Set = buttons.Add("Set", BindMethod(this, &TSTP_Info::BT_SetClick));
    Button1 = buttons.Add("Close", BindMethod(this, &TSTP_Info::Button1Click));
}

void TSTP_Info::Bind() {
    using namespace stp_info;

    const auto binder = [this](const MxSNMPVarDef* columns) {
        auto* made = new MxSNMPRequest2Edits(this);
        made->Asynchronous = 0;
        made->Request.VarList = MxSNMPVarList(columns, SVT_SV, 0);
        made->SetStatusTarget(StatusBar1->Panels()->Items(0));
        return made;
    };
    Timers = binder(TimerColumns);
    Timers->Request.Timeout = 300;
    Timers->BindEdits(0, "%i{n600x4000l4a}", ET_AgingTime);
    Timers->BindEdits(1, "%i{n400x3000l4a}", ET_ForwardDelay);
    Timers->BindEdits(2, "%i{n6x40l2a}", ET_Priority);
    Timers->BindEdits(3, "%i{n1x10l2a}", ED_TxHoldCount);
    Timers->BindComboBox(4, Combo_BPDU);
    Timers->BindComboBox(5, cbbNNiBPDU);
    Version = binder(VersionColumns);
    Version->BindComboBox(0, Combo_STPVersion);
    Hello = binder(HelloColumns);
    Hello->BindEdits(0, "%i{n100x200l3a}", ET_HelloTime);
    State = binder(StateColumns);
    State->BindControl(0, lbMSTPState);
    HelloCopy = binder(HelloColumns);
    HelloCopy->BindControl(0, hellotimevalue);
    Read({Timers, Version, Hello, State, HelloCopy});
}

void TSTP_Info::Read(std::initializer_list<MxSNMPRequest2Edits*> binders) {
    // Later reads overwrite the status line: the first failure is shown last.
    MxSNMPRequest2Edits* failed = nullptr;
    for (MxSNMPRequest2Edits* binder : binders)
        if (!ReadShowingFailure(binder) && !failed)
            failed = binder;
    if (failed)
        failed->ShowStatus(failed->Request.LastFailure);
}

void TSTP_Info::ApplyVersionRule() {
    if (Combo_STPVersion->Text() == "mstp")
        DisableCtrl(ET_HelloTime);
    else
        EnableCtrl(ET_HelloTime);
}

void TSTP_Info::Status(const std::string& text) { StatusBar1->Panels()->Items(0)->SetText(text); }

void TSTP_Info::BT_GetClick(TObject*) {
    try {
        Read({State, Timers, Hello, Version});
        ApplyVersionRule();
    } catch (const std::exception& error) {
        Timers->ShowStatus(error.what());
    }
}

bool TSTP_Info::InputValid() {
    // An empty transmit hold count is refused here too: the timers' SET
    // would refuse it only after the hello time had been written. A version
    // the window could not read or show is no emptied field: it is left as
    // the switch holds it and the writes go as for a version other than MSTP.
    if (ET_Priority->Text().empty() || ET_AgingTime->Text().empty() || ET_ForwardDelay->Text().empty() ||
        ED_TxHoldCount->Text().empty()) {
        Status(EmptyFields);
        return false;
    }
    // The edits take digits alone: a text that is no number is a value the
    // switch does not hold, which no rule of the window can weigh (the switch
    // checks its own), never a refusal of the settings the user changed.
    const std::optional<int32_t> maxAge = ParseInt32(ET_AgingTime->Text());
    const std::optional<int32_t> forwardDelay = ParseInt32(ET_ForwardDelay->Text());
    if (maxAge && forwardDelay && *maxAge > 2 * int64_t{*forwardDelay} - 200) {
        Status(DataError);
        return false;
    }
    const std::optional<int32_t> hops = ParseInt32(ET_Priority->Text());
    if (hops && *hops > 65535) {
        Status(HopsWrong);
        return false;
    }
    if (Combo_STPVersion->Text() == "mstp")
        return true;
    if (ET_HelloTime->Text().empty()) {
        Status(EmptyFields);
        return false;
    }
    const std::optional<int32_t> hello = ParseInt32(ET_HelloTime->Text());
    if (maxAge && hello && *maxAge < 2 * int64_t{*hello} + 200) {
        Status(DataError);
        return false;
    }
    return true;
}

TSTP_Info::WriteOutcome TSTP_Info::WriteStages() {
    std::vector<std::pair<const char*, MxSNMPRequest2Edits*>> stages;
    if (Combo_STPVersion->Text() != "mstp")
        stages.emplace_back("Hello Time", Hello);
    stages.emplace_back("Bridge parameters", Timers);
    stages.emplace_back("STP Version", Version);
    bool sent = false;
    bool versionSent = false;
    std::string said;
    for (const auto& [name, binder] : stages) {
        MxSNMPVarList& list = binder->Request.VarList;
        std::vector<int32_t> access;
        for (int i = 0; i < list.GetCount(); ++i)
            access.push_back(list.GetVar(i)->Access);
        const ScopeExit restore([&] {
            for (int i = 0; i < list.GetCount(); ++i)
                list.GetVar(i)->Access = access[static_cast<std::size_t>(i)];
        });
        binder->Request.Active = 1;
        binder->PrepareSet();
        // A setting left as read is left out: it would undo another manager's change.
        binder->LeaveOutUnchanged(list);
        if (!stp_info::AnyWritten(list))
            continue;
        sent = true;
        const bool written = binder->SetValues(true, false);
        // A SET whose reply was lost may have been taken: it is no refusal.
        const MxSNMPError& failure = binder->LastWrite;
        if (binder == Version)
            versionSent = written || ReplyLost(failure);
        if (written)
            continue;
        // The settings after a failed one do not depend on it: they go on.
        said = ReplyLost(failure) ? UnansweredWrite(name, failure.Message, true)
                                  : std::string(name) + NotWritten + failure.Message;
    }
    return {sent ? said : PageReadiness::NothingToSet, versionSent};
}

void TSTP_Info::BT_SetClick(TObject*) {
    try {
        if (!InputValid())
            return;
        const WriteOutcome outcome = WriteStages();
        const std::string& said = outcome.Said;
        if (Combo_STPVersion->Text() != "mstp") {
            HelloCopy->Request.Active = 1;
            Read({HelloCopy});
        }
        // A version change takes the switch a while once spanning tree runs.
        // A version the switch refused is no change under way: progress
        // would say that it is.
        if (Main.ReadStpVersion() != Combo_STPVersion->Text() && lbMSTPState->Caption() == "enabled" &&
            outcome.VersionSent) {
            WriteProgress progress(this, ProgressCaption, ProgressPrompt);
            progress.Show();
        }
        BT_GetClick(nullptr);
        // The read's own line would hide what became of the write.
        if (!said.empty())
            Status(said);
    } catch (const std::exception& error) {
        Timers->ShowStatus(error.what());
    }
}

void TSTP_Info::Combo_STPVersionChange(TObject*) {
    try {
        // The copy is read with the edit: one kept from before another
        // manager's change would show, and Set write, a hello time nobody typed.
        Hello->Request.Active = 1;
        HelloCopy->Request.Active = 1;
        Read({Hello, HelloCopy});
    } catch (const std::exception& error) {
        Timers->ShowStatus(error.what());
    }
    if (Combo_STPVersion->Text() == "mstp") {
        DisableCtrl(ET_HelloTime);
        return;
    }
    EnableCtrl(ET_HelloTime);
    ET_HelloTime->SetText(hellotimevalue->Caption() == "0" ? stp_info::DefaultHelloTime : hellotimevalue->Caption());
}

void TSTP_Info::Button1Click(TObject*) { Close(); }

void TSTP_Info::FormClose(TObject*, TCloseAction&) {
    ReleaseBindersAndPickers(Binders(), {});
    Timers = Version = Hello = State = HelloCopy = nullptr;
}
