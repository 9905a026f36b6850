#include "gui/PageHelpers.h"

#include <chrono>
#include <exception>
#include <thread>

#include "framework/MxSNMPRequest2Edits.h"
#include "gui/ScopeExit.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

bool WaitWhileBusy(const MxSNMPRequest2Controls* binder, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (binder->Busy && std::chrono::steady_clock::now() < deadline) {
        Application->ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return !binder->Busy;
}

bool StopWalkAndWait(MxSNMPRequest2Controls* binder, int timeoutMs) {
    if (!binder->Busy)
        return true;
    binder->Request.Active = 0;
    return WaitWhileBusy(binder, timeoutMs);
}

void ReleaseBindersAndPickers(const std::vector<MxSNMPRequest2Controls*>& binders,
                              const std::vector<TComponent*>& pickers) {
    for (MxSNMPRequest2Controls* binder : binders)
        if (binder) {
            binder->Request.Active = 0;
            WaitWhileBusy(binder, WalkStopWaitMs);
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
    if (!StopWalkAndWait(binder)) {
        binder->ShowStatus(StillReadingText);
        return;
    }
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOK | mbCancel) != mrOk)
        return;
    if (!WriteRowStatus(binder, statusIndex, value, false))
        return;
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
