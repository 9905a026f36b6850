// kswsim against the project's own protocol library, SNMPv1 and v2c.

#include <gtest/gtest.h>

#include <memory>

#include "SimulatorHarness.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/uxsnmp.h"
#include "netlyx/vb.h"
#include "support/PduBuilders.h"

namespace own_client_test {

using namespace simtest;

using testsupport::binding;
using testsupport::pduOf;

namespace {

const char* const kSysDescr = "1.3.6.1.2.1.1.1.0";
const char* const kSysName = "1.3.6.1.2.1.1.5.0";
const char* const kRowStatus = "1.3.6.1.4.1.64223.99.2.1.6.10.0.0.9.1.122"; // row 10.0.0.9 / "z"
const char* const kRowPort = "1.3.6.1.4.1.64223.99.2.1.3.10.0.0.9.1.122";

Vb integerBinding(const char* oid, long value) {
    Vb vb{Oid(oid)};
    vb.set_value(value);
    return vb;
}

std::string text(const Vb& vb) { return vb.get_value_ptr() ? vb.get_value_ptr()->get_printable() : ""; }

class OwnClient : public ::testing::Test {
protected:
    void start(std::vector<std::string> args = {}) {
        args.insert(args.begin(), {"--data", fixture("rows.data")});
        agent = std::make_unique<Kswsim>(args);
        ASSERT_NE(agent->port(), 0);
        int status = -1;
        session = std::make_unique<Snmp>(status, 0);
        ASSERT_EQ(status, SNMP_STATUS_SUCCESS);
    }
    CTarget target(snmp_version version, long timeout = 100) const {
        CTarget t(UdpAddress(("127.0.0.1/" + std::to_string(agent->port())).c_str()), "quiver", "lantern");
        t.set_version(version);
        t.set_timeout(timeout);
        t.set_retry(0);
        return t;
    }
    std::unique_ptr<Kswsim> agent;
    std::unique_ptr<Snmp> session;
};

} // namespace

TEST_F(OwnClient, GetAnswersPerVersion) {
    start();
    CTarget v2 = target(version2c);
    Pdu pdu = pduOf({kSysDescr, "1.3.6.1.2.1.1.1.1", "1.3.6.1.2.1.1.99.0"});
    ASSERT_EQ(session->get(pdu, v2), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(text(binding(pdu, 0)), "fixture agent");
    EXPECT_EQ(binding(pdu, 1).get_syntax(), static_cast<uint32_t>(SMI_NOSUCHINSTANCE));
    EXPECT_EQ(binding(pdu, 2).get_syntax(), static_cast<uint32_t>(SMI_NOSUCHOBJECT));

    CTarget v1 = target(version1);
    pdu = pduOf({kSysDescr, "1.3.6.1.2.1.1.99.0"});
    EXPECT_EQ(session->get(pdu, v1), SNMP_ERROR_NO_SUCH_NAME);
    EXPECT_EQ(pdu.get_error_index(), 2);
}

TEST_F(OwnClient, WalksEndAsEachVersionEnds) {
    start();
    for (snmp_version version : {version1, version2c}) {
        CTarget t = target(version);
        std::vector<std::string> oids;
        Oid at("1.3.6.1");
        for (int guard = 0; guard < 100; ++guard) {
            Pdu pdu = pduOf({at.get_printable()});
            int status = session->get_next(pdu, t);
            Vb vb = binding(pdu, 0);
            if (status != SNMP_STATUS_SUCCESS || vb.get_syntax() == SMI_ENDOFMIBVIEW) {
                EXPECT_EQ(status, version == version1 ? int{SNMP_ERROR_NO_SUCH_NAME} : int{SNMP_STATUS_SUCCESS});
                break;
            }
            oids.push_back(vb.get_printable_oid());
            vb.get_oid(at);
        }
        bool hasCounter64 = std::find(oids.begin(), oids.end(), "1.3.6.1.2.1.31.1.1.1.6.1") != oids.end();
        EXPECT_EQ(hasCounter64, version != version1);
        EXPECT_EQ(oids.size(), version == version1 ? 9u : 10u);
    }
}

TEST_F(OwnClient, GetBulkReturnsRepetitions) {
    start();
    CTarget v2 = target(version2c);
    Pdu pdu = pduOf({kSysDescr, "1.3.6.1.4.1.64223.99.2.1"});
    ASSERT_EQ(session->get_bulk(pdu, v2, 1, 3), SNMP_STATUS_SUCCESS);
    ASSERT_EQ(pdu.get_vb_count(), 4);
    EXPECT_EQ(std::string(binding(pdu, 0).get_printable_oid()), kSysName);
    EXPECT_EQ(std::string(binding(pdu, 3).get_printable_oid()), "1.3.6.1.4.1.64223.99.2.1.5.10.0.0.1.1.97");
}

TEST_F(OwnClient, SetsAreAtomicAndRowsComeAndGo) {
    start();
    CTarget v2 = target(version2c);
    Vb name{Oid(kSysName)};
    name.set_value("renamed");
    Vb descr{Oid(kSysDescr)};
    descr.set_value("x");
    Pdu pdu;
    pdu += name;
    pdu += descr;
    EXPECT_EQ(session->set(pdu, v2), SNMP_ERROR_NOT_WRITABLE);
    EXPECT_EQ(pdu.get_error_index(), 2);
    pdu = pduOf({kSysName});
    ASSERT_EQ(session->get(pdu, v2), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(text(binding(pdu, 0)), "fixture");

    Vb create = integerBinding(kRowStatus, 4), port = integerBinding(kRowPort, 8080);
    pdu = Pdu();
    pdu += create;
    EXPECT_EQ(session->set(pdu, v2), SNMP_ERROR_INCONSISTENT_VALUE);
    pdu += port;
    ASSERT_EQ(session->set(pdu, v2), SNMP_STATUS_SUCCESS);
    pdu = pduOf({kRowStatus});
    ASSERT_EQ(session->get(pdu, v2), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(text(binding(pdu, 0)), "1");

    Vb destroy = integerBinding(kRowStatus, 6);
    pdu = Pdu();
    pdu += destroy;
    ASSERT_EQ(session->set(pdu, v2), SNMP_STATUS_SUCCESS);
    pdu = pduOf({kRowPort});
    ASSERT_EQ(session->get(pdu, v2), SNMP_STATUS_SUCCESS);
    EXPECT_EQ(binding(pdu, 0).get_syntax(), static_cast<uint32_t>(SMI_NOSUCHINSTANCE));
}

TEST_F(OwnClient, DelayedAndDuplicatedRepliesAreHandled) {
    start({"--fault", "delay:600@1.3.6.1.2.1.1.5", "--fault", "duplicate:3"});
    Pdu pdu = pduOf({kSysName});
    CTarget hasty = target(version2c, 20);
    EXPECT_EQ(session->get(pdu, hasty), SNMP_STATUS_TIMEOUT);
    CTarget patient = target(version2c, 200);
    for (int round = 0; round < 3; ++round) {
        pdu = pduOf({kSysDescr});
        ASSERT_EQ(session->get(pdu, patient), SNMP_STATUS_SUCCESS) << round;
        EXPECT_EQ(text(binding(pdu, 0)), "fixture agent");
    }
}

TEST_F(OwnClient, OversizedRepliesArriveWhole) {
    start({"--fault", "oversize:6000"});
    CTarget v2 = target(version2c, 50);
    Pdu pdu = pduOf({kSysDescr});
    int status = session->get(pdu, v2);
    if (status == SNMP_STATUS_SUCCESS) {
        ASSERT_EQ(pdu.get_vb_count(), 2) << "the padding comes as one more binding";
        EXPECT_GT(std::string(binding(pdu, 1).get_printable_value()).size(), 5000u);
    } else {
        EXPECT_EQ(status, SNMP_ERROR_TOO_BIG) << "a client that takes less refuses it as too big";
    }
}

} // namespace own_client_test
