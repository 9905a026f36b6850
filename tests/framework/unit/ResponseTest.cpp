// Replies handed to a request's completion handler as the event processor
// would: a reply that cannot be matched to the list, and the reply of a
// write with its read-back.
#include <gtest/gtest.h>

#include <string>

#include "TestTables.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/address.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"

namespace {

using namespace fwtest;

struct Outcome {
    int Count = 0;
    MxSNMPError Error;
    static void Done(void* self, MxSNMPError* error, MxSNMPVarList*) {
        auto* outcome = static_cast<Outcome*>(self);
        ++outcome->Count;
        outcome->Error = *error;
    }
};

Vb Binding(const char* oid, const SnmpSyntax& value) {
    Vb vb{Oid(oid)};
    vb.set_value(value);
    return vb;
}

// Hands the reply to the request's handler; returns what the completion got.
Outcome Reply(MxSNMPRequest& request, MxAsyncContext context, std::initializer_list<Vb> bindings) {
    Outcome outcome;
    context.Request = &request;
    context.Completion = &Outcome::Done;
    context.UserData = &outcome;
    Pdu pdu;
    for (Vb vb : bindings)
        pdu += vb;
    CTarget target(UdpAddress("127.0.0.1/161"));
    MxSNMPRequest::OnAsyncResponse(context, SNMP_STATUS_RESPONSE, pdu, target);
    return outcome;
}

TEST(ResponseTest, AReplyWithAnotherBindingCountEndsTheReadWithTheInvalidPduError) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    *request.VarList.GetVar(1)->Value = "kept";
    MxAsyncContext read;
    read.ProcessResponse = 1;
    const Outcome outcome = Reply(request, read, {Binding("1.3.6.1.4.1.99.1.1.2.1", OctetStr("one"))});
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(SNMP_STATUS_INVALID_PDU, code, message);
    ASSERT_EQ(outcome.Count, 1);
    EXPECT_EQ(outcome.Error.Code, code);
    EXPECT_EQ(outcome.Error.Message, message);
    EXPECT_EQ(outcome.Error.Finished, 1);
    EXPECT_EQ(*request.VarList.GetVar(1)->Value, "kept");
}

TEST(ResponseTest, ASetReplyReachesTheWrittenColumnsByOid) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    *request.VarList.GetVar(1)->Value = "name";
    *request.VarList.GetVar(2)->Value = "10";
    MxAsyncContext write;
    write.Write = true;
    write.ProcessResponse = 1;
    write.Written = {{2, "1.3.6.1.4.1.99.1.1.3.5"}};
    const Outcome outcome = Reply(request, write,
                                  {Binding("1.3.6.1.4.1.99.1.1.3.5", SnmpInt32(77L)),
                                   Binding("1.3.6.1.4.1.99.1.1.2.5", OctetStr("not written"))});
    ASSERT_EQ(outcome.Count, 1);
    EXPECT_EQ(outcome.Error.Code, 0);
    EXPECT_EQ(*request.VarList.GetVar(1)->Value, "name");
    EXPECT_EQ(*request.VarList.GetVar(2)->Value, "77");
}

} // namespace
