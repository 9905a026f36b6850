#include <gtest/gtest.h>

#include "simulator/DataFile.h"
#include "simulator/Responder.h"

namespace responder_test {

using namespace kswsim;

namespace {

const char* kData = R"(
1.3.6.1.2.1.1.1.0 OctetString "descr"
1.3.6.1.2.1.1.5.0 OctetString "name" rw
1.3.6.1.2.1.1.8.0 Counter64 5
1.3.6.1.2.1.1.9.0 Integer 9 rw
)";

Oid O(const char* text) { return *parseOid(text); }

AgentPdu request(PduType type, std::vector<const char*> oids, int32_t status = 0, int32_t index = 0) {
    AgentPdu pdu{type, 42, status, index, {}};
    for (const char* oid : oids)
        pdu.bindings.push_back({O(oid), SimValue{}});
    return pdu;
}

// A stand-in for the encoder: 30 bytes of message and 20 per binding.
size_t fakeSize(const AgentPdu& pdu) { return 30 + 20 * pdu.bindings.size(); }

class ResponderTest : public ::testing::Test {
protected:
    ResponderTest() : store(load()), responder(store, faults) {}
    static MibData load() {
        MibData data;
        parseDataText(kData, "responder.data", data);
        return data;
    }
    AgentPdu ask(const AgentPdu& pdu, SnmpVersion version, size_t limit = 2048) {
        return responder.answer(pdu, version, limit, fakeSize);
    }
    MibStore store;
    Faults faults;
    Responder responder;
};

std::vector<std::string> oidTextsOf(const AgentPdu& pdu) {
    std::vector<std::string> oids;
    for (const auto& b : pdu.bindings)
        oids.push_back(oidText(b.oid));
    return oids;
}

} // namespace

