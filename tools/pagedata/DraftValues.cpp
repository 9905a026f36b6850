#include "tools/pagedata/DraftValues.h"

#include <cstdio>

#include "framework/MxOptionList.h"
#include "framework/MxSNMPVarDef.h"

namespace {

constexpr int PortListOctets = 96;

bool Implied(const MxSNMPVarDef& column) { return (column.Access & ACC_IMPLIED) != 0; }

std::string Hex(const std::string& octets) {
    std::string text = "0x";
    for (unsigned char octet : octets) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", octet);
        text += pair;
    }
    return text;
}

// The column's name as a word of the value: "Port Name" -> "port-name".
std::string NameWord(const MxSNMPVarDef& column) {
    std::string word;
    for (const char* c = column.Name ? column.Name : ""; *c; ++c) {
        const char lower = static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
        if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9'))
            word += lower;
        else if (!word.empty() && word.back() != '-')
            word += '-';
    }
    while (!word.empty() && word.back() == '-')
        word.pop_back();
    return word.empty() ? "value" : word;
}

// A port list with the row's port, the one after it and the last port of
// the first unit as members.
std::string PortList(int row) {
    std::string octets(PortListOctets, '\0');
    for (int port : {row, row + 1, 28}) {
        const int bit = port - 1;
        octets[static_cast<size_t>(bit / 8)] =
            static_cast<char>(octets[static_cast<size_t>(bit / 8)] | (0x80 >> (bit % 8)));
    }
    return Hex(octets);
}

std::string TextIndexOctets(const MxSNMPVarDef& column, int row) {
    return NameWord(column) + "-" + std::to_string(row);
}

} // namespace

std::string AgentType(const MxSNMPVarDef& column) {
    switch (column.Syntax) {
    case SYN_BOOLEAN:
    case SYN_INTEGER:
        return "Integer";
    case SYN_OBJECTID:
        return "ObjectId";
    case SYN_IPADDRESS:
        return "IpAddress";
    case SYN_COUNTER:
        return "Counter32";
    case SYN_GUAGE:
    case SYN_UINTEGER:
        return "Gauge32";
    case SYN_TIMETICKS:
        return "TimeTicks";
    case SYN_COUNTER64:
        return "Counter64";
    default:
        return "OctetString";
    }
}

std::string DraftValue(const MxSNMPVarDef& column, int row) {
    if (column.Options && column.Options->GetCount() != 0) {
        const std::string value = column.Options->GetItem((row - 1) % column.Options->GetCount()).ValueText;
        return AgentType(column) == "OctetString" ? "\"" + value + "\"" : value;
    }
    const std::string n = std::to_string(row);
    switch (column.Syntax) {
    case SYN_BOOLEAN:
        return "1";
    case SYN_INTEGER:
    case SYN_UINTEGER:
        return n;
    case SYN_GUAGE:
        return std::to_string(row * 100);
    case SYN_COUNTER:
        return std::to_string(row * 1013);
    case SYN_COUNTER64:
        // Above 2^32, so that a page that cuts it to 32 bits shows it.
        return std::to_string(4294967296ULL + static_cast<uint64_t>(row) * 123457);
    case SYN_TIMETICKS:
        return std::to_string(row * 360000);
    case SYN_OBJECTID:
        return "1.3.6.1.4.1.64223." + n;
    case SYN_IPADDRESS:
        return "192.168." + n + ".1";
    case SYN_MACADDRESS:
        return Hex(std::string{'\x00', '\x1B', '\x7A', '\x43', '\x01', static_cast<char>(row)});
    case SYN_IPV6ADDRESS:
        return Hex(std::string{'\x20', '\x01', '\x0D', '\xB8'} + std::string(11, '\0') + static_cast<char>(row));
    case SYN_INETADDRESS:
        return Hex(std::string{'\xC0', '\xA8', static_cast<char>(row), '\x01'});
    case SYN_BITLIST:
        return PortList(row);
    case SYN_DATETIME:
        // 2026-12-<row> 10:30:00.0
        return Hex(std::string{'\x07', '\xEA', '\x0C', static_cast<char>(row), '\x0A', '\x1E', '\x00', '\x00'});
    case SYN_BITSTR:
        return Hex(std::string(1, static_cast<char>(0x80 >> ((row - 1) % 8))));
    default:
        return "\"" + NameWord(column) + "-" + n + "\"";
    }
}

std::string IndexForm(const MxSNMPVarDef& column) {
    switch (column.Syntax) {
    case SYN_IPADDRESS:
        return "ipaddress";
    case SYN_MACADDRESS:
        return "mac";
    case SYN_OBJECTID:
        return Implied(column) ? "implied-oid" : "oid";
    case SYN_OCTETSTR:
    case SYN_DISPLAYSTR:
        return Implied(column) ? "implied-string" : "string";
    default:
        return "integer";
    }
}

std::string IndexInstance(const MxSNMPVarDef& column, int row) {
    const std::string n = std::to_string(row);
    const std::string form = IndexForm(column);
    if (form == "ipaddress")
        return "192.168." + n + ".1";
    if (form == "mac")
        return "0.27.122.67.1." + n;
    if (form == "oid" || form == "implied-oid")
        return (form == "oid" ? "8." : "") + std::string("1.3.6.1.4.1.64223.") + n;
    if (form == "string" || form == "implied-string") {
        const std::string text = TextIndexOctets(column, row);
        std::string instance = form == "string" ? std::to_string(text.size()) : "";
        for (unsigned char c : text)
            instance += (instance.empty() ? "" : ".") + std::to_string(c);
        return instance;
    }
    return n;
}

std::string IndexValue(const MxSNMPVarDef& column, int row) {
    const std::string form = IndexForm(column);
    if (form == "ipaddress" || form == "integer")
        return IndexInstance(column, row);
    if (form == "mac")
        return DraftValue(column, row);
    if (form == "oid" || form == "implied-oid")
        return "1.3.6.1.4.1.64223." + std::to_string(row);
    return "\"" + TextIndexOctets(column, row) + "\"";
}
