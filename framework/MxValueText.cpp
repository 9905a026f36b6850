#include "framework/MxValueText.h"

#include <limits>
#include <optional>

#include "framework/MxAddressText.h"
#include "framework/MxDateNumber.h"
#include "framework/MxDateTime.h"
#include "framework/MxException.h"
#include "framework/MxNumbers.h"
#include "framework/MxOctets.h"
#include "framework/MxOptionList.h"
#include "framework/MxText.h"
#include "netlyx/address.h"
#include "netlyx/ctr64.h"
#include "netlyx/integer.h"
#include "netlyx/octet.h"
#include "netlyx/oid.h"
#include "netlyx/timetick.h"
#include "netlyx/vb.h"

namespace {

// The octets of the binding's value (an octet string, or the four bytes of
// an IpAddress); none for any other value.
std::vector<uint8_t> OctetsOf(const Vb& vb) {
    OctetStr octets;
    if (vb.get_value(octets) != 0)
        return {};
    return std::vector<uint8_t>(octets.data(), octets.data() + octets.len());
}

// The binding's value converted into the given class; the class's
// default value when the binding holds nothing convertible.
template <class Value> Value ValueOf(const Vb& vb) {
    Value value;
    vb.get_value(value);
    return value;
}

std::string DateNumberText(double number) { return FormatDateNumber(number).value_or(FormatGeneral(number)); }

// The text form of the binding by syntax, before the empty-value rule and
// the option list.
std::string RawText(int32_t syntax, const Vb& vb) {
    switch (syntax) {
    case SYN_BOOLEAN:
        return static_cast<long>(ValueOf<SnmpInt32>(vb)) != 0 ? "true" : "false";
    case SYN_INTEGER:
        return std::to_string(static_cast<int32_t>(static_cast<long>(ValueOf<SnmpInt32>(vb))));
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return std::to_string(static_cast<uint32_t>(static_cast<unsigned long>(ValueOf<SnmpUInt32>(vb))));
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST:
    case SYN_MACADDRESS:
    case SYN_IPV6ADDRESS:
        return OctetsToHex(OctetsOf(vb));
    case SYN_NULL:
        return NullValueText;
    case SYN_OBJECTID:
        return ValueOf<Oid>(vb).get_printable();
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        return ValueOf<IpAddress>(vb).get_printable();
    case SYN_TIMETICKS:
        return ValueOf<TimeTicks>(vb).get_printable();
    case SYN_COUNTER64:
        return ValueOf<Counter64>(vb).get_printable();
    case SYN_DOUBLE: {
        std::vector<uint8_t> octets = OctetsOf(vb);
        return FormatGeneral(OctetsToDouble(octets.data(), octets.size()));
    }
    case SYN_DATETIME: {
        std::vector<uint8_t> octets = OctetsOf(vb);
        return MxDateTime::FromOctets(octets.data(), octets.size()).ToText();
    }
    case SYN_BCDATETIME: {
        std::vector<uint8_t> octets = OctetsOf(vb);
        return DateNumberText(OctetsToDouble(octets.data(), octets.size()));
    }
    case SYN_DISPLAYSTR: {
        // The octets as they are, zeros and octets of any character set included.
        std::vector<uint8_t> octets = OctetsOf(vb);
        return std::string(octets.begin(), octets.end());
    }
    case SYN_INETADDRESS:
        return InetAddressText(OctetsOf(vb));
    default:
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    }
}

// Whether the binding counts as holding no value for the syntax. Octet
// strings of raw octets keep their text; texts and the date and number
// forms held in octets are empty only without octets (their first octet may
// well be 0).
bool IsEmptyValue(int32_t syntax, const Vb& vb) {
    switch (syntax) {
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_MACADDRESS:
    case SYN_IPV6ADDRESS:
    case SYN_BITLIST:
    case SYN_INETADDRESS:
        return false;
    case SYN_DOUBLE:
    case SYN_DATETIME:
    case SYN_BCDATETIME:
    case SYN_DISPLAYSTR:
        return OctetsOf(vb).empty();
    default:
        return *vb.get_printable_value() == '\0';
    }
}

OctetStr Octets(const uint8_t* data, std::size_t count) { return OctetStr(data, count); }
OctetStr Octets(const std::vector<uint8_t>& octets) { return Octets(octets.data(), octets.size()); }

// The octets a text names; a text that names none is refused, never sent
// as octets nobody typed.
OctetStr Named(const std::optional<std::vector<uint8_t>>& octets) {
    if (!octets)
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    return Octets(*octets);
}

// Hex text of an address that may carry an IPv6 zone ("...%eth0") keeps
// the protocol library's zone reading; any other text is whole octets in hex.
OctetStr AddressOctets(const std::string& text) {
    if (text.find('%') != std::string::npos)
        return OctetStr::from_hex_string(OctetStr(text.c_str()));
    return Named(ExactHexOctets(text, false));
}

} // namespace

