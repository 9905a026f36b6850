#include "netlyx/uxsnmp.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "netlyx/eventlist.h"
#include "netlyx/msgqueue.h"
#include "netlyx/notifyqueue.h"
#include "netlyx/snmpstatus.h"
#include "netlyx/v3hooks.h"

SnmpSynchronized Snmp::v3Lock;

namespace {

int bindFailureStatus(int error) {
    switch (error) {
    case EADDRINUSE: return SNMP_STATUS_TRANSPORT_IN_USE;
    case EAFNOSUPPORT: return SNMP_STATUS_TRANSPORT_UNSUPPORTED;
    case ENOBUFS:
    case ENOMEM: return SNMP_STATUS_RESOURCE_UNAVAILABLE;
    case ENETUNREACH: return SNMP_STATUS_TRANSPORT_FAILED;
    default: return SNMP_STATUS_INTERNAL_ERROR;
    }
}

// A non-blocking datagram socket of `family`; a dual-stack IPv6 socket takes
// IPv4 peers too (as IPv4-mapped addresses). No SO_REUSEADDR: a port in use
// is reported, never shared.
int openSocket(int family) {
    int fd = socket(family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd >= 0 && family == AF_INET6) {
        int v6only = 0;
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof v6only);
    }
    return fd;
}

}  // namespace

Snmp::Snmp(int& status, unsigned short port) {
    SnmpEndpoint any;
    any.assign("::", port);
    init(status, any);
}

Snmp::Snmp(int& status, const UdpAddress& address) {
    SnmpEndpoint local;
    int endpointStatus = 0;
    if (!snmp_endpoint_of(GenAddress(address), address.get_port(), local, endpointStatus)) {
        status = constructionStatus_ = SNMP_STATUS_TRANSPORT_UNSUPPORTED;
        return;
    }
    // The IPv4 wildcard means every local address, IPv6 included.
    if (local.isV4() && local.ipText() == "0.0.0.0") local.assign("::", address.get_port());
    init(status, local);
}

void Snmp::init(int& status, const SnmpEndpoint& local) {
    const bool wildcard = !local.isV4() && local.ipText() == "::";
    int family = local.isV4() ? AF_INET : AF_INET6;
    socket_ = openSocket(family);
    SnmpEndpoint bindTo = local;
    if (socket_ < 0 && wildcard && errno == EAFNOSUPPORT) {
        // A system without IPv6: every local IPv4 address.
        family = AF_INET;
        bindTo.assign("0.0.0.0", local.port());
        socket_ = openSocket(family);
    }
    status = 0;
    sockaddr_storage address;
    socklen_t length = 0;
    if (socket_ < 0) {
        status = bindFailureStatus(errno);
    } else if (!bindTo.toSockAddr(family, address, length) ||
               bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        status = bindFailureStatus(errno);
        close(socket_);
        socket_ = -1;
    }
    constructionStatus_ = status;
}

Snmp::~Snmp() {
    if (constructionStatus_ != 0) return;
    // Outstanding requests end (callbacks get -8) before the socket number
    // can be reused by another session.
    snmpMessageQueue().DeleteSocketEntry(socket_);
    notify_unregister();
    close(socket_);
}

int Snmp::typed_request(unsigned short type, Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback,
                        const void* callback_data, long non_repeaters, long max_repetitions) {
    pdu.set_type(type);
    return snmp_engine(pdu, non_repeaters, max_repetitions, target, callback, callback_data);
}

int Snmp::get(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_GET, pdu, target); }

int Snmp::get(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
    return typed_request(PDU_GET_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::get_next(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_GETNEXT, pdu, target); }

int Snmp::get_next(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
    return typed_request(PDU_GETNEXT_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::set(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_SET, pdu, target); }

int Snmp::set(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
    return typed_request(PDU_SET_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions) {
    return typed_request(PDU_GETBULK, pdu, target, nullptr, nullptr, non_repeaters, max_repetitions);
}

int Snmp::get_bulk(Pdu& pdu, SnmpTarget& target, const int non_repeaters, const int max_repetitions,
                   SnmpCompletionCallback callback, const void* callback_data) {
    return typed_request(PDU_GETBULK_ASYNC, pdu, target, callback, callback_data, non_repeaters, max_repetitions);
}

int Snmp::inform(Pdu& pdu, SnmpTarget& target) {
    check_notify_timestamp(pdu);
    return typed_request(PDU_INFORM, pdu, target);
}

int Snmp::inform(Pdu& pdu, SnmpTarget& target, SnmpCompletionCallback callback, const void* callback_data) {
    check_notify_timestamp(pdu);
    return typed_request(PDU_INFORM_ASYNC, pdu, target, callback, callback_data);
}

int Snmp::response(Pdu& pdu, SnmpTarget& target) { return typed_request(PDU_RESPONSE, pdu, target); }

int Snmp::report(Pdu& pdu, SnmpTarget* target) {
    if (!target) return SNMP_STATUS_INVALID_TARGET;
    return typed_request(PDU_REPORT, pdu, *target);
}

int Snmp::cancel(const unsigned long request_id) {
    CSNMPMessageQueue& queue = snmpMessageQueue();
    SnmpSynchronize guard(queue);
    CSNMPMessage* message = queue.GetEntry(request_id);
    // Only this session's own requests can be cancelled through it.
    if (!message || message->GetSession() != this) return SNMP_STATUS_INVALID_REQID;
    const int status = queue.DeleteEntry(request_id);
    snmp_v3_delete_cache_entry(request_id);
    return status;
}

int Snmp::send_raw_data(unsigned char* data, unsigned int length, UdpAddress& destination, int socket) {
    SnmpEndpoint to;
    int status = 0;
    if (!snmp_endpoint_of(GenAddress(destination), destination.get_port(), to, status)) return SNMP_STATUS_FAILED;
    SnmpSynchronize guard(*this);
    return send_snmp_request(socket > 0 ? socket : socket_, data, length, to) == 0 ? SNMP_STATUS_SUCCESS
                                                                                   : SNMP_STATUS_FAILED;
}
