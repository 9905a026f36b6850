// Conversions between value texts and the raw octets of a part of a larger
// octet-string value. The multi-byte numbers of these internal forms are
// little-endian (they never leave the process); the 16-bit part syntaxes
// are big-endian, as in the octet strings that hold them.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "framework/MxAddressText.h"
#include "framework/MxDateNumber.h"
#include "framework/MxDateTime.h"
#include "framework/MxException.h"
#include "framework/MxOctets.h"
#include "framework/MxSNMPRequest2Controls.h"
#include "framework/MxText.h"
#include "netlyx/ctr64.h"
#include "netlyx/octet.h"
#include "netlyx/timetick.h"

namespace {

enum : int {
    ERR_BAD_SYNTAX = 11,
    ERR_PART_TOO_SHORT = 18,
    ERR_PART_OUT_OF_RANGE = 19,
};

constexpr int RestOfValue = -1;

// Per syntax: the fewest bytes OctetsToText reads (0: any) and the width
// of a part (RestOfValue: from the offset to the end). A MAC or IPv6
// address reads as its octets in hexadecimal, however many the switch
// holds: a held value of another length goes back as it was, never
// refused as a value nobody typed.
struct PartShape {
    int32_t Syntax;
    int MinBytes;
    int Width;
};

constexpr PartShape PartShapes[] = {
    {SYN_BOOLEAN, 4, 4},
    {SYN_INTEGER, 4, 4},
    {SYN_BITSTR, 0, RestOfValue},
    {SYN_OCTETSTR, 0, RestOfValue},
    {SYN_NULL, 0, 0},
    {SYN_OBJECTID, 0, RestOfValue},
    {SYN_IPADDRESS, 4, 4},
    {SYN_COUNTER, 4, 4},
    {SYN_GUAGE, 4, 4},
    {SYN_TIMETICKS, 4, 4},
    {SYN_OPAQUE, 0, RestOfValue},
    {SYN_NSAPADDR, 4, 4},
    {SYN_COUNTER64, 8, 8},
    {SYN_UINTEGER, 4, 4},
    {SYN_DOUBLE, 8, 8},
    {SYN_MACADDRESS, 0, 6},
    {SYN_DATETIME, 11, 11},
    {SYN_BCDATETIME, 8, 8},
    {SYN_DISPLAYSTR, 0, RestOfValue},
    {SYN_IPV6ADDRESS, 0, 16},
    {SYN_BITLIST, 0, RestOfValue},
    {SYN_INETADDRESS, 0, 16},
    {SYN_BOOL8, 0, 1},
    {SYN_INT8, 0, 1},
    {SYN_UINT8, 0, 1},
    {SYN_BOOL16, 2, 2},
    {SYN_INT16, 2, 2},
    {SYN_UINT16, 2, 2},
};

const PartShape& ShapeOf(int32_t syntax) {
    for (const PartShape& shape : PartShapes)
        if (shape.Syntax == syntax)
            return shape;
    ThrowFrameworkError(ERR_BAD_SYNTAX);
}

using Bytes = std::vector<uint8_t>;

OctetStr ToOctetStr(const Bytes& bytes) { return OctetStr(bytes.data(), bytes.size()); }

Bytes LittleEndian(uint64_t value, int count) {
    Bytes bytes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
}

uint64_t ReadLittleEndian(const OctetStr& octets, int count) {
    uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | octets[i];
    return value;
}

Bytes BigEndian16(uint32_t value) { return {static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)}; }

uint32_t Decimal32(const std::string& text) { return static_cast<uint32_t>(LeadingInteger(text)); }

// One byte per dotted number (its low 8 bits).
Bytes DottedBytes(const std::string& text) {
    Bytes bytes;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        bytes.push_back(static_cast<uint8_t>(LeadingInteger(text.substr(start, dot - start))));
        if (dot == std::string::npos)
            return bytes;
        start = dot + 1;
    }
}

Bytes ObjectIdBytes(const std::string& text) {
    Bytes bytes;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const Bytes word = LittleEndian(Decimal32(text.substr(start, dot - start)), 4);
        bytes.insert(bytes.end(), word.begin(), word.end());
        start = dot + 1;
    }
    return bytes;
}

std::string ObjectIdText(const OctetStr& octets) {
    std::string text;
    for (unsigned long i = 0; i + 4 <= octets.len(); i += 4) {
        OctetStr word(octets.data() + i, 4);
        text += (text.empty() ? "" : ".") + std::to_string(static_cast<uint32_t>(ReadLittleEndian(word, 4)));
    }
    return text;
}

std::string Truth(uint64_t value) { return value ? "true" : "false"; }

