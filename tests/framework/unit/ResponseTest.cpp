// Replies handed to a request's completion handler as the event processor
// would: a reply that cannot be matched to the list, and the reply of a
// write with its read-back.
#include <gtest/gtest.h>

#include <string>

#include "Completions.h"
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

Vb Binding(const char* oid, const SnmpSyntax& value) {
    Vb vb{Oid(oid)};
    vb.set_value(value);
    return vb;
}

// Hands the reply to the request's handler; returns what the completion got.
Completions Reply(MxSNMPRequest& request, MxAsyncContext context, std::initializer_list<Vb> bindings) {
    Completions completions;
    context.Request = &request;
    context.Completion = &Completions::Done;
    context.UserData = &completions;
    Pdu pdu;
    for (Vb vb : bindings)
        pdu += vb;
    CTarget target(UdpAddress("127.0.0.1/161"));
    MxSNMPRequest::OnAsyncResponse(context, SNMP_STATUS_RESPONSE, pdu, target);
    return completions;
}

TEST(ResponseTest, AReplyWithAnotherBindingCountEndsTheReadWithTheInvalidPduError) {
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    *request.VarList.GetVar(1)->Value = "kept";
    MxAsyncContext read;
    read.ProcessResponse = 1;
    const Completions outcome = Reply(request, read, {Binding("1.3.6.1.4.1.99.1.1.2.1", OctetStr("one"))});
    int32_t code = 0;
    std::string message;
    MapSnmpStatus(SNMP_STATUS_INVALID_PDU, code, message);
    ASSERT_EQ(outcome.Count, 1);
    EXPECT_EQ(outcome.Last.Code, code);
    EXPECT_EQ(outcome.Last.Message, message);
    EXPECT_EQ(outcome.Last.Finished, 1);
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
    const Completions outcome = Reply(request, write,
                                  {Binding("1.3.6.1.4.1.99.1.1.3.5", SnmpInt32(77L)),
                                   Binding("1.3.6.1.4.1.99.1.1.2.5", OctetStr("not written"))});
    ASSERT_EQ(outcome.Count, 1);
    EXPECT_EQ(outcome.Last.Code, 0);
    EXPECT_EQ(*request.VarList.GetVar(1)->Value, "name");
    EXPECT_EQ(*request.VarList.GetVar(2)->Value, "77");
}

} // namespace
