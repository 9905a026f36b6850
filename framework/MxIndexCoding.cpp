#include "framework/MxIndexCoding.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "framework/MxAddressText.h"
#include "framework/MxDateNumber.h"
#include "framework/MxDateTime.h"
#include "framework/MxException.h"
#include "framework/MxNumbers.h"
#include "framework/MxOctets.h"
#include "framework/MxOptionList.h"
#include "framework/MxText.h"
#include "netlyx/ctr64.h"
#include "netlyx/timetick.h"

namespace {

using SubIds = std::vector<uint32_t>;
// The sub-identifiers of an instance from one index column on.
using SubIdView = std::span<const uint32_t>;

[[noreturn]] void TooShort() { ThrowFrameworkError(MXE_BAD_KEY_COUNT); }
[[noreturn]] void NotCodable() { ThrowFrameworkError(MXE_BAD_SYNTAX); }

// The sub-identifiers of a dotted text; a malformed text raises framework
// error n.
SubIds ParseSubIds(const std::string& text, int error) {
    SubIds ids;
    if (text.empty())
        return ids;
    std::size_t pos = 0;
    for (;;) {
        uint64_t value = 0;
        std::size_t digits = 0;
        for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos, ++digits) {
            value = value * 10 + static_cast<uint64_t>(text[pos] - '0');
            if (value > std::numeric_limits<uint32_t>::max())
                ThrowFrameworkError(error);
        }
        if (digits == 0)
            ThrowFrameworkError(error);
        ids.push_back(static_cast<uint32_t>(value));
        if (pos == text.size())
            return ids;
        if (text[pos++] != '.')
            ThrowFrameworkError(error);
    }
}

std::string JoinSubIds(SubIdView ids, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from)
            text += '.';
        text += std::to_string(ids[i]);
    }
    return text;
}

void Require(SubIdView ids, std::size_t count) {
    if (ids.size() < count)
        TooShort();
}

std::vector<uint8_t> LowOctets(SubIdView ids, std::size_t from, std::size_t to) {
    std::vector<uint8_t> octets;
    for (std::size_t i = from; i < to; ++i)
        octets.push_back(static_cast<uint8_t>(ids[i]));
    return octets;
}

std::string HexOf(SubIdView ids, std::size_t from, std::size_t to) { return OctetsToHex(LowOctets(ids, from, to)); }

std::string CharsOf(SubIdView ids, std::size_t from, std::size_t to) {
    std::vector<uint8_t> octets = LowOctets(ids, from, to);
    return std::string(octets.begin(), octets.end());
}

// The length L of a length-prefixed index, checked against the instance.
std::size_t PrefixedLength(SubIdView ids) {
    Require(ids, 1);
    std::size_t length = ids[0];
    Require(ids, length + 1);
    return length;
}

double DoubleOf(SubIdView ids) {
    Require(ids, 2);
    uint8_t octets[8];
    for (int i = 0; i < 4; ++i) {
        octets[i] = static_cast<uint8_t>(ids[0] >> (8 * i));
        octets[4 + i] = static_cast<uint8_t>(ids[1] >> (8 * i));
    }
    return OctetsToDouble(octets, 8);
}

struct Decoded {
    std::string Value;
    std::size_t Used;
};

// The text of the instance from its sub-identifier `first` on, as written.
std::string_view TextFrom(std::string_view instance, std::size_t first) {
    std::size_t start = 0;
    for (; first > 0; --first)
        start = instance.find('.', start) + 1;
    return instance.substr(start);
}

