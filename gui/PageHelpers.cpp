#include "gui/PageHelpers.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ScopeExit.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

namespace page_helpers {
namespace {

// Beyond the request's own time-out: the event timer's period and the
// completion that the reply runs.
constexpr int CompletionMarginMs = 1000;
// How long a closing window waits for each of its binders before it frees
// them (each request waits once more as it is freed).
constexpr int CloseWaitMs = 1000;

} // namespace
} // namespace page_helpers

int ReplyWaitMs(const MxSNMPRequest2Controls* binder) {
    const MxSNMPRequest& request = binder->Request;
    const int tries = std::max(request.Retries, 0) + 1;
    return std::max(request.Timeout, 0) * 10 * tries + page_helpers::CompletionMarginMs;
}

bool WaitWhile(const std::function<bool()>& pending, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (pending() && std::chrono::steady_clock::now() < deadline) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !pending();
}

bool WaitWhileBusy(const MxSNMPRequest2Controls* binder, int timeoutMs) {
    return WaitWhile([binder] { return binder->Busy != 0; }, timeoutMs);
}

bool StopWalkAndWait(MxSNMPRequest2Controls* binder, bool* stopped) {
    if (stopped)
        *stopped = binder->Busy != 0;
    if (!binder->Busy)
        return true;
    binder->Request.Active = 0;
    return WaitWhileBusy(binder, ReplyWaitMs(binder));
}

void ReleaseBindersAndPickers(const std::vector<MxSNMPRequest2Controls*>& binders,
                              const std::vector<TComponent*>& pickers) {
    for (MxSNMPRequest2Controls* binder : binders)
        if (binder) {
            binder->Request.Active = 0;
            WaitWhileBusy(binder, page_helpers::CloseWaitMs);
        }
    for (MxSNMPRequest2Controls* binder : binders)
        delete binder;
    for (TComponent* picker : pickers)
        delete picker;
}

namespace {

bool HasSelectedRow(const MxSNMPRequest2Edits* binder) { return binder->ListView && binder->ListView->Selected(); }

} // namespace

bool WriteRowStatus(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value, bool prepare) {
    MxSNMPVarList& list = binder->Request.VarList;
    if (!HasSelectedRow(binder) || statusIndex < 0 || statusIndex >= list.GetCount())
        return false;
    const uint8_t asynchronous = binder->Asynchronous;
    binder->Asynchronous = 0;
    binder->Request.Active = 1;
    const ScopeExit restore([&] {
        for (int i = list.KeyCount; i < list.GetCount(); ++i)
            if (i != statusIndex)
                list.GetVar(i)->Access &= ~ACC_INVALID;
        binder->Asynchronous = asynchronous;
    });
    try {
        // The row is read before the marks: marked columns change places
        // in the list view's column order.
        if (prepare)
            binder->PrepareSet();
        else
            binder->ReadSelectedRow();
        for (int i = list.KeyCount; i < list.GetCount(); ++i)
            if (i != statusIndex)
                list.GetVar(i)->Access |= ACC_INVALID;
        *list.GetVar(statusIndex)->Value = value;
        binder->SetValues(false, false, "", nullptr);
    } catch (const std::exception& e) {
        binder->ShowStatus(e.what());
    }
    return true;
}

void DeleteTableRow(MxSNMPRequest2Edits* binder, int statusIndex, const std::string& value) {
    if (!HasSelectedRow(binder))
        return;
    bool stopped = false;
    if (!StopWalkAndWait(binder, &stopped)) {
        ShowMessage(StillReadingText);
        return;
    }
    // A walk stopped for the delete is read again whatever the answer: the
    // list is never left half read.
    const bool deletes = MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) == mrOk;
    if (deletes)
        WriteRowStatus(binder, statusIndex, value, false);
    else if (!stopped)
        return;
    binder->Request.Active = 1;
    try {
        binder->GetValues();
    } catch (const std::exception& e) {
        binder->ShowStatus(e.what());
    }
}

bool ReadShowingFailure(MxSNMPRequest2Controls* binder) {
    binder->Request.Active = 1;
    if (binder->GetValues())
        return true;
    binder->Operation = 0;
    binder->ShowStatus(binder->Request.LastFailure);
    return false;
}
