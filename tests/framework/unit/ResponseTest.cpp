// Replies handed to a request's completion handler as the event processor
// would: a reply that cannot be matched to the list, the replies of a table
// walk, and the reply of a write with its read-back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Completions.h"
#include "TestTables.h"
#include "framework/MxSNMPRequest.h"
#include "netlyx/address.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"
#include "netlyx/pdu.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/target.h"
#include "netlyx/timetick.h"

namespace response_test {

namespace {

using namespace fwtest;

Vb Binding(const char* oid, const SnmpSyntax& value) {
    Vb vb{Oid(oid)};
    vb.set_value(value);
    return vb;
}

// Hands the reply to the request's handler; returns what the completion got.
Completions Reply(MxSNMPRequest& request, MxAsyncContext context, std::initializer_list<Vb> bindings,
                  int errorStatus = 0) {
    Completions completions;
    context.Request = &request;
    context.Completion = &Completions::Done;
    context.UserData = &completions;
    Pdu pdu;
    for (Vb vb : bindings)
        pdu += vb;
    set_error_status(&pdu, errorStatus);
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

// One reply of a walk of the port table: the OIDs the two columns stood at,
// the OIDs returned (with values "a" and 5), and what the read makes of them.
struct WalkReplyCase {
    const char* Name;
    int ErrorStatus;
    std::vector<std::string> Previous, Returned;
    int32_t Code;
    int Finished;
    std::vector<std::string> Values, LastOids;
};

TEST(ResponseTest, AWalkReplyStoresOneRowAndEndsWhenEveryColumnHasEnded) {
    const std::string name = "1.3.6.1.4.1.99.1.1.2.", speed = "1.3.6.1.4.1.99.1.1.3.", next = "1.3.6.1.4.1.99.1.1.4.";
    const WalkReplyCase cases[] = {
        {"first row", 0, {"", ""}, {name + "7", speed + "7"}, 0, 0, {"7", "a", "5"}, {name + "7", speed + "7"}},
        {"one column has left its table",
         0,
         {name + "7", speed + "7"},
         {name + "8", next + "1"},
         0,
         0,
         {"8", "a", "(NOTDONE)"},
         {name + "8", speed + "7"}},
        {"every column has left its table",
         0,
         {name + "8", speed + "7"},
         {speed + "1", next + "1"},
         0,
         1,
         {"", "(NOTDONE)", "(NOTDONE)"},
         {name + "8", speed + "7"}},
        {"a sparse column waits for its row",
         0,
         {name + "1", speed + "1"},
         {name + "3", speed + "2"},
         0,
         0,
         {"2", "(NULL)", "5"},
         {name + "1", speed + "2"}},
        {"version 1 end of table",
         2,
         {name + "3", speed + "3"},
         {name + "3", speed + "3"},
         0,
         1,
         {"", "", ""},
         {name + "3", speed + "3"}},
        {"version 1 noSuchName for the columns themselves",
         2,
         {"", ""},
         {name.substr(0, name.size() - 1), speed.substr(0, speed.size() - 1)},
         -102,
         1,
         {"", "", ""},
         {"", ""}},
        {"version 1 noSuchName elsewhere",
         2,
         {name + "3", speed + "3"},
         {name + "9", speed + "3"},
         -102,
         1,
         {"", "", ""},
         {name + "3", speed + "3"}},
    };
    for (const WalkReplyCase& c : cases) {
        SCOPED_TRACE(c.Name);
        MxSNMPRequest request;
        request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
        for (int i = 1; i <= 2; ++i)
            *request.VarList.GetVar(i)->LastOid = c.Previous[static_cast<std::size_t>(i - 1)];
        MxAsyncContext read;
        read.ProcessResponse = 1;
        const Completions outcome =
            Reply(request, read,
                  {Binding(c.Returned[0].c_str(), OctetStr("a")), Binding(c.Returned[1].c_str(), SnmpInt32(5L))},
                  c.ErrorStatus);
        ASSERT_EQ(outcome.Count, 1);
        EXPECT_EQ(outcome.Last.Code, c.Code);
        EXPECT_EQ(outcome.Last.Finished, c.Finished);
        std::vector<std::string> values, lastOids;
        for (int i = 0; i < 3; ++i)
            values.push_back(*request.VarList.GetVar(i)->Value);
        for (int i = 1; i <= 2; ++i)
            lastOids.push_back(*request.VarList.GetVar(i)->LastOid);
        EXPECT_EQ(values, c.Values);
        EXPECT_EQ(lastOids, c.LastOids);
    }
}

// A walk keeps where its columns stand as numbers from one reply to the next
// request; a LastOid set meanwhile from elsewhere is where it goes on from,
// and the one the next reply must move beyond.
TEST(ResponseTest, AWalkGoesOnFromALastOidSetBetweenItsReplies) {
    const std::string name = "1.3.6.1.4.1.99.1.1.2.", speed = "1.3.6.1.4.1.99.1.1.3.";
    MxSNMPRequest request;
    request.VarList = MxSNMPVarList(PortTable, MVT_FMV, 1);
    MxAsyncContext read;
    read.ProcessResponse = 1;
    Reply(request, read, {Binding((name + "7").c_str(), OctetStr("a")), Binding((speed + "7").c_str(), SnmpInt32(5L))});
    *request.VarList.GetVar(1)->LastOid = name + "9";
    *request.VarList.GetVar(2)->LastOid = speed + "9";
    Pdu next;
    request.BuildPdu(PDU_READ_LAST, next);
    ASSERT_EQ(next.get_vb_count(), 2);
    EXPECT_EQ(std::string(next.vb_at(0).get_printable_oid()), name + "9");
    EXPECT_EQ(std::string(next.vb_at(1).get_printable_oid()), speed + "9");
    const Completions outcome = Reply(
        request, read, {Binding((name + "8").c_str(), OctetStr("b")), Binding((speed + "8").c_str(), SnmpInt32(6L))});
    ASSERT_EQ(outcome.Count, 1);
    EXPECT_EQ(outcome.Last.Finished, 1) << "a reply behind where the columns stand ends the walk";
}

// A scalar group of several syntaxes, for replies that lack some of them.
const MxSNMPVarDef MixedScalars[] = {
    {"1.3.6.1.2.1.4.24.3", "Number", SYN_GUAGE, ACC_READONLY},
    {"1.3.6.1.2.1.1.5", "Name", SYN_DISPLAYSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.4.20.1.1", "Address", SYN_IPADDRESS, ACC_READWRITE},
    {"1.3.6.1.2.1.2.2.1.6", "Octets", SYN_OCTETSTR, ACC_READWRITE},
    {"1.3.6.1.2.1.1.3", "Ticks", SYN_TIMETICKS, ACC_READONLY},
    {nullptr},
};

TEST(ResponseTest, AScalarTheAgentDoesNotHaveReadsAsNoValueAndTheOthersAreStored) {
    for (const unsigned long exception : {SMI_NOSUCHOBJECT, SMI_NOSUCHINSTANCE, SMI_ENDOFMIBVIEW}) {
        SCOPED_TRACE(exception);
        MxSNMPRequest request;
        request.VarList = MxSNMPVarList(MixedScalars, SVT_SV, 0);
        for (int i = 0; i < 5; ++i)
            *request.VarList.GetVar(i)->Value = "kept";
        MxAsyncContext read;
        read.ProcessResponse = 1;
        std::vector<Vb> missing;
        for (const char* oid : {"1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.4.20.1.1.0", "1.3.6.1.2.1.2.2.1.6.0"}) {
            missing.emplace_back(Oid(oid));
            set_exception_status(&missing.back(), exception);
        }
        const Completions outcome = Reply(request, read,
                                          {Binding("1.3.6.1.2.1.4.24.3.0", SnmpUInt32(3UL)), missing[0], missing[1],
                                           missing[2], Binding("1.3.6.1.2.1.1.3.0", TimeTicks(100UL))});
        ASSERT_EQ(outcome.Count, 1);
        EXPECT_EQ(outcome.Last.Code, 0);
        EXPECT_EQ(outcome.Last.Message, "Ok!");
        EXPECT_EQ(outcome.Last.Finished, 1);
        std::vector<std::string> values;
        for (int i = 0; i < 5; ++i)
            values.push_back(*request.VarList.GetVar(i)->Value);
        // No value of any syntax, a text's and octets' included: an empty one
        // would be written back as a value the agent never held.
        EXPECT_EQ(values,
                  (std::vector<std::string>{"3", "(NULL)", "(NULL)", "(NULL)", TimeTicks(100UL).get_printable()}));
    }
}

} // namespace

} // namespace response_test
