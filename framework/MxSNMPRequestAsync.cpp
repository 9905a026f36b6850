#include <algorithm>
#include <exception>
#include <memory>

#include "framework/MxDeviceSettings.h"
#include "framework/MxException.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/address.h"
#include "netlyx/eventlist.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/uxsnmp.h"
#include "platform/Ticks.h"
#include "vcl/Forms.h"

namespace {

// How long the destructor's wait lets the protocol library wait for a
// socket between two rounds of window messages.
constexpr int WaitSliceMs = 10;

void SplitAgentAddress(SnmpTarget& target, MxSNMPError& error) {
    GenAddress address;
    if (!target.get_address(address))
        return;
    const std::string printable = address.get_printable();
    const std::size_t slash = printable.find('/');
    error.AgentAddress = printable.substr(0, slash);
    if (slash != std::string::npos)
        error.AgentPort = static_cast<uint16_t>(std::stoul("0" + printable.substr(slash + 1)));
}

} // namespace

void MxSNMPRequest::SendAsync(bool& ok, int operation, Pdu& pdu, SnmpTarget& target, MxSNMPRequestCompletion completion,
                              void* userData, bool processResponse) {
    auto context = std::make_unique<MxAsyncContext>();
    context->Handler = &MxSNMPRequest::OnAsyncResponse;
    context->Request = this;
    context->ProcessResponse = processResponse;
    context->Completion = completion;
    context->UserData = userData;
    if (operation == PDU_SET) {
        context->Write = true;
        context->Written = Written;
    }
    int status = SNMP_STATUS_FAILED;
    if (GlobalSession) {
        switch (operation) {
        case PDU_GET:
            status = GlobalSession->get(pdu, target, SnmpCallbackTrampoline, context.get());
            break;
        case PDU_GETNEXT:
            status = GlobalSession->get_next(pdu, target, SnmpCallbackTrampoline, context.get());
            break;
        default:
            status = GlobalSession->set(pdu, target, SnmpCallbackTrampoline, context.get());
            break;
        }
    }
    if (status != SNMP_STATUS_SUCCESS) {
        ok = false;
        ReportStatus(status);
        return;
    }
    context->RequestId = pdu.get_request_id();
    Queued.push_back(context.release());
    ++Outstanding;
    DeviceSettings.EventProcessor.RequestSent();
}

void MxSNMPRequest::Forget(MxAsyncContext* context) {
    const auto it = std::find(Queued.begin(), Queued.end(), context);
    if (it == Queued.end())
        return;
    Queued.erase(it);
    --Outstanding;
}

void MxSNMPRequest::OnAsyncResponse(const MxAsyncContext& context, int reason, Pdu& pdu, SnmpTarget& target) {
    MxSNMPRequest& request = *context.Request;
    if (reason == SNMP_STATUS_SESSION_DESTROYED)
        return;
    MxSNMPError error;
    const int status = reason == SNMP_STATUS_RESPONSE ? pdu.get_error_status() : reason;
    MapSnmpStatus(status, error.Code, error.Message);
    error.ErrorIndex = pdu.get_error_index();
    SplitAgentAddress(target, error);
    error.Finished = 1;
    try {
        if (!context.Write && context.ProcessResponse) {
            const bool walkEnd = error.Code == -102 && request.VarList.IsTable();
            if (error.Code == 0 || walkEnd)
                error.Finished = request.ProcessResponse(error.Code, error.Message, pdu) != Reply::TableRow;
        } else if (error.Code == 0 && context.ProcessResponse) {
            request.StoreWrittenValues(context.Written, pdu);
        }
    } catch (const MxException& e) {
        // A value that cannot be stored ends the read like any failure, so
        // that the completion still comes.
        error.Code = e.HelpContext;
        error.Message = e.Message();
        error.Finished = 1;
    }
    if (context.Completion)
        context.Completion(context.UserData, &error, &request.VarList);
}

void SnmpCallbackTrampoline(int reason, Snmp*, Pdu& pdu, SnmpTarget& target, void* callbackData) {
    std::unique_ptr<MxAsyncContext> context(static_cast<MxAsyncContext*>(callbackData));
    if (!context->Request)
        return; // its request was destroyed meanwhile
    // Counted off before the completion runs, so that a completion may
    // destroy its own request.
    context->Request->Forget(context.get());
    try {
        context->Handler(*context, reason, pdu, target);
    } catch (const std::exception& e) {
        // Nothing may unwind through the protocol library's event pass.
        Application->ShowException(e);
    }
}

void MxSNMPRequest::Close() {
    Active = 0;
    const uint32_t start = GetTickCount();
    while (Outstanding > 0 && GetTickCount() - start < WaitLimitMs) {
        Application->ProcessMessages();
        if (Outstanding > 0 && GlobalSession)
            SNMPProcessEvents(WaitSliceMs);
    }
    // Whatever is still queued now can never reach this request.
    for (MxAsyncContext* context : Queued) {
        if (GlobalSession && GlobalSession->cancel(context->RequestId) == SNMP_STATUS_SUCCESS)
            delete context;
        else
            context->Request = nullptr; // the trampoline frees it when it comes
    }
    Queued.clear();
    Outstanding = 0;
}
