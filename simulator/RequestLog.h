#pragma once
// The request log: one JSON object per line for every request answered
// and every datagram refused, flushed at once so tests can read it.
//
// {"time":"2026-01-02T03:04:05.678Z","version":"v2c","community":"quiver",
//  "pdu":"set","request_id":7,"bindings":[{"oid":"1.3.6.1.2.1.1.5.0",
//  "type":"OctetString","value":"core-1"}],"error_status":"noError","error_index":0}
//
// Set bindings carry type and value; string values are the bytes as text
// (non-printable bytes escaped), with "hex" beside them.

#include <fstream>
#include <optional>
#include <string>

#include "simulator/AgentPdu.h"

namespace kswsim {

class RequestLog {
public:
    // An empty path logs nothing.
    explicit RequestLog(const std::string& path);
    bool ok() const { return path_.empty() || file_.good(); }

    void request(SnmpVersion version, const std::string& securityName, const AgentPdu& request, const AgentPdu& reply);
    void refused(const std::string& peer, const std::string& reason);

    static std::string json(const std::string& text);

private:
    void write(const std::string& fields);

    std::string path_;
    std::ofstream file_;
};

} // namespace kswsim
