#include <gtest/gtest.h>

#include <algorithm>

#include "netlyx/auth_priv.h"
#include "netlyx/v3status.h"
#include "simulator/PduCoding.h"
#include "simulator/V3Engine.h"

namespace v3_engine_test {

using namespace kswsim;

namespace {

const std::string kEngineId("\x80\x00\xFA\xDF\x04test", 9);

const char* kUsers[] = {
    "plain:none::none:",
    "md5:md5:authpass1:none:",
    "sha:sha:authpass2:none:",
    "md5des:md5:authpass3:des:privpass3",
    "shades:sha:authpass4:des:privpass4",
    "md5idea:md5:authpass5:idea:privpass5",
    "shaidea:sha:authpass6:idea:privpass6",
};

std::vector<UsmUser> allUsers() {
    std::vector<UsmUser> users;
    for (const char* spec : kUsers)
        users.push_back(parseUserSpec(spec));
    return users;
}

AgentPdu getSysDescr() { return {PduType::Get, 4711, 0, 0, {{{1, 3, 6, 1, 2, 1, 1, 1, 0}, {}}}}; }

// A requester that speaks to the agent's engine: a message to an
// authoritative engine carries that engine's ID, boots and time, as the
// agent's own messages do, so a second engine with the same ID writes it.
Bytes requestFrom(V3Engine& requester, const std::string& spec, int level, const std::string& engineId = kEngineId) {
    static std::vector<std::unique_ptr<UsmUser>> keep;
    keep.push_back(std::make_unique<UsmUser>(parseUserSpec(spec)));
    EXPECT_TRUE(localiseKeys(*keep.back(), engineId));
    V3Request request{getSysDescr(), keep.back().get(), level, 99, 0, "ctx", engineId};
    return *requester.encodeResponse(request, request.pdu, kMaxDatagram);
}

// Marks a noAuthNoPriv message reportable (its flags are not covered by a digest).
void makeReportable(Bytes& message) {
    const uint8_t flagsThenModel[] = {0x04, 0x01, 0x00, 0x02, 0x01, 0x03};
    auto at = std::search(message.begin(), message.end(), std::begin(flagsThenModel), std::end(flagsThenModel));
    ASSERT_NE(at, message.end());
    at[2] = 0x04;
}

UsmUser localised(const std::string& spec) {
    UsmUser user = parseUserSpec(spec);
    EXPECT_TRUE(localiseKeys(user, kEngineId));
    return user;
}

const unsigned char* keyOf(const UsmUser& user) { return reinterpret_cast<const unsigned char*>(user.authKey.data()); }

// The authentication parameters of a signed message: the only 12-octet string.
uint8_t* macOf(Bytes& message) {
    const uint8_t macHeader[] = {0x04, 0x0C};
    auto at = std::search(message.begin(), message.end(), std::begin(macHeader), std::end(macHeader));
    return at == message.end() ? nullptr : &*at + 2;
}

// Marks an authenticated message reportable and signs it again.
void makeReportableSigned(Bytes& message, const std::string& spec) {
    const uint8_t flagsThenModel[] = {0x04, 0x01, 0x01, 0x02, 0x01, 0x03};
    auto flags = std::search(message.begin(), message.end(), std::begin(flagsThenModel), std::end(flagsThenModel));
    ASSERT_NE(flags, message.end());
    flags[2] = 0x05;
    uint8_t* mac = macOf(message);
    ASSERT_TRUE(mac);
    std::fill(mac, mac + 12, 0);
    UsmUser user = localised(spec);
    ASSERT_EQ(apAuthenticateOutgoingMsg(user.authProtocol, keyOf(user), message.data(),
                                        static_cast<int>(message.size()), mac),
              SNMPv3_USM_OK);
}

// A reportable noAuthNoPriv message around the given security parameters
// and scoped PDU.
Bytes withSecurityParameters(std::initializer_list<Bytes> fields, const Bytes& scoped = berElement(0x30, {})) {
    Bytes parameters;
    for (const Bytes& field : fields)
        parameters.insert(parameters.end(), field.begin(), field.end());
    Bytes version = berInteger(3), msgId = berInteger(1), maxSize = berInteger(2048), flags = berOctets(Bytes{0x04}),
          model = berInteger(3), security = berOctets(berElement(0x30, parameters));
    Bytes global = berElement(0x30, concat({&msgId, &maxSize, &flags, &model}));
    return berElement(0x30, concat({&version, &global, &security, &scoped}));
}

bool contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

} // namespace

TEST(V3Engine, EveryUserAndLevelGetsThrough) {
    V3Engine agent(kEngineId, 1, allUsers());
    V3Engine requester(kEngineId, 1, {});
    struct Case {
        const char* spec;
        int level;
    } cases[] = {{kUsers[0], 1}, {kUsers[1], 2}, {kUsers[2], 2}, {kUsers[3], 3},
                 {kUsers[4], 3}, {kUsers[5], 3}, {kUsers[6], 3}};
    for (const auto& c : cases) {
        Bytes message = requestFrom(requester, c.spec, c.level);
        if (c.level == 3) {
            EXPECT_FALSE(contains(message, {0x2B, 0x06, 0x01, 0x02, 0x01, 0x01, 0x01, 0x00})) << "encrypted";
        }
        V3Outcome outcome = agent.receive(message);
        ASSERT_TRUE(outcome.request) << c.spec << ": " << outcome.refusal;
        EXPECT_EQ(outcome.request->pdu, getSysDescr()) << c.spec;
        EXPECT_EQ(outcome.request->level, c.level);
        EXPECT_EQ(outcome.request->msgId, 99);
        EXPECT_EQ(outcome.request->contextName, "ctx");
        EXPECT_EQ(outcome.request->user->name, parseUserSpec(c.spec).name);
    }
}

TEST(V3Engine, SecurityFailuresAreRefusedAndCounted) {
    V3Engine agent(kEngineId, 1, allUsers());
    V3Engine requester(kEngineId, 1, {});
    V3Engine rebooted(kEngineId, 2, {});
    V3Engine stranger(std::string("\x80\x00\xFA\xDF\x04other", 10), 1, {});

    Bytes tampered = requestFrom(requester, kUsers[4], 3);
    tampered.back() ^= 1;
    struct Case {
        Bytes message;
        const char* refusal;
        V3Engine::Stat stat;
    } cases[] = {
        {tampered, "wrong digest", V3Engine::WrongDigests},
        {requestFrom(requester, "md5:md5:wrongpass:none:", 2), "wrong digest", V3Engine::WrongDigests},
        {requestFrom(rebooted, kUsers[1], 2), "not in time window", V3Engine::NotInTimeWindows},
        {requestFrom(stranger, kUsers[0], 1, std::string("\x80\x00\xFA\xDF\x04other", 10)), "unknown engine ID",
         V3Engine::UnknownEngineIDs},
        {requestFrom(requester, "nobody:md5:authpass1:none:", 2), "unknown user", V3Engine::UnknownUserNames},
        {requestFrom(requester, "md5:md5:authpass1:des:privpass1", 3), "unsupported security level",
         V3Engine::UnsupportedSecLevels},
        {requestFrom(requester, "shades:sha:authpass4:des:wrongpriv", 3), "decryption error",
         V3Engine::DecryptionErrors},
        {Bytes{0x30, 0x03, 0x02, 0x01, 0x03}, "malformed SNMPv3 message", V3Engine::InvalidMsgs},
        // Security parameters with a field of the wrong kind, the later ones read on.
        {withSecurityParameters(
             {berInteger(1), berInteger(1), berOctets(std::string("plain")), berOctets(Bytes{}), berOctets(Bytes{})}),
         "malformed security parameters", V3Engine::InvalidMsgs},
        {withSecurityParameters(
             {berOctets(kEngineId), berOctets(Bytes{}), berOctets(Bytes{}), berOctets(Bytes{}), berOctets(Bytes{})}),
         "malformed security parameters", V3Engine::InvalidMsgs},
    };
    for (const auto& c : cases) {
        uint32_t before = agent.stat(c.stat);
        V3Outcome outcome = agent.receive(c.message);
        EXPECT_FALSE(outcome.request) << c.refusal;
        EXPECT_EQ(outcome.refusal, c.refusal);
        EXPECT_EQ(agent.stat(c.stat), before + 1) << c.refusal;
        EXPECT_FALSE(outcome.report) << "not reportable: " << c.refusal;
    }
}

TEST(V3Engine, ReportableRequestsGetReports) {
    V3Engine agent(kEngineId, 1, allUsers());
    V3Engine stranger(std::string("\x80\x00\xFA\xDF\x04other", 10), 1, {});
    V3Engine requester(kEngineId, 1, {});

    Bytes probe = requestFrom(stranger, kUsers[0], 1, std::string("\x80\x00\xFA\xDF\x04other", 10));
    makeReportable(probe);
    V3Outcome outcome = agent.receive(probe);
    ASSERT_TRUE(outcome.report);
    // usmStatsUnknownEngineIDs.0, and the agent's own engine ID for the requester to learn.
    EXPECT_TRUE(contains(*outcome.report, {0x2B, 0x06, 0x01, 0x06, 0x03, 0x0F, 0x01, 0x01, 0x04, 0x00}));
    EXPECT_TRUE(contains(*outcome.report, {0x04, 0x09, 0x80, 0x00, 0xFA, 0xDF, 0x04, 't', 'e', 's', 't'}));
    EXPECT_TRUE(contains(*outcome.report, {0xA8}));

    Bytes unknownUser = requestFrom(requester, "nobody:none::none:", 1);
    makeReportable(unknownUser);
    outcome = agent.receive(unknownUser);
    ASSERT_TRUE(outcome.report);
    EXPECT_TRUE(contains(*outcome.report, {0x2B, 0x06, 0x01, 0x06, 0x03, 0x0F, 0x01, 0x01, 0x03, 0x00}));

    // A requester with stale boots learns the agent's boots and time from
    // a report that it can trust: one signed with the user's key.
    V3Engine rebooted(kEngineId, 2, {});
    Bytes stale = requestFrom(rebooted, kUsers[1], 2);
    makeReportableSigned(stale, kUsers[1]);
    outcome = agent.receive(stale);
    EXPECT_EQ(outcome.refusal, "not in time window");
    ASSERT_TRUE(outcome.report);
    EXPECT_TRUE(contains(*outcome.report, {0x2B, 0x06, 0x01, 0x06, 0x03, 0x0F, 0x01, 0x01, 0x02, 0x00}));
    EXPECT_TRUE(contains(*outcome.report, {0x04, 0x01, 0x01, 0x02, 0x01, 0x03})) << "authNoPriv flags";
    UsmUser user = localised(kUsers[1]);
    Bytes signedReport = *outcome.report;
    ASSERT_TRUE(macOf(signedReport));
    EXPECT_EQ(apAuthenticateIncomingMsg(user.authProtocol, keyOf(user), signedReport.data(),
                                        static_cast<int>(signedReport.size()), macOf(signedReport)),
              SNMPv3_USM_OK)
        << "the report's digest is right";
}

TEST(V3Engine, AUserIsAnsweredOnlyAtTheLevelItWasRegisteredWith) {
    V3Engine agent(kEngineId, 1, allUsers());
    V3Engine requester(kEngineId, 1, {});
    struct Case {
        const char* user;
        int level;
    } cases[] = {{kUsers[3], 1}, {kUsers[3], 2}, {kUsers[6], 2}, {kUsers[6], 1}, {kUsers[1], 1}};
    for (const auto& c : cases) {
        Bytes message = requestFrom(requester, c.user, c.level);
        if (c.level == 1)
            makeReportable(message);
        else
            makeReportableSigned(message, c.user);
        uint32_t before = agent.stat(V3Engine::UnsupportedSecLevels);
        V3Outcome outcome = agent.receive(message);
        EXPECT_FALSE(outcome.request) << c.user << " at level " << c.level;
        EXPECT_EQ(outcome.refusal, "unsupported security level") << c.user << " at level " << c.level;
        EXPECT_EQ(agent.stat(V3Engine::UnsupportedSecLevels), before + 1);
        ASSERT_TRUE(outcome.report) << c.user << " at level " << c.level;
        EXPECT_TRUE(contains(*outcome.report, {0x2B, 0x06, 0x01, 0x06, 0x03, 0x0F, 0x01, 0x01, 0x01, 0x00}))
            << "usmStatsUnsupportedSecLevels";
    }
}

TEST(V3Engine, AResponseCarriesTheContextEngineIdOfItsRequest) {
    V3Engine agent(kEngineId, 1, allUsers());
    for (const std::string& contextEngineId :
         {std::string("\x80\x00\xFA\xDF\x04other", 10), std::string(), kEngineId}) {
        Bytes pdu = *encodePdu(getSysDescr()), contextEngine = berOctets(contextEngineId),
              context = berOctets(std::string("ctx"));
        Bytes message =
            withSecurityParameters({berOctets(kEngineId), berInteger(1), berInteger(0), berOctets(std::string("plain")),
                                    berOctets(Bytes{}), berOctets(Bytes{})},
                                   berElement(0x30, concat({&contextEngine, &context, &pdu})));
        V3Outcome outcome = agent.receive(message);
        ASSERT_TRUE(outcome.request) << outcome.refusal;
        auto response = agent.encodeResponse(*outcome.request, outcome.request->pdu, kMaxDatagram);
        ASSERT_TRUE(response);
        EXPECT_TRUE(contains(*response, concat({&contextEngine, &context})))
            << "context engine ID of " << contextEngineId.size() << " octets";
    }
}

TEST(V3Engine, ResponsesRespectTheCapacity) {
    V3Engine agent(kEngineId, 1, allUsers());
    UsmUser user = parseUserSpec(kUsers[3]);
    ASSERT_TRUE(localiseKeys(user, kEngineId));
    V3Request request{getSysDescr(), &user, 3, 1, 484, "", kEngineId};
    AgentPdu reply = getSysDescr();
    reply.bindings[0].value = SimValue::string(std::string(600, 'x'));
    EXPECT_FALSE(agent.encodeResponse(request, reply, 484));
    EXPECT_TRUE(agent.encodeResponse(request, reply, 1000));
}

} // namespace v3_engine_test
