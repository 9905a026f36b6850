// kswsim against the project's own protocol library, SNMPv3: every
// authentication and privacy protocol, IDEA included, and the reports.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "SimulatorHarness.h"
#include "netlyx/mp.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/usm.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

namespace own_client_v3_test {

using namespace simtest;

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysName = "1.3.6.1.2.1.1.5.0";

struct User {
    const char* name;
    int auth;
    int priv;
    const char* spec; // as kswsim takes it
};

const User kUsers[] = {
    {"md5des", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_DES, "md5des:md5:authpass1:des:privpass1"},
    {"shades", SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_DES, "shades:sha:authpass1:des:privpass1"},
    {"md5idea", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_IDEA, "md5idea:md5:authpass1:idea:privpass1"},
    {"shaidea", SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_IDEA, "shaidea:sha:authpass1:idea:privpass1"},
    {"shaonly", SNMP_AUTHPROTOCOL_HMACSHA, SNMP_PRIVPROTOCOL_NONE, "shaonly:sha:authpass1:none:"},
    {"plain", SNMP_AUTHPROTOCOL_NONE, SNMP_PRIVPROTOCOL_NONE, "plain:none::none:"},
};

UsmBytes bytes(const char* s) { return UsmBytes(s, s + std::strlen(s)); }

int levelOf(const User& user) {
    if (user.priv != SNMP_PRIVPROTOCOL_NONE)
        return SNMP_SECURITY_LEVEL_AUTH_PRIV;
    return user.auth != SNMP_AUTHPROTOCOL_NONE ? SNMP_SECURITY_LEVEL_AUTH_NOPRIV : SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV;
}

class OwnClientV3 : public ::testing::Test {
protected:
    void SetUp() override {
        startAgent();
        int status = -1;
        session = std::make_unique<Snmp>(status, 0);
        ASSERT_EQ(status, SNMP_STATUS_SUCCESS);
        mpFinish();
        ASSERT_EQ(mpInit(session.get(), OctetStr("MxNetlyx_Application"), 1), SNMPV3_MP_OK);
    }
    void TearDown() override { mpFinish(); }

    // An agent with every user, on the fixture and the given data files.
    void startAgent(const std::vector<std::string>& moreData = {}) {
        std::vector<std::string> args{"--data", fixture("rows.data")};
        for (const auto& file : moreData)
            args.insert(args.end(), {"--data", file});
        for (const User& user : kUsers)
            args.insert(args.end(), {"--user", user.spec});
        agent = std::make_unique<Kswsim>(args);
        ASSERT_NE(agent->port(), 0);
    }

    void registerUser(const User& user, const char* authPassword = "authpass1",
                      const char* privPassword = "privpass1") {
        bool auth = user.auth != SNMP_AUTHPROTOCOL_NONE, priv = user.priv != SNMP_PRIVPROTOCOL_NONE;
        ASSERT_EQ(usmAddUserName(bytes(user.name), user.auth, user.priv, auth ? bytes(authPassword) : UsmBytes{},
                                 priv ? bytes(privPassword) : UsmBytes{}),
                  SNMPv3_USM_OK);
    }
    UTarget target(const char* user) const {
        return testsupport::v3Target("127.0.0.1/" + std::to_string(agent->port()), user);
    }
    static Pdu request(const char* oid, int level) { return testsupport::pduAtLevel(oid, level); }

    std::unique_ptr<Kswsim> agent;
    std::unique_ptr<Snmp> session;
};

std::string text(const Pdu& pdu) {
    Vb vb;
    pdu.get_vb(vb, 0);
    return vb.get_value_ptr() ? vb.get_value_ptr()->get_printable() : "";
}

} // namespace