TEST_F(ResponderTest, Version1MapsMissingObjectsToNoSuchName) {
    struct Case {
        AgentPdu request;
        int32_t status;
        int32_t index;
    } cases[] = {
        {request(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.2.0"}), 2, 2},
        {request(PduType::Get, {"1.3.6.1.2.1.1.8.0"}), 2, 1},     // Counter64 is not in SNMPv1
        {request(PduType::GetNext, {"1.3.6.1.2.1.1.9.0"}), 2, 1}, // end of the MIB
        {request(PduType::GetNext, {"1.3.6.1.2.1.1.1.0"}), 0, 0},
    };
    for (const auto& c : cases) {
        AgentPdu reply = ask(c.request, SnmpVersion::V1);
        EXPECT_EQ(reply.errorStatus, c.status) << oidTextsOf(c.request)[0];
        EXPECT_EQ(reply.errorIndex, c.index) << oidTextsOf(c.request)[0];
        EXPECT_EQ(reply.requestId, 42);
        if (c.status) {
            EXPECT_EQ(reply.bindings, c.request.bindings) << "an error sends the request's bindings back";
        }
    }
    EXPECT_EQ(oidTextsOf(ask(request(PduType::GetNext, {"1.3.6.1.2.1.1.5.0"}), SnmpVersion::V1)),
              std::vector<std::string>{"1.3.6.1.2.1.1.9.0"})
        << "a walk passes Counter64 objects by";
}

TEST_F(ResponderTest, Version2ReportsExceptionsPerBinding) {
    AgentPdu reply =
        ask(request(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.1.1", "1.3.6.1.2.1.2.0"}), SnmpVersion::V2c);
    EXPECT_EQ(reply.errorStatus, 0);
    ASSERT_EQ(reply.bindings.size(), 3u);
    EXPECT_EQ(reply.bindings[0].value, SimValue::string("descr"));
    EXPECT_EQ(reply.bindings[1].value.type, SmiType::NoSuchInstance);
    EXPECT_EQ(reply.bindings[2].value.type, SmiType::NoSuchObject);

    reply = ask(request(PduType::GetNext, {"1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.9.0"}), SnmpVersion::V2c);
    EXPECT_EQ(reply.bindings[0].value.type, SmiType::Counter64);
    EXPECT_EQ(reply.bindings[1].value.type, SmiType::EndOfMibView);
    EXPECT_EQ(oidText(reply.bindings[1].oid), "1.3.6.1.2.1.1.9.0");
}

TEST_F(ResponderTest, GetBulkRepeatsUntilTheEndOfTheMib) {
    AgentPdu reply =
        ask(request(PduType::GetBulk, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.1.0"}, 1, 10), SnmpVersion::V2c);
    EXPECT_EQ(oidTextsOf(reply),
              (std::vector<std::string>{"1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.5.0", "1.3.6.1.2.1.1.8.0",
                                        "1.3.6.1.2.1.1.9.0", "1.3.6.1.2.1.1.9.0"}));
    EXPECT_EQ(reply.bindings.back().value.type, SmiType::EndOfMibView);
}

TEST_F(ResponderTest, GetBulkCapsRepetitionsAndShortensToTheSizeLimit) {
    MibData data;
    std::string text;
    for (int i = 1; i <= 200; ++i)
        text += "1.3.6.1.4.1.1." + std::to_string(i) + " Integer " + std::to_string(i) + "\n";
    parseDataText(text, "many.data", data);
    MibStore many(data);
    Responder bulk(many, faults);
    AgentPdu ask200 = request(PduType::GetBulk, {"1.3.6.1.4.1.1"}, 0, 200);
    EXPECT_EQ(bulk.answer(ask200, SnmpVersion::V2c, 65507, fakeSize).bindings.size(), 50u);
    AgentPdu shortened = bulk.answer(ask200, SnmpVersion::V2c, 30 + 20 * 7 + 5, fakeSize);
    EXPECT_EQ(shortened.errorStatus, 0);
    EXPECT_EQ(shortened.bindings.size(), 7u);
}

// Requests far larger than any reply: thousands of bindings, and the
// highest repetition count. Each read of the counter first counts itself,
// so its value tells how many bindings the agent built; the long text
// before it must not be copied once per repeater either.
TEST_F(ResponderTest, TheWorkOfARequestIsBoundedByWhatItsReplyCanHold) {
    struct Case {
        const char* what;
        PduType type;
        int32_t nonRepeaters;
        const char* from;
        size_t textLength;
    } cases[] = {
        {"repeaters", PduType::GetBulk, 0, "1.3.6.1.4.1.1.2", 1},
        {"repeaters after a long text", PduType::GetBulk, 0, "1.3.6.1.4.1.1", 60000},
        {"non-repeaters", PduType::GetBulk, 3500, "1.3.6.1.4.1.1.2", 1},
        {"get-next", PduType::GetNext, 0, "1.3.6.1.4.1.1.2", 1},
        {"get", PduType::Get, 0, "1.3.6.1.4.1.1.2.0", 1},
    };
    const size_t limit = 2048;
    for (const auto& c : cases) {
        MibData data;
        parseDataText("1.3.6.1.4.1.1.1.0 OctetString \"" + std::string(c.textLength, 'x') +
                          "\"\n1.3.6.1.4.1.1.2.0 Counter32 0\n",
                      "bounded.data", data);
        MibStore counted(data);
        counted.advanceOnRead(O("1.3.6.1.4.1.1.2"), 1);
        Responder bounded(counted, faults);
        AgentPdu huge{c.type, 5, c.nonRepeaters, INT32_MAX, std::vector<Binding>(3500, {O(c.from), SimValue{}})};
        AgentPdu reply = bounded.answer(huge, SnmpVersion::V2c, limit, fakeSize);
        uint64_t reads = static_cast<uint64_t>(counted.get(O("1.3.6.1.4.1.1.2.0")).number) - 1;
        // A binding takes at least seven octets on the wire.
        EXPECT_LE(reads, limit / 7) << c.what;
        if (c.type == PduType::GetBulk && c.textLength == 1) {
            EXPECT_EQ(reply.bindings.size(), (limit - 30) / 20) << c.what << ": cut short to what fits";
        }
    }
}

TEST_F(ResponderTest, RepliesOverTheLimitAreTooBig) {
    AgentPdu big = request(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"});
    AgentPdu v2 = ask(big, SnmpVersion::V2c, 60);
    EXPECT_EQ(v2.errorStatus, 1);
    EXPECT_TRUE(v2.bindings.empty());
    AgentPdu v1 = ask(big, SnmpVersion::V1, 60);
    EXPECT_EQ(v1.errorStatus, 1);
}

TEST_F(ResponderTest, ASetWhoseReplyWouldNotFitIsTooBigAndChangesNothing) {
    AgentPdu set{
        PduType::Set,
        7,
        0,
        0,
        {{O("1.3.6.1.2.1.1.5.0"), SimValue::string("changed")}, {O("1.3.6.1.2.1.1.9.0"), SimValue::integer(1)}}};
    for (SnmpVersion version : {SnmpVersion::V1, SnmpVersion::V2c, SnmpVersion::V3}) {
        AgentPdu reply = ask(set, version, fakeSize(set) - 1);
        EXPECT_EQ(static_cast<ErrorStatus>(reply.errorStatus), ErrorStatus::tooBig) << versionName(version);
        EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), SimValue::string("name")) << versionName(version);
        EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.9.0")), SimValue::integer(9)) << versionName(version);
    }
    EXPECT_EQ(ask(set, SnmpVersion::V2c, fakeSize(set)).errorStatus, 0) << "a reply that just fits";
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.5.0")), SimValue::string("changed"));
}

TEST_F(ResponderTest, SetErrorsFollowTheVersion) {
    AgentPdu set{PduType::Set,
                 7,
                 0,
                 0,
                 {{O("1.3.6.1.2.1.1.9.0"), SimValue::integer(1)}, {O("1.3.6.1.2.1.1.1.0"), SimValue::string("x")}}};
    AgentPdu v2 = ask(set, SnmpVersion::V2c);
    EXPECT_EQ(static_cast<ErrorStatus>(v2.errorStatus), ErrorStatus::notWritable);
    EXPECT_EQ(v2.errorIndex, 2);
    EXPECT_EQ(static_cast<ErrorStatus>(ask(set, SnmpVersion::V1).errorStatus), ErrorStatus::readOnly);
    set.bindings[1] = {O("1.3.6.1.2.1.1.5.0"), SimValue::integer(3)};
    EXPECT_EQ(static_cast<ErrorStatus>(ask(set, SnmpVersion::V2c).errorStatus), ErrorStatus::wrongType);
    EXPECT_EQ(static_cast<ErrorStatus>(ask(set, SnmpVersion::V1).errorStatus), ErrorStatus::badValue);
    set.bindings[1] = {O("1.3.6.1.2.1.1.77.0"), SimValue::integer(3)};
    EXPECT_EQ(static_cast<ErrorStatus>(ask(set, SnmpVersion::V1).errorStatus), ErrorStatus::noSuchName);
    EXPECT_EQ(store.get(O("1.3.6.1.2.1.1.9.0")), SimValue::integer(9));
}

TEST_F(ResponderTest, FaultsAnswerErrorsAndPadReplies) {
    faults.add("error:genErr@1.3.6.1.2.1.1.5");
    AgentPdu reply = ask(request(PduType::Get, {"1.3.6.1.2.1.1.1.0", "1.3.6.1.2.1.1.5.0"}), SnmpVersion::V2c);
    EXPECT_EQ(static_cast<ErrorStatus>(reply.errorStatus), ErrorStatus::genErr);
    EXPECT_EQ(reply.errorIndex, 2);
    faults.errors.clear();
    faults.add("error:noCreation@1.3.6.1.2.1.1");
    EXPECT_EQ(static_cast<ErrorStatus>(ask(request(PduType::Get, {"1.3.6.1.2.1.1.1.0"}), SnmpVersion::V1).errorStatus),
              ErrorStatus::noSuchName);
    faults.errors.clear();
    faults.add("oversize:3000");
    reply = ask(request(PduType::Get, {"1.3.6.1.2.1.1.1.0"}), SnmpVersion::V2c, 484);
    EXPECT_EQ(reply.errorStatus, 0);
    EXPECT_GE(fakeSize(reply) + reply.bindings.back().value.octets.size(), 3000u);
}

// An absent object is not read, as a row that lacks a column, but a set
// still reaches it.
TEST_F(ResponderTest, AnAbsentObjectIsPassedByInReadsAndStillSet) {
    faults.add("absent@1.3.6.1.2.1.1.5");
    AgentPdu reply = ask(request(PduType::Get, {"1.3.6.1.2.1.1.5.0"}), SnmpVersion::V2c);
    EXPECT_EQ(reply.bindings.at(0).value.type, SmiType::NoSuchInstance);
    EXPECT_EQ(static_cast<ErrorStatus>(ask(request(PduType::Get, {"1.3.6.1.2.1.1.5.0"}), SnmpVersion::V1).errorStatus),
              ErrorStatus::noSuchName);
    for (SnmpVersion version : {SnmpVersion::V1, SnmpVersion::V2c})
        EXPECT_EQ(oidTextsOf(ask(request(PduType::GetNext, {"1.3.6.1.2.1.1.1.0"}), version)),
                  std::vector<std::string>{version == SnmpVersion::V1 ? "1.3.6.1.2.1.1.9.0" : "1.3.6.1.2.1.1.8.0"});
    EXPECT_EQ(oidTextsOf(ask(request(PduType::GetBulk, {"1.3.6.1.2.1.1.1.0"}, 0, 2), SnmpVersion::V2c)),
              (std::vector<std::string>{"1.3.6.1.2.1.1.8.0", "1.3.6.1.2.1.1.9.0"}));
    AgentPdu set = request(PduType::Set, {"1.3.6.1.2.1.1.5.0"});
    set.bindings[0].value = SimValue::string("other");
    EXPECT_EQ(ask(set, SnmpVersion::V2c).errorStatus, 0);
    faults.absent.clear();
    EXPECT_EQ(ask(request(PduType::Get, {"1.3.6.1.2.1.1.5.0"}), SnmpVersion::V2c).bindings.at(0).value.octets, "other");
}

} // namespace responder_test
