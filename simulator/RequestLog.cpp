#include "simulator/RequestLog.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace kswsim {

namespace {

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    std::time_t seconds = static_cast<std::time_t>(millis / 1000);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis % 1000));
    return text;
}

std::string bindingJson(const Binding& binding, bool withValue) {
    std::string text = "{\"oid\":" + RequestLog::json(oidText(binding.oid));
    if (withValue) {
        text += ",\"type\":" + RequestLog::json(smiTypeName(binding.value.type));
        bool octets = binding.value.type == SmiType::OctetString || binding.value.type == SmiType::Opaque;
        text += ",\"value\":" + RequestLog::json(octets ? binding.value.octets : valueText(binding.value));
        if (octets)
            text += ",\"hex\":" + RequestLog::json(hexText(binding.value.octets));
    }
    return text + "}";
}

} // namespace

RequestLog::RequestLog(const std::string& path) : path_(path) {
    if (!path.empty())
        file_.open(path, std::ios::app);
}

std::string RequestLog::json(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

void RequestLog::write(const std::string& fields) {
    file_ << "{\"time\":" << json(timestamp()) << fields << "}\n";
    file_.flush();
}

void RequestLog::request(SnmpVersion version, const std::string& securityName, const AgentPdu& request,
                         const AgentPdu& reply) {
    if (path_.empty())
        return;
    std::string fields = ",\"version\":" + json(versionName(version));
    fields += version == SnmpVersion::V3 ? ",\"user\":" : ",\"community\":";
    fields += json(securityName);
    fields += ",\"pdu\":" + json(pduTypeName(request.type));
    fields += ",\"request_id\":" + std::to_string(request.requestId);
    if (request.type == PduType::GetBulk) {
        fields += ",\"non_repeaters\":" + std::to_string(request.errorStatus);
        fields += ",\"max_repetitions\":" + std::to_string(request.errorIndex);
    }
    fields += ",\"bindings\":[";
    for (size_t i = 0; i < request.bindings.size(); ++i) {
        if (i)
            fields += ',';
        fields += bindingJson(request.bindings[i], request.type == PduType::Set);
    }
    fields += "],\"error_status\":" + json(errorStatusName(static_cast<ErrorStatus>(reply.errorStatus)));
    fields += ",\"error_index\":" + std::to_string(reply.errorIndex);
    write(fields);
}

void RequestLog::refused(const std::string& peer, const std::string& reason) {
    if (path_.empty())
        return;
    write(",\"from\":" + json(peer) + ",\"refused\":" + json(reason));
}

} // namespace kswsim