TEST_F(OwnClientV3, EveryProtocolReadsAndWrites) {
    for (const User& user : kUsers) {
        registerUser(user);
        UTarget t = target(user.name);
        Pdu pdu = request(kSysDescr, levelOf(user));
        ASSERT_EQ(session->get(pdu, t), SNMP_STATUS_SUCCESS) << user.name;
        EXPECT_EQ(text(pdu), "fixture agent") << user.name;

        Pdu set;
        Vb name{Oid(kSysName)};
        name.set_value(user.name);
        set += name;
        set.set_security_level(levelOf(user));
        ASSERT_EQ(session->set(set, t), SNMP_STATUS_SUCCESS) << user.name;
        pdu = request(kSysName, levelOf(user));
        ASSERT_EQ(session->get(pdu, t), SNMP_STATUS_SUCCESS) << user.name;
        EXPECT_EQ(text(pdu), user.name);
    }
}

TEST_F(OwnClientV3, SecurityFailuresComeBackAsReports) {
    registerUser(kUsers[0], "wrongpass1");
    UTarget t = target(kUsers[0].name);
    Pdu pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
    EXPECT_EQ(session->get(pdu, t), SNMPv3_USM_AUTHENTICATION_FAILURE);

    User stranger{"stranger", SNMP_AUTHPROTOCOL_HMACMD5, SNMP_PRIVPROTOCOL_NONE, ""};
    registerUser(stranger);
    t = target(stranger.name);
    pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_NOPRIV);
    EXPECT_EQ(session->get(pdu, t), SNMPv3_USM_UNKNOWN_SECURITY_NAME);

    registerUser(kUsers[4]);
    t = target(kUsers[4].name);
    pdu = request(kSysDescr, SNMP_SECURITY_LEVEL_AUTH_PRIV);
    EXPECT_NE(session->get(pdu, t), SNMP_STATUS_SUCCESS) << "privacy that the user does not have";
}

TEST_F(OwnClientV3, AUserIsServedOnlyAtTheLevelItWasRegisteredWith) {
    struct Case {
        const User& user;
        int level;
    } cases[] = {{kUsers[0], SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV},
                 {kUsers[0], SNMP_SECURITY_LEVEL_AUTH_NOPRIV},
                 {kUsers[4], SNMP_SECURITY_LEVEL_NOAUTH_NOPRIV}};
    for (const auto& c : cases) {
        registerUser(c.user);
        UTarget t = target(c.user.name);
        Pdu set;
        Vb name{Oid(kSysName)};
        name.set_value("lower level");
        set += name;
        set.set_security_level(c.level);
        EXPECT_EQ(session->set(set, t), SNMPv3_USM_UNSUPPORTED_SECURITY_LEVEL) << c.user.name << " " << c.level;
        Pdu get = request(kSysName, levelOf(c.user));
        ASSERT_EQ(session->get(get, t), SNMP_STATUS_SUCCESS) << c.user.name;
        EXPECT_EQ(text(get), "fixture") << c.user.name << " " << c.level;
    }
}

TEST_F(OwnClientV3, RepliesStayWithinTheRequestersMessageSize) {
    testsupport::TempDir dir;
    startAgent({writeLargeValues(dir)});
    registerUser(kUsers[1]);
    UTarget t = target(kUsers[1].name);
    Pdu pdu;
    for (const char* oid : {"1.3.6.1.4.1.64223.99.5.1.0", "1.3.6.1.4.1.64223.99.5.2.0", "1.3.6.1.4.1.64223.99.5.3.0"}) {
        Vb vb{Oid(oid)};
        pdu += vb;
    }
    pdu.set_security_level(SNMP_SECURITY_LEVEL_AUTH_PRIV);
    EXPECT_EQ(session->get(pdu, t), SNMP_ERROR_TOO_BIG) << "three values pass the 2048 bytes the library accepts";
    Pdu bulk = request("1.3.6.1.4.1.64223.99.5", SNMP_SECURITY_LEVEL_AUTH_PRIV);
    ASSERT_EQ(session->get_bulk(bulk, t, 0, 5), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(bulk.get_vb_count(), 2) << "a get-bulk reply is cut short to what fits";
}

} // namespace own_client_v3_test