// Sub-identifiers: decimal numbers of 32 bits separated by dots.
bool IsDottedNumbers(const std::string& text) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = std::min(text.find('.', start), text.size());
        const std::string part = text.substr(start, dot - start);
        if (part.empty() || part.size() > 10 ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            std::stoull(part) > std::numeric_limits<uint32_t>::max())
            return false;
        if (dot == text.size())
            return true;
        start = dot + 1;
    }
}

// An object identifier that travels as typed: two arcs at least, the first
// 0 to 2 and, under 2, the second under 40, as the first two travel as one
// number (one arc alone would arrive as 0.0).
bool TravelsAsTyped(const std::string& text) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos)
        return false;
    const unsigned long long first = std::stoull(text.substr(0, dot));
    const std::size_t next = text.find('.', dot + 1);
    const unsigned long long second = std::stoull(text.substr(dot + 1, next - dot - 1));
    return first <= 2 && (first == 2 || second < 40);
}

bool IsWholeDouble(const std::string& text) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())))
        return false;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

} // namespace

OctetStr MxSNMPRequest2Controls::TextToOctets(const std::string& text, int32_t syntax) {
    ShapeOf(syntax);
    if (syntax == SYN_NULL || text == NullValueText)
        return OctetStr();
    switch (syntax) {
    case SYN_BOOLEAN:
        return ToOctetStr(LittleEndian(text == "true", 4));
    case SYN_INTEGER:
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return ToOctetStr(LittleEndian(Decimal32(text), 4));
    case SYN_OBJECTID:
        return ToOctetStr(ObjectIdBytes(text));
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        return ToOctetStr(DottedBytes(text));
    case SYN_TIMETICKS:
        return ToOctetStr(LittleEndian(static_cast<unsigned long>(TimeTicks(text.c_str())), 4));
    case SYN_COUNTER64:
        return ToOctetStr(LittleEndian(static_cast<uint64_t>(LeadingInteger(text)), 8));
    case SYN_DOUBLE: {
        const auto bytes = DoubleToOctets(LeadingDouble(text));
        return OctetStr(bytes.data(), bytes.size());
    }
    case SYN_DATETIME: {
        const auto bytes = MxDateTime(text).ToOctets();
        return OctetStr(bytes.data(), bytes.size());
    }
    case SYN_BCDATETIME: {
        const auto bytes = DoubleToOctets(ParseDateNumber(text).value_or(0.0));
        return OctetStr(bytes.data(), bytes.size());
    }
    case SYN_DISPLAYSTR:
        return OctetStr(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    case SYN_INETADDRESS:
        return ToOctetStr(InetAddressOctets(text).value_or(HexToOctets(text)));
    case SYN_MACADDRESS:
        return ToOctetStr(MacValueOctets(text).value_or(Bytes{}));
    case SYN_BOOL8:
        return ToOctetStr({static_cast<uint8_t>(text == "true")});
    case SYN_INT8:
    case SYN_UINT8:
        return ToOctetStr({static_cast<uint8_t>(Decimal32(text))});
    case SYN_BOOL16:
        return ToOctetStr(BigEndian16(text == "true"));
    case SYN_INT16:
    case SYN_UINT16:
        return ToOctetStr(BigEndian16(Decimal32(text) & 0xFFFF));
    default:
        return ToOctetStr(HexToOctets(text)); // the hexadecimal syntaxes
    }
}

bool MxSNMPRequest2Controls::EncodesExactly(const std::string& text, int32_t syntax) {
    ShapeOf(syntax);
    // "(NULL)" stands for no value: written, it would send a NULL where the
    // object takes a value of its syntax.
    if (syntax == SYN_NULL)
        return true;
    if (text == NullValueText)
        return false;
    const auto whole = [&text](int64_t low, int64_t high) {
        const std::optional<int64_t> number = ParseInt64(text);
        return number && *number >= low && *number <= high;
    };
    switch (syntax) {
    case SYN_BOOLEAN:
    case SYN_BOOL8:
    case SYN_BOOL16:
        return text == "true" || text == "false";
    case SYN_INTEGER:
        return whole(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return whole(0, std::numeric_limits<uint32_t>::max());
    case SYN_INT8:
        return whole(std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max());
    case SYN_UINT8:
        return whole(0, std::numeric_limits<uint8_t>::max());
    case SYN_INT16: // shown unsigned: an agent's value reads back as it was
        return whole(std::numeric_limits<int16_t>::min(), std::numeric_limits<uint16_t>::max());
    case SYN_UINT16:
        return whole(0, std::numeric_limits<uint16_t>::max());
    case SYN_COUNTER64:
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
               (text.size() < 20 || (text.size() == 20 && text <= "18446744073709551615"));
    case SYN_OBJECTID:
        return IsDottedNumbers(text);
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        return ParseDottedQuad(text).has_value();
    case SYN_DATETIME:
        return MxDateTime::IsValidText(text);
    case SYN_BCDATETIME:
        return ParseDateNumber(text).has_value();
    case SYN_DOUBLE:
        return IsWholeDouble(text);
    case SYN_TIMETICKS:
    case SYN_DISPLAYSTR:
        return true;
    case SYN_INETADDRESS:
        return InetAddressOctets(text).has_value();
    case SYN_MACADDRESS:
        return MacValueOctets(text).has_value();
    case SYN_IPV6ADDRESS:
        return ExactHexOctets(text, false).has_value();
    default:
        return ExactHexOctets(text, true).has_value(); // the hexadecimal syntaxes
    }
}

bool MxSNMPRequest2Controls::TravelsAsValue(const std::string& text, int32_t syntax) {
    return syntax != SYN_OBJECTID || !IsDottedNumbers(text) || TravelsAsTyped(text);
}

bool MxSNMPRequest2Controls::IsTypedForm(const std::string& text, int32_t syntax) {
    return syntax != SYN_INETADDRESS || text.empty() || IsDottedQuadText(text) || IsIPv6HexText(text);
}

std::string MxSNMPRequest2Controls::OctetsToText(const OctetStr& octets, int32_t syntax) {
    const PartShape& shape = ShapeOf(syntax);
    if (syntax == SYN_NULL)
        return NullValueText;
    // A text and an address of no octets are values of their own (an agent
    // holds an unset address so), written back as they were read.
    if (octets.len() == 0)
        return syntax == SYN_DISPLAYSTR || syntax == SYN_INETADDRESS ? "" : NullValueText;
    if (octets.len() < static_cast<unsigned long>(shape.MinBytes))
        ThrowFrameworkError(ERR_PART_TOO_SHORT);
    const auto word = [&octets](int count) { return ReadLittleEndian(octets, count); };
    const uint32_t word16 = static_cast<uint32_t>(octets[0]) << 8 | (octets.len() > 1 ? octets[1] : 0);
    switch (syntax) {
    case SYN_BOOLEAN:
        return Truth(word(4) & 0xFFFFFFFF);
    case SYN_INTEGER:
        return std::to_string(static_cast<int32_t>(word(4)));
    case SYN_COUNTER:
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return std::to_string(static_cast<uint32_t>(word(4)));
    case SYN_OBJECTID:
        return ObjectIdText(octets);
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
        return DottedQuad(octets.data());
    case SYN_TIMETICKS:
        return TimeTicks(static_cast<unsigned long>(word(4))).get_printable();
    case SYN_COUNTER64:
        return Counter64(static_cast<unsigned long>(word(8))).get_printable();
    case SYN_DOUBLE:
        return FormatGeneral(OctetsToDouble(octets.data(), 8));
    case SYN_DATETIME:
        return MxDateTime::FromOctets(octets.data(), 11).ToText();
    case SYN_BCDATETIME:
        return FormatDateNumber(OctetsToDouble(octets.data(), 8)).value_or("");
    case SYN_DISPLAYSTR:
        return std::string(reinterpret_cast<const char*>(octets.data()), octets.len());
    case SYN_INETADDRESS:
        return InetAddressText(octets.data(), octets.len());
    case SYN_BOOL8:
        return Truth(octets[0]);
    case SYN_INT8:
        return std::to_string(static_cast<int8_t>(octets[0]));
    case SYN_UINT8:
        return std::to_string(octets[0]);
    case SYN_BOOL16:
        return Truth(word16);
    case SYN_INT16:
    case SYN_UINT16:
        return std::to_string(word16);
    default:
        return OctetsToHex(octets.data(), octets.len()); // the hexadecimal syntaxes
    }
}

namespace {

// The octets a part of the syntax takes at the offset of the whole value;
// -1 when the value ends before the part does.
long PartWidth(const OctetStr& whole, int offset, int32_t partSyntax) {
    const auto length = static_cast<long>(whole.len());
    long width = ShapeOf(partSyntax).Width;
    if (partSyntax == SYN_INETADDRESS)
        width = length > 15 ? 16 : 4;
    if (width == RestOfValue)
        width = length - offset;
    if (offset < 0 || offset >= length || width < 0 || length < offset + width)
        return -1;
    return width;
}

} // namespace

bool MxSNMPRequest2Controls::PartFits(const OctetStr& whole, int offset, int32_t partSyntax) {
    return PartWidth(whole, offset, partSyntax) >= 0;
}

OctetStr MxSNMPRequest2Controls::ExtractPart(const OctetStr& whole, int offset, int32_t partSyntax) {
    ShapeOf(partSyntax); // an unknown syntax raises, whatever the value
    if (whole.len() == 0)
        return OctetStr();
    const long width = PartWidth(whole, offset, partSyntax);
    if (width < 0)
        ThrowFrameworkError(ERR_PART_OUT_OF_RANGE);
    return OctetStr(whole.data() + offset, static_cast<unsigned long>(width));
}
