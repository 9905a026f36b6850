#include "simulator/ValueText.h"

namespace kswsim {

namespace {

std::optional<std::string> parseHex(std::string_view text) {
    if (text.size() % 2)
        return std::nullopt;
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        if (ec != std::errc() || end != text.data() + i + 2)
            return std::nullopt;
        bytes += static_cast<char>(value);
    }
    return bytes;
}

std::optional<std::string> parseQuoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::nullopt;
    text = text.substr(1, text.size() - 2);
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            bytes += text[i];
            continue;
        }
        if (++i >= text.size())
            return std::nullopt;
        switch (text[i]) {
        case 'n':
            bytes += '\n';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'x': {
            auto byte = i + 2 < text.size() ? parseHex(text.substr(i + 1, 2)) : std::nullopt;
            if (!byte)
                return std::nullopt;
            bytes += *byte;
            i += 2;
            break;
        }
        default:
            bytes += text[i];
        }
    }
    return bytes;
}

std::optional<std::string> parseOctets(std::string_view text) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseHex(text.substr(2));
    return parseQuoted(text);
}

std::optional<std::string> parseIpAddress(std::string_view text) {
    auto parts = parseOid(text);
    if (!parts || parts->size() != 4)
        return std::nullopt;
    std::string bytes;
    for (uint32_t part : *parts) {
        if (part > 255)
            return std::nullopt;
        bytes += static_cast<char>(part);
    }
    return bytes;
}

} // namespace

std::optional<SimValue> parseValue(SmiType type, std::string_view text) {
    SimValue value{type, 0, {}, {}};
    switch (type) {
    case SmiType::Integer: {
        auto number = parseNumber<int32_t>(text);
        if (!number)
            return std::nullopt;
        value.number = *number;
        return value;
    }
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks: {
        auto number = parseNumber<uint32_t>(text);
        if (!number)
            return std::nullopt;
        value.number = *number;
        return value;
    }
    case SmiType::Counter64: {
        auto number = parseNumber<uint64_t>(text);
        if (!number)
            return std::nullopt;
        value.number = static_cast<int64_t>(*number);
        return value;
    }
    case SmiType::OctetString:
    case SmiType::Opaque: {
        auto octets = parseOctets(text);
        if (!octets)
            return std::nullopt;
        value.octets = *octets;
        return value;
    }
    case SmiType::IpAddress: {
        auto octets = parseIpAddress(text);
        if (!octets)
            return std::nullopt;
        value.octets = *octets;
        return value;
    }
    case SmiType::ObjectId: {
        auto oid = parseOid(text);
        if (!oid)
            return std::nullopt;
        value.oid = *oid;
        return value;
    }
    case SmiType::Null:
        return value;
    default:
        return std::nullopt;
    }
}

} // namespace kswsim
