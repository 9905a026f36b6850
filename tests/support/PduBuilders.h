#pragma once
// Small builders for tests that talk to an agent through the protocol
// library: a request PDU from OID texts, an SNMPv3 request and user target,
// and one binding of a reply.

#include <initializer_list>
#include <string>

#include "netlyx/address.h"
#include "netlyx/oid.h"
#include "netlyx/pdu.h"
#include "netlyx/target.h"
#include "netlyx/v3status.h"
#include "netlyx/vb.h"

namespace testsupport {

inline Pdu pduOf(std::initializer_list<const char*> oids) {
    Pdu pdu;
    for (const char* oid : oids) {
        Vb vb{Oid(oid)};
        pdu += vb;
    }
    return pdu;
}

// A request for one object at an SNMPv3 security level.
inline Pdu pduAtLevel(const char* oid, int level) {
    Pdu pdu = pduOf({oid});
    pdu.set_security_level(level);
    return pdu;
}

// A user-based-security target of the agent at address ("host/port"), with a
// 1 s timeout and one retry.
inline UTarget v3Target(const std::string& address, const char* user) {
    UTarget target(UdpAddress(address.c_str()), user, SNMP_SECURITY_MODEL_USM);
    target.set_version(version3);
    target.set_timeout(100);
    target.set_retry(1);
    return target;
}

inline Vb binding(const Pdu& pdu, int i) {
    Vb vb;
    pdu.get_vb(vb, i);
    return vb;
}

} // namespace testsupport