// Decodes index column k from the sub-identifiers `s`, which the instance
// text `instance` writes.
Decoded DecodeBySyntax(const MxSNMPVarList& list, int k, std::string_view instance, SubIdView s) {
    const MxSNMPVarDef& var = *list.GetVar(k);
    const std::size_t n = s.size();
    const bool last = k == list.KeyCount - 1;
    const bool implied = list.IsImplied(k);
    switch (var.Syntax) {
    case SYN_BOOLEAN:
        Require(s, 1);
        return {s[0] ? "true" : "false", 1};
    // An integer key codes as its own sub-identifier, never as a negative
    // number: a row the switch holds at 2^31 or more is shown as that row.
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        Require(s, 1);
        return {std::to_string(s[0]), 1};
    case SYN_TIMETICKS:
        Require(s, 1);
        return {TimeTicks(static_cast<unsigned long>(s[0])).get_printable(), 1};
    case SYN_COUNTER64:
        Require(s, 2);
        return {Counter64(s[0], s[1]).get_printable(), 2};
    case SYN_DOUBLE:
        return {FormatGeneral(DoubleOf(s)), 2};
    case SYN_BCDATETIME: {
        double number = DoubleOf(s);
        return {FormatDateNumber(number).value_or(FormatGeneral(number)), 2};
    }
    case SYN_NULL:
        return {NullValueText, 0};
    case SYN_IPADDRESS:
    case SYN_NSAPADDR: {
        Require(s, 4);
        std::vector<uint8_t> octets = LowOctets(s, 0, 4);
        return {DottedQuad(octets.data()), 4};
    }
    case SYN_MACADDRESS:
        Require(s, 6);
        return {HexOf(s, 0, 6), 6};
    case SYN_DATETIME: {
        Require(s, 11);
        std::vector<uint8_t> octets = LowOctets(s, 0, 11);
        return {MxDateTime::FromOctets(octets.data(), octets.size()).ToText(), 11};
    }
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST: {
        if (last && implied)
            return {HexOf(s, 0, n), n};
        if (var.Syntax == SYN_OCTETSTR && k == 1 && !last && n == 9)
            return {HexOf(s, 0, 8), 8};
        if (last) {
            Require(s, 1);
            return {HexOf(s, 1, n), n};
        }
        std::size_t length = PrefixedLength(s);
        return {HexOf(s, 1, length + 1), length + 1};
    }
    case SYN_DISPLAYSTR: {
        if (last && implied)
            return {CharsOf(s, 0, n), n};
        std::size_t length = PrefixedLength(s);
        return {CharsOf(s, 1, length + 1), length + 1};
    }
    case SYN_IPV6ADDRESS:
        if (last && implied)
            return {HexOf(s, 0, n), n};
        Require(s, 16);
        return {HexOf(s, 0, 16), 16};
    case SYN_OBJECTID: {
        if (last && implied)
            return {std::string(instance), n};
        std::size_t length = PrefixedLength(s);
        return {JoinSubIds(s, 1, length + 1), length + 1};
    }
    case SYN_INETADDRESS: {
        // Its octets, however many the switch holds: a row whose address is
        // of another length than four or sixteen is listed as itself, not
        // as some other row's address or not at all.
        if (last && implied)
            return {InetAddressText(LowOctets(s, 0, n)), n};
        std::size_t length = PrefixedLength(s);
        return {InetAddressText(LowOctets(s, 1, length + 1)), length + 1};
    }
    default:
        NotCodable();
    }
}

void AppendOctets(SubIds& ids, const std::vector<uint8_t>& octets) {
    ids.insert(ids.end(), octets.begin(), octets.end());
}

void AppendCounted(SubIds& ids, const std::vector<uint8_t>& octets, bool withLength) {
    if (withLength)
        ids.push_back(static_cast<uint32_t>(octets.size()));
    AppendOctets(ids, octets);
}

void AppendDouble(SubIds& ids, double value) {
    std::array<uint8_t, 8> octets = DoubleToOctets(value);
    uint32_t low = 0;
    uint32_t high = 0;
    for (int i = 0; i < 4; ++i) {
        low |= static_cast<uint32_t>(octets[static_cast<std::size_t>(i)]) << (8 * i);
        high |= static_cast<uint32_t>(octets[static_cast<std::size_t>(4 + i)]) << (8 * i);
    }
    ids.push_back(low);
    ids.push_back(high);
}

// The four numbers of a dotted quad, appended to the sub-identifiers.
void AppendQuad(SubIds& ids, const std::string& text) {
    const std::optional<std::array<uint8_t, 4>> quad = ParseDottedQuad(TrimText(text));
    if (!quad)
        NotCodable();
    ids.insert(ids.end(), quad->begin(), quad->end());
}

// The octets a hexadecimal text names; a text that names none (another
// character, half an octet where `oddFirst` does not allow one) cannot be coded.
std::vector<uint8_t> NamedOctets(std::string_view text, bool oddFirst) {
    std::optional<std::vector<uint8_t>> octets = ExactHexOctets(text, oddFirst);
    if (!octets)
        NotCodable();
    return *octets;
}

// Exactly count octets in hex text; any other text cannot be coded.
std::vector<uint8_t> FixedOctets(const std::string& text, std::size_t count) {
    std::vector<uint8_t> octets = NamedOctets(text, false);
    if (octets.size() != count)
        NotCodable();
    return octets;
}

