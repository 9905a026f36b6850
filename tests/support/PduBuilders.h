#pragma once
// Small builders for tests that talk to an agent through the protocol
// library: a request PDU from OID texts, and one binding of a reply.

#include <initializer_list>

#include "netlyx/oid.h"
#include "netlyx/pdu.h"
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

inline Vb binding(const Pdu& pdu, int i) {
    Vb vb;
    pdu.get_vb(vb, i);
    return vb;
}

}  // namespace testsupport
