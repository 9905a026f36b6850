#include "framework/MxEventProcessor.h"

#include <algorithm>
#include <vector>

#include "framework/MxDeviceSettings.h"
#include "netlyx/eventlist.h"
#include "netlyx/uxsnmp.h"
#include "vcl/ExtCtrls.h"
#include "vcl/SocketNotifier.h"

namespace {

// Whether the event list has a socket to watch or a deadline to keep: an
// outstanding request, a listener, a user timer.
bool SomethingWaits() {
    if (!SNMPEventDescriptors().empty())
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
        Notifier = std::make_unique<TSocketNotifier>(GlobalSession->get_socket(), [this] { RunPass(); });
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

void _SnmpEventProcessor::OnTimer(TObject*) { RunPass(); }

void _SnmpEventProcessor::Arm(bool enabled) {
    // The tick rests while nothing waits in the event list (no request is
    // outstanding): an idle module then has no reason to wake up.
    if (Timer)
        Timer->SetEnabled(enabled && (!GlobalSession || SomethingWaits()));
    if (!enabled || !GlobalSession) {
        Listen(false);
        return;
    }
    const std::vector<int> watched = SNMPEventDescriptors();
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

void _SnmpEventProcessor::RunPass() {
    if (InPass)
        return;
    InPass = true;
    Arm(false);
    struct Rearm {
        _SnmpEventProcessor& self;
        ~Rearm() {
            self.InPass = false;
            if (self.Started)
                self.Arm(true);
        }
    } rearm{*this};
    if (GlobalSession)
        SNMPProcessPendingEvents();
}