SubIds EncodeBySyntax(const MxSNMPVarList& list, int k) {
    const MxSNMPVarDef& var = *list.GetVar(k);
    const std::string t = var.Options ? var.Options->TextToValue(*var.Value) : *var.Value;
    const bool withLength = !(k == list.KeyCount - 1 && list.IsImplied(k));
    SubIds ids;
    switch (var.Syntax) {
    case SYN_BOOLEAN:
        ids.push_back(t == "true" ? 1 : 0);
        break;
    case SYN_INTEGER:
        // A negative Integer32 is the value a key of 2^31 or more carries
        // once written as an Integer32: it codes back to that instance.
        ids.push_back(static_cast<uint32_t>(
            DecimalInRange(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<uint32_t>::max())));
        break;
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        ids.push_back(static_cast<uint32_t>(DecimalInRange(t, 0, std::numeric_limits<uint32_t>::max())));
        break;
    case SYN_TIMETICKS:
        ids.push_back(TimeTicks::parse_text(t.c_str()));
        break;
    case SYN_COUNTER64: {
        uint64_t value = DecimalCounter64(t);
        ids.push_back(static_cast<uint32_t>(value >> 32));
        ids.push_back(static_cast<uint32_t>(value));
        break;
    }
    case SYN_DOUBLE:
        AppendDouble(ids, LeadingDouble(t));
        break;
    case SYN_BCDATETIME: {
        std::optional<double> number = ParseDateNumber(t);
        if (!number)
            NotCodable();
        AppendDouble(ids, *number);
        break;
    }
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        AppendQuad(ids, t);
        break;
    case SYN_MACADDRESS: {
        const std::optional<std::array<uint8_t, 6>> mac = MacTextOctets(TrimText(t));
        if (!mac)
            NotCodable();
        ids.clear();
        for (const uint8_t octet : *mac)
            ids.push_back(octet);
        break;
    }
    case SYN_IPV6ADDRESS:
        AppendOctets(ids, FixedOctets(t, 16));
        break;
    case SYN_DATETIME: {
        std::array<uint8_t, 11> octets = MxDateTime(t).ToOctets();
        ids.assign(octets.begin(), octets.end());
        break;
    }
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST:
        AppendCounted(ids, NamedOctets(t, true), withLength);
        break;
    case SYN_DISPLAYSTR:
        AppendCounted(ids, std::vector<uint8_t>(t.begin(), t.end()), withLength);
        break;
    case SYN_OBJECTID: {
        SubIds oid = ParseSubIds(t, MXE_BAD_SYNTAX);
        if (withLength)
            ids.push_back(static_cast<uint32_t>(oid.size()));
        ids.insert(ids.end(), oid.begin(), oid.end());
        break;
    }
    case SYN_NULL:
        break;
    case SYN_INETADDRESS: {
        // Octet for octet, so that a held key is written at its own row.
        const std::optional<std::vector<uint8_t>> octets = InetAddressOctets(TrimText(t));
        if (!octets)
            NotCodable();
        AppendCounted(ids, *octets, withLength);
        break;
    }
    default:
        NotCodable();
    }
    return ids;
}

} // namespace

namespace {

// Stores index column k's value from the instance's sub-identifiers `ids`
// (written as `instance`) and answers how many it used.
std::size_t StoreIndex(MxSNMPVarList& list, int k, std::string_view instance, SubIdView ids) {
    Decoded decoded = DecodeBySyntax(list, k, instance, ids);
    MxSNMPVarDef& var = *list.GetVar(k);
    *var.Value = var.Options ? var.Options->ValueToText(decoded.Value) : std::move(decoded.Value);
    return decoded.Used;
}

} // namespace

std::string DecodeIndex(MxSNMPVarList& list, int k, const std::string& instance) {
    const SubIds ids = ParseSubIds(instance, MXE_BAD_KEY_COUNT);
    return JoinSubIds(ids, StoreIndex(list, k, instance, ids), ids.size());
}

std::string EncodeIndex(const MxSNMPVarList& list, int k) {
    SubIds ids = EncodeBySyntax(list, k);
    return JoinSubIds(ids, 0, ids.size());
}

namespace {

// Stores every index column from the row instance's sub-identifiers `ids`,
// written as `instance`.
void StoreRow(MxSNMPVarList& list, SubIdView ids, std::string_view instance) {
    std::size_t used = 0;
    for (int k = 0; k < list.KeyCount; ++k) {
        if (used == ids.size())
            TooShort();
        MxSNMPVarDef& var = *list.GetVar(k);
        if (!list.IsReadable(k))
            *var.LastOid = std::string(var.Oid ? var.Oid : "") + "." + std::string(instance);
        used += StoreIndex(list, k, TextFrom(instance, used), ids.subspan(used));
    }
}

} // namespace

void SetRowInstance(MxSNMPVarList& list, const std::string& instance) {
    if (list.KeyCount > 0)
        StoreRow(list, ParseSubIds(instance, MXE_BAD_KEY_COUNT), instance);
}

void SetRowInstance(MxSNMPVarList& list, std::span<const uint32_t> instance) {
    if (list.KeyCount <= 0)
        return;
    // The text only where a column takes it: an index column that is not
    // read, or an object identifier.
    bool printed = false;
    for (int k = 0; k < list.KeyCount; ++k)
        printed = printed || !list.IsReadable(k) || list.GetVar(k)->Syntax == SYN_OBJECTID;
    StoreRow(list, instance, printed ? JoinSubIds(instance, 0, instance.size()) : std::string());
}

std::string BuildInstance(const MxSNMPVarList& list) {
    std::string instance;
    for (int k = 0; k < list.KeyCount; ++k) {
        std::string piece = EncodeIndex(list, k);
        if (piece.empty())
            continue;
        if (!instance.empty())
            instance += '.';
        instance += piece;
    }
    return instance;
}
