#include "simulator/PduRecord.h"

#include <cstring>

namespace kswsim {

namespace {

template <typename T>
bool addFixed(snmp_pdu* record, const Binding& binding, unsigned char tag, T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    return snmp_add_raw_var(record, binding.oid.data(), static_cast<int>(binding.oid.size()), tag, bytes,
                            sizeof(T)) == 0;
}

bool addBinding(snmp_pdu* record, const Binding& binding) {
    const SimValue& value = binding.value;
    auto tag = static_cast<unsigned char>(value.type);
    const uint32_t* name = binding.oid.data();
    int nameLength = static_cast<int>(binding.oid.size());
    switch (value.type) {
    case SmiType::Integer:
        return addFixed(record, binding, tag, static_cast<int32_t>(value.number));
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
        return addFixed(record, binding, tag, static_cast<uint32_t>(value.number));
    case SmiType::Counter64: {
        auto number = static_cast<uint64_t>(value.number);
        return addFixed(record, binding, tag,
                        counter64{static_cast<uint32_t>(number >> 32), static_cast<uint32_t>(number)});
    }
    case SmiType::OctetString:
    case SmiType::IpAddress:
    case SmiType::Opaque:
        return snmp_add_raw_var(record, name, nameLength, tag,
                                reinterpret_cast<const unsigned char*>(value.octets.data()),
                                static_cast<int32_t>(value.octets.size())) == 0;
    case SmiType::ObjectId:
        return snmp_add_raw_var(record, name, nameLength, tag,
                                reinterpret_cast<const unsigned char*>(value.oid.data()),
                                static_cast<int32_t>(value.oid.size() * sizeof(uint32_t))) == 0;
    default:
        return snmp_add_raw_var(record, name, nameLength, tag, nullptr, 0) == 0;
    }
}

template <typename T>
std::optional<T> fixed(const snmp_variable& variable) {
    if (variable.val_len != sizeof(T) || !variable.val) return std::nullopt;
    T value;
    std::memcpy(&value, variable.val, sizeof(T));
    return value;
}

std::optional<SimValue> valueOf(const snmp_variable& variable) {
    SimValue value;
    value.type = static_cast<SmiType>(variable.type);
    switch (variable.type) {
    case BER_INTEGER: {
        auto number = fixed<int32_t>(variable);
        if (!number) return std::nullopt;
        value.number = *number;
        return value;
    }
    case BER_COUNTER32:
    case BER_GAUGE32:
    case BER_TIMETICKS:
    case BER_UINTEGER32: {
        auto number = fixed<uint32_t>(variable);
        if (!number) return std::nullopt;
        if (variable.type == BER_UINTEGER32) value.type = SmiType::Gauge32;
        value.number = *number;
        return value;
    }
    case BER_COUNTER64: {
        auto number = fixed<counter64>(variable);
        if (!number) return std::nullopt;
        value.number = static_cast<int64_t>((uint64_t{number->high} << 32) | number->low);
        return value;
    }
    case BER_OCTET_STRING:
    case BER_IPADDRESS:
    case BER_OPAQUE:
    case BER_NSAP:
        if (variable.type == BER_NSAP) value.type = SmiType::OctetString;
        value.octets.assign(reinterpret_cast<const char*>(variable.val), variable.val ? variable.val_len : 0);
        return value;
    case BER_OBJECT_ID: {
        auto count = static_cast<size_t>(variable.val_len) / sizeof(uint32_t);
        value.oid.resize(count);
        if (count) std::memcpy(value.oid.data(), variable.val, count * sizeof(uint32_t));
        return value;
    }
    case BER_NULL:
    case BER_NOSUCHOBJECT:
    case BER_NOSUCHINSTANCE:
    case BER_ENDOFMIBVIEW:
        return value;
    default:
        return std::nullopt;
    }
}

bool knownPduType(int32_t command) { return command >= 0xA0 && command <= 0xA8; }

}  // namespace

PduRecord toRecord(const AgentPdu& pdu) {
    PduRecord record(snmp_pdu_create(static_cast<int>(pdu.type)));
    if (!record) return nullptr;
    record->reqid = pdu.requestId;
    record->errstat = pdu.errorStatus;
    record->errindex = pdu.errorIndex;
    for (const auto& binding : pdu.bindings)
        if (!addBinding(record.get(), binding)) return nullptr;
    return record;
}

std::optional<AgentPdu> fromRecord(const snmp_pdu& record) {
    if (!knownPduType(record.command)) return std::nullopt;
    AgentPdu pdu;
    pdu.type = static_cast<PduType>(record.command);
    pdu.requestId = record.reqid;
    pdu.errorStatus = record.errstat;
    pdu.errorIndex = record.errindex;
    for (const snmp_variable* variable = record.variables; variable; variable = variable->next_variable) {
        auto value = valueOf(*variable);
        if (!value || variable->name_length < 0) return std::nullopt;
        pdu.bindings.push_back({Oid(variable->name, variable->name + variable->name_length), *value});
    }
    return pdu;
}

}  // namespace kswsim