void StoreVb(MxSNMPVarDef& var, const Vb& vb) {
    std::string text = RawText(var.Syntax, vb);
    // An object the agent does not hold has no value of any syntax: an
    // empty text or octets in its place would be written back as a value.
    if (vb.get_exception_status() != 0)
        text = NullValueText;
    else if (IsEmptyValue(var.Syntax, vb))
        text = var.Syntax == SYN_DISPLAYSTR ? std::string() : NullValueText;
    if (var.Options)
        text = var.Options->ValueToText(text);
    *var.Value = text;
}

void BuildVb(const MxSNMPVarDef& var, Vb& vb) {
    const std::string& value = *var.Value;
    std::string t = var.Options ? var.Options->TextToValue(value) : value;
    if (t == NullValueText) {
        vb.set_null();
        return;
    }
    switch (var.Syntax) {
    case SYN_BOOLEAN:
        vb.set_value(t == "true" ? 1 : 0);
        break;
    case SYN_NULL:
        vb.set_null();
        break;
    case SYN_INTEGER:
        vb.set_value(static_cast<long>(
            DecimalInRange(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
        break;
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        vb.set_value(static_cast<unsigned long>(DecimalInRange(t, 0, std::numeric_limits<uint32_t>::max())));
        break;
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
    case SYN_BITLIST:
        vb.set_value(Named(ExactHexOctets(t, true)));
        break;
    case SYN_MACADDRESS:
        vb.set_value(Named(MacValueOctets(t)));
        break;
    case SYN_IPV6ADDRESS:
        vb.set_value(AddressOctets(t));
        break;
    case SYN_OBJECTID: {
        Oid oid(t.c_str());
        if (!oid.valid())
            ThrowFrameworkError(MXE_BAD_SYNTAX);
        vb.set_value(oid);
        break;
    }
    case SYN_IPADDRESS:
    case SYN_NSAPADDR: {
        // Only a dotted quad is taken: no name look-up while a write is built.
        std::optional<std::array<uint8_t, 4>> quad = ParseDottedQuad(TrimText(t));
        if (!quad)
            ThrowFrameworkError(MXE_BAD_SYNTAX);
        vb.set_value(IpAddress(DottedQuad(quad->data()).c_str()));
        break;
    }
    case SYN_TIMETICKS:
        vb.set_value(TimeTicks(t.c_str()));
        break;
    case SYN_COUNTER64: {
        uint64_t number = DecimalCounter64(t);
        vb.set_value(Counter64(static_cast<uint32_t>(number >> 32), static_cast<uint32_t>(number)));
        break;
    }
    case SYN_DOUBLE: {
        std::array<uint8_t, 8> octets = DoubleToOctets(LeadingDouble(t));
        vb.set_value(Octets(octets.data(), octets.size()));
        break;
    }
    case SYN_DATETIME: {
        std::array<uint8_t, 11> octets = MxDateTime(t).ToOctets();
        vb.set_value(Octets(octets.data(), octets.size()));
        break;
    }
    case SYN_BCDATETIME: {
        std::optional<double> number = ParseDateNumber(t);
        if (!number)
            ThrowFrameworkError(MXE_BAD_SYNTAX);
        std::array<uint8_t, 8> octets = DoubleToOctets(*number);
        vb.set_value(Octets(octets.data(), octets.size()));
        break;
    }
    case SYN_DISPLAYSTR:
        vb.set_value(Octets(reinterpret_cast<const uint8_t*>(t.data()), t.size()));
        break;
    case SYN_INETADDRESS:
        // The octets the text shows, of whatever length the switch holds.
        vb.set_value(t.find('%') != std::string::npos ? AddressOctets(t) : Named(InetAddressOctets(t)));
        break;
    default:
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    }
}
