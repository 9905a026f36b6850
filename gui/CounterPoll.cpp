#include "gui/CounterPoll.h"

#include <exception>

#include "framework/MxSNMPRequest2Edits.h"
#include "framework/MxSNMPVarList.h"
#include "framework/MxText.h"
#include "gui/PollClock.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

// The markers the binder leaves where an object had no value in the reply.
bool GivenBySwitch(const std::string& text) { return text != NullValueText && text != NotDone; }

} // namespace

CounterPoll::CounterPoll(TForm* owner, const MxSNMPVarDef* columns, TStatusBar* status) : Columns(columns) {
    Binder = new MxSNMPRequest2Edits(owner);
    // Read at once, for the watched row only.
    Binder->Asynchronous = 0;
    Binder->SetStatusControl(status);
    Timer = new TTimer(owner);
    Timer->SetEnabled(false);
    Timer->OnTimer = [this](TObject*) { Poll(); };
}

CounterPoll::~CounterPoll() {
    if (Timer)
        Timer->SetEnabled(false);
}

void CounterPoll::Watch(const std::string& instance) {
    Instance = instance;
    Binder->Request.VarList = MxSNMPVarList(Columns, MVT_SV, 0);
    if (!instance.empty())
        Binder->Request.VarList.AppendInstance(instance);
}

void CounterPoll::KeepFailureShown(bool keep) { KeptFailure = keep ? Binder->ShownStatus() : std::string(); }

void CounterPoll::SetInterval(unsigned milliseconds) {
    Timer->SetEnabled(false);
    if (milliseconds == 0)
        return;
    Timer->SetInterval(milliseconds);
    Timer->SetEnabled(true);
}

unsigned CounterPoll::Interval() const { return Timer->Interval(); }

bool CounterPoll::Ticking() const { return Timer->Enabled(); }

std::vector<std::string> CounterPoll::Read() {
    std::vector<std::string> values;
    if (Instance.empty())
        return values;
    bool read = false;
    LastReadAt = PollClockMs();
    try {
        Binder->Request.Active = 1;
        read = Binder->GetValues();
    } catch (const std::exception& e) {
        Binder->ShowStatus(e.what());
    }
    if (read && !KeptFailure.empty())
        Binder->PutStatusLine(KeptFailure);
    const MxSNMPVarList& list = Binder->Request.VarList;
    for (int i = 0; read && i < list.GetCount(); ++i) {
        const std::string& text = *list.GetVar(i)->Value;
        values.push_back(GivenBySwitch(text) ? text : std::string());
    }
    return values;
}

void CounterPoll::Poll() {
    if (Binder->Busy)
        return;
    const std::vector<std::string> values = Read();
    if (values.empty()) {
        if (OnEmpty)
            OnEmpty();
    } else if (OnPolled) {
        OnPolled(values);
    }
}
