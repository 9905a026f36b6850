#pragma once
// The values the simulated agent stores and serves: an SMI type tag (the
// BER tag of its encoding) with a number, octets or sub-identifiers, and
// object identifiers as plain vectors, ordered as SNMP orders them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kswsim {

using Oid = std::vector<uint32_t>;

enum class SmiType : uint8_t {
    Integer = 2,
    OctetString = 4,
    Null = 5,
    ObjectId = 6,
    IpAddress = 64,
    Counter32 = 65,
    Gauge32 = 66,
    TimeTicks = 67,
    Opaque = 68,
    Counter64 = 70,
    NoSuchObject = 128,
    NoSuchInstance = 129,
    EndOfMibView = 130,
};

struct SimValue {
    SmiType type = SmiType::Null;
    int64_t number = 0; // Integer (signed), Counter32/Gauge32/TimeTicks/Counter64 (unsigned)
    std::string octets; // OctetString, IpAddress (4 bytes), Opaque
    Oid oid;            // ObjectId

    static SimValue integer(int32_t v) { return {SmiType::Integer, v, {}, {}}; }
    static SimValue unsignedOf(SmiType t, uint64_t v) { return {t, static_cast<int64_t>(v), {}, {}}; }
    static SimValue string(std::string s) { return {SmiType::OctetString, 0, std::move(s), {}}; }
    static SimValue exception(SmiType t) { return {t, 0, {}, {}}; }

    bool isException() const { return static_cast<uint8_t>(type) >= 128; }
    bool operator==(const SimValue&) const = default;
};

// "1.3.6.1" <-> {1,3,6,1}; a leading dot is accepted. Nothing on bad text.
std::optional<Oid> parseOid(std::string_view text);
std::string oidText(const Oid& oid);
bool startsWith(const Oid& oid, const Oid& prefix);

// Type names of the data files ("Integer", "OctetString", ...), matched
// without regard to case; nothing for an unknown name.
std::optional<SmiType> smiTypeByName(std::string_view name);
std::string smiTypeName(SmiType type);

// Value text as the data files write it: decimal, dotted, or a quoted
// string (printable) or 0x hex (anything else).
std::string valueText(const SimValue& value);
std::string hexText(std::string_view bytes);

} // namespace kswsim
