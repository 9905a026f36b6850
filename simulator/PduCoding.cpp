#include "simulator/PduCoding.h"

#include <cstring>

namespace kswsim {

namespace {

template <typename T> Bytes storedForm(T value) {
    Bytes bytes(sizeof(T));
    std::memcpy(bytes.data(), &value, sizeof(T));
    return bytes;
}

// A value as the library's binding encoder takes it.
Bytes storedForm(const SimValue& value) {
    switch (value.type) {
    case SmiType::Integer:
        return storedForm(static_cast<int32_t>(value.number));
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
        return storedForm(static_cast<uint32_t>(value.number));
    case SmiType::Counter64: {
        auto number = static_cast<uint64_t>(value.number);
        return storedForm(counter64{static_cast<uint32_t>(number >> 32), static_cast<uint32_t>(number)});
    }
    case SmiType::OctetString:
    case SmiType::IpAddress:
    case SmiType::Opaque:
        return Bytes(value.octets.begin(), value.octets.end());
    case SmiType::ObjectId: {
        Bytes bytes(value.oid.size() * sizeof(uint32_t));
        if (!bytes.empty())
            std::memcpy(bytes.data(), value.oid.data(), bytes.size());
        return bytes;
    }
    default:
        return {};
    }
}

std::optional<Bytes> encodeBinding(const Binding& binding) {
    Bytes value = storedForm(binding.value);
    Bytes element(value.size() + binding.oid.size() * 5 + 32);
    auto room = static_cast<int32_t>(element.size());
    unsigned char* end = snmp_build_var_op(element.data(), binding.oid.data(), static_cast<int32_t>(binding.oid.size()),
                                           static_cast<unsigned char>(binding.value.type),
                                           static_cast<int32_t>(value.size()), value.data(), &room);
    if (!end)
        return std::nullopt;
    element.resize(static_cast<size_t>(end - element.data()));
    return element;
}

template <typename T> std::optional<T> fixed(const snmp_variable& variable) {
    if (variable.val_len != sizeof(T) || !variable.val)
        return std::nullopt;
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
        if (!number)
            return std::nullopt;
        value.number = *number;
        return value;
    }
    case BER_COUNTER32:
    case BER_GAUGE32:
    case BER_TIMETICKS:
    case BER_UINTEGER32: {
        auto number = fixed<uint32_t>(variable);
        if (!number)
            return std::nullopt;
        if (variable.type == BER_UINTEGER32)
            value.type = SmiType::Gauge32;
        value.number = *number;
        return value;
    }
    case BER_COUNTER64: {
        auto number = fixed<counter64>(variable);
        if (!number)
            return std::nullopt;
        value.number = static_cast<int64_t>((uint64_t{number->high} << 32) | number->low);
        return value;
    }
    case BER_OCTET_STRING:
    case BER_IPADDRESS:
    case BER_OPAQUE:
    case BER_NSAP:
        if (variable.type == BER_NSAP)
            value.type = SmiType::OctetString;
        value.octets.assign(reinterpret_cast<const char*>(variable.val), variable.val ? variable.val_len : 0);
        return value;
    case BER_OBJECT_ID: {
        auto count = static_cast<size_t>(variable.val_len) / sizeof(uint32_t);
        value.oid.resize(count);
        if (count)
            std::memcpy(value.oid.data(), variable.val, count * sizeof(uint32_t));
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

} // namespace

std::optional<Bytes> encodePdu(const AgentPdu& pdu) {
    Bytes bindings;
    for (const auto& binding : pdu.bindings) {
        auto element = encodeBinding(binding);
        if (!element)
            return std::nullopt;
        bindings.insert(bindings.end(), element->begin(), element->end());
    }
    Bytes requestId = berInteger(pdu.requestId), status = berInteger(pdu.errorStatus),
          index = berInteger(pdu.errorIndex), list = berElement(BER_SEQUENCE, bindings);
    return berElement(static_cast<uint8_t>(pdu.type), concat({&requestId, &status, &index, &list}));
}

std::optional<AgentPdu> fromRecord(const snmp_pdu& record) {
    if (!knownPduType(record.command))
        return std::nullopt;
    AgentPdu pdu;
    pdu.type = static_cast<PduType>(record.command);
    pdu.requestId = record.reqid;
    pdu.errorStatus = record.errstat;
    pdu.errorIndex = record.errindex;
    for (const snmp_variable* variable = record.variables; variable; variable = variable->next_variable) {
        auto value = valueOf(*variable);
        if (!value || variable->name_length < 0)
            return std::nullopt;
        pdu.bindings.push_back({Oid(variable->name, variable->name + variable->name_length), *value});
    }
    return pdu;
}

} // namespace kswsim
