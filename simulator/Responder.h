#pragma once
// Answers one request PDU from the MIB store: get, get-next, get-bulk and
// set with the error rules of the request's SNMP version, within the
// largest reply the requester accepts.

#include <functional>

#include "simulator/AgentPdu.h"
#include "simulator/Faults.h"

namespace kswsim {

inline constexpr int32_t kMaxRepetitions = 50;

class Responder {
public:
    // Encoded size of a whole reply message carrying the PDU.
    using SizeOf = std::function<size_t(const AgentPdu&)>;

    Responder(MibStore& store, const Faults& faults) : store_(store), faults_(faults) {}

    AgentPdu answer(const AgentPdu& request, SnmpVersion version, size_t maxSize, const SizeOf& sizeOf);

private:
    // Reads build no more bindings than `limit` octets can carry; a set
    // whose reply would pass it changes nothing.
    AgentPdu get(const AgentPdu& request, SnmpVersion version, size_t limit);
    AgentPdu getNext(const AgentPdu& request, SnmpVersion version, size_t limit);
    AgentPdu getBulk(const AgentPdu& request, size_t limit);
    AgentPdu set(const AgentPdu& request, SnmpVersion version, size_t limit, const SizeOf& sizeOf);
    // The next object after the OID that reads find (none at the end).
    std::optional<Binding> presentAfter(const Oid& oid, bool skipCounter64);
    Binding nextOf(const Oid& oid);
    void fitInto(AgentPdu& reply, const AgentPdu& request, SnmpVersion version, size_t maxSize,
                 const SizeOf& sizeOf) const;
    void pad(AgentPdu& reply, const SizeOf& sizeOf) const;

    MibStore& store_;
    const Faults& faults_;
};

} // namespace kswsim
