#include "simulator/SimValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace kswsim {

std::optional<Oid> parseOid(std::string_view text) {
    if (!text.empty() && text.front() == '.')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // Sized once: the agent parses an identifier for every line of its data
    // at start, and growing each one a component at a time allocated five
    // times over.
    Oid oid;
    oid.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '.')) + 1);
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t dot = text.find('.', pos);
        if (dot == std::string_view::npos)
            dot = text.size();
        std::string_view part = text.substr(pos, dot - pos);
        uint32_t value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        oid.push_back(value);
        pos = dot + 1;
    }
    return oid;
}

std::string oidText(const Oid& oid) {
    std::string text;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            text += '.';
        text += std::to_string(oid[i]);
    }
    return text;
}

bool startsWith(const Oid& oid, const Oid& prefix) {
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

namespace {

struct TypeName {
    const char* name;
    SmiType type;
};

// The first name of each type is the one written back.
constexpr std::array kTypeNames{
    TypeName{"Integer", SmiType::Integer},
    TypeName{"Integer32", SmiType::Integer},
    TypeName{"OctetString", SmiType::OctetString},
    TypeName{"String", SmiType::OctetString},
    TypeName{"ObjectId", SmiType::ObjectId},
    TypeName{"Oid", SmiType::ObjectId},
    TypeName{"IpAddress", SmiType::IpAddress},
    TypeName{"Counter32", SmiType::Counter32},
    TypeName{"Counter", SmiType::Counter32},
    TypeName{"Gauge32", SmiType::Gauge32},
    TypeName{"Unsigned32", SmiType::Gauge32},
    TypeName{"TimeTicks", SmiType::TimeTicks},
    TypeName{"Opaque", SmiType::Opaque},
    TypeName{"Counter64", SmiType::Counter64},
    TypeName{"Null", SmiType::Null},
    TypeName{"noSuchObject", SmiType::NoSuchObject},
    TypeName{"noSuchInstance", SmiType::NoSuchInstance},
    TypeName{"endOfMibView", SmiType::EndOfMibView},
};

bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<SmiType> smiTypeByName(std::string_view name) {
    for (const auto& entry : kTypeNames)
        if (equalNoCase(entry.name, name))
            return entry.type;
    return std::nullopt;
}

std::string smiTypeName(SmiType type) {
    for (const auto& entry : kTypeNames)
        if (entry.type == type)
            return entry.name;
    return "Unknown";
}

std::string hexText(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

std::string valueText(const SimValue& value) {
    switch (value.type) {
    case SmiType::Integer:
    case SmiType::Counter32:
    case SmiType::Gauge32:
    case SmiType::TimeTicks:
        return std::to_string(value.number);
    case SmiType::Counter64:
        return std::to_string(static_cast<uint64_t>(value.number));
    case SmiType::ObjectId:
        return oidText(value.oid);
    case SmiType::IpAddress: {
        std::string text;
        for (size_t i = 0; i < value.octets.size(); ++i) {
            if (i)
                text += '.';
            text += std::to_string(static_cast<unsigned char>(value.octets[i]));
        }
        return text;
    }
    case SmiType::OctetString:
    case SmiType::Opaque: {
        bool printable = std::all_of(value.octets.begin(), value.octets.end(), [](char c) {
            return std::isprint(static_cast<unsigned char>(c)) && c != '"' && c != '\\';
        });
        if (printable)
            return "\"" + value.octets + "\"";
        return "0x" + hexText(value.octets);
    }
    default:
        return "";
    }
}

} // namespace kswsim
