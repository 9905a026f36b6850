#include "framework/MxEventProcessor.h"

#include <algorithm>
#include <vector>

#include "framework/MxDeviceSettings.h"
#include "netlyx/eventlist.h"
#include "netlyx/uxsnmp.h"
#include "vcl/ExtCtrls.h"
#include "vcl/SocketNotifier.h"

namespace {

// Whether the event list has a socket to watch (`watched`, those it has) or
// a deadline to keep: an outstanding request, a listener, a user timer.
bool SomethingWaits(const std::vector<int>& watched) {
    if (!watched.empty())
        return true;
    msec deadline;
    snmpEventList().GetNextTimeout(deadline);
    return !deadline.IsInfinite();
}

} // namespace

_SnmpEventProcessor::_SnmpEventProcessor() = default;

_SnmpEventProcessor::~_SnmpEventProcessor() { Stop(); }

void _SnmpEventProcessor::Start() {
    if (!OwnedTimer) {
        OwnedTimer = std::make_unique<TTimer>(nullptr);
        Timer = OwnedTimer.get();
        Timer->SetEnabled(false);
        Timer->SetInterval(IntervalMs);
        Timer->OnTimer = [this](TObject* sender) { OnTimer(sender); };
    }
    if (UseNotifier && !Notifier && GlobalSession && GlobalSession->get_socket() >= 0)
        Notifier = std::make_unique<TSocketNotifier>(GlobalSession->get_socket(), [this] { RunPass(true); });
    Started = true;
    if (!InPass)
        Arm(true);
}

void _SnmpEventProcessor::Stop() {
    Started = false;
    Arm(false);
}

void _SnmpEventProcessor::SetUseSocketNotifier(bool use) {
    UseNotifier = use;
    if (!use)
        Notifier.reset();
    else if (Started)
        Start();
}

void _SnmpEventProcessor::OnTimer(TObject*) { RunPass(false); }

void _SnmpEventProcessor::Arm(bool enabled) {
    // The tick rests while nothing waits in the event list (no request is
    // outstanding): an idle module then has no reason to wake up.
    if (!enabled || !GlobalSession) {
        if (Timer)
            Timer->SetEnabled(enabled);
        Listen(false);
        return;
    }
    const std::vector<int> watched = SNMPEventDescriptors();
    if (Timer)
        Timer->SetEnabled(SomethingWaits(watched));
    Listen(std::find(watched.begin(), watched.end(), GlobalSession->get_socket()) != watched.end());
}

void _SnmpEventProcessor::Listen(bool listen) {
    if (Notifier)
        Notifier->SetEnabled(listen);
}

void _SnmpEventProcessor::RequestSent() {
    if (!Started || InPass)
        return;
    if (Timer)
        Timer->SetEnabled(true);
    Listen(true);
}

bool _SnmpEventProcessor::Listening() const { return Notifier && Notifier->Enabled(); }

// The timer and the notifier stay as they are through a pass: a reply
// taken in and the next request of a walk sent leave them both as they
// were, and turning them off and on again would cost the event loop a
// wake-up of its own per reply. Only a message loop that a completion runs
// can bring them back during the pass; they fall silent then, and the pass
// holds every other back until it ends.
void _SnmpEventProcessor::RunPass(bool readable) {
    if (InPass) {
        Arm(false);
        return;
    }
    InPass = true;
    struct Rearm {
        _SnmpEventProcessor& self;
        ~Rearm() {
            self.InPass = false;
            if (self.Started)
                self.Arm(true);
        }
    } rearm{*this};
    if (!GlobalSession)
        return;
    // The notifier found the socket readable: the pass reads it at once.
    if (readable)
        SNMPProcessReadable(GlobalSession->get_socket());
    else
        SNMPProcessPendingEvents();
}
