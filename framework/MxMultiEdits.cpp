#include "framework/MxMultiEdits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "framework/MxDateNumber.h"
#include "framework/MxDateTime.h"
#include "framework/MxException.h"
#include "framework/MxSNMPVarDef.h"
#include "framework/MxText.h"
#include "netlyx/octet.h"
#include "netlyx/timetick.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr uint32_t TicksPerDay = 8640000, TicksPerHour = 360000, TicksPerMinute = 6000, TicksPerSecond = 100;

bool IsHexBytes(int32_t syntax) {
    return syntax == SYN_BITSTR || syntax == SYN_OCTETSTR || syntax == SYN_OPAQUE || syntax == SYN_MACADDRESS ||
           syntax == SYN_IPV6ADDRESS;
}

// Syntaxes whose edits keep their texts when the value is "(NULL)".
bool KeepsEditsForNull(int32_t syntax) {
    switch (syntax) {
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
    case SYN_TIMETICKS:
    case SYN_MACADDRESS:
    case SYN_DATETIME:
    case SYN_BCDATETIME:
    case SYN_IPV6ADDRESS:
    case SYN_INETADDRESS:
        return true;
    default:
        return false;
    }
}

// The fewest edits the syntax needs for a value of that many bytes
// (sub-identifiers for an object identifier).
std::size_t EditsNeeded(int32_t syntax, std::size_t bytes) {
    switch (syntax) {
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
        return bytes;
    case SYN_OBJECTID:
        return bytes / 4;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
    case SYN_INETADDRESS:
        return 4;
    case SYN_TIMETICKS:
        return 5;
    case SYN_MACADDRESS:
        return 6;
    case SYN_DATETIME:
        return 10;
    case SYN_BCDATETIME:
        return 7;
    case SYN_IPV6ADDRESS:
        return 16;
    default:
        return 1;
    }
}

void RequireEdits(const std::vector<TEdit*>& edits, std::size_t needed, int32_t syntax) {
    if (edits.size() < needed || (syntax == SYN_INETADDRESS && edits.size() > 16))
        ThrowFrameworkError(MXE_TOO_FEW_CONTROLS);
}

bool InetAsHex(const std::vector<TEdit*>& edits) { return edits.size() >= 16; }

uint32_t LittleEndian32(const OctetStr& octets) {
    uint32_t value = 0;
    for (int i = std::min<int>(4, static_cast<int>(octets.len())) - 1; i >= 0; --i)
        value = (value << 8) | octets[i];
    return value;
}

std::string HexByte(unsigned byte) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte & 0xFFu);
    return text;
}

void ShowBytes(const std::vector<TEdit*>& edits, const OctetStr& octets, bool decimal) {
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const bool present = i < octets.len();
        const unsigned byte = present ? octets[static_cast<int>(i)] : 0;
        edits[i]->SetText(!present ? "" : decimal ? std::to_string(byte) : HexByte(byte));
    }
}

void ShowNumbers(const std::vector<TEdit*>& edits, std::initializer_list<long long> numbers) {
    std::size_t i = 0;
    for (long long number : numbers)
        edits[i++]->SetText(std::to_string(number));
}

std::string HexOfEdits(const std::vector<TEdit*>& edits, std::size_t count) {
    std::string hex;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string text = edits[i]->Text();
        hex += text.empty() ? "00" : text.size() == 1 ? "0" + text : text;
    }
    return hex;
}

std::string DecimalsOfEdits(const std::vector<TEdit*>& edits, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += (i ? "." : "") + std::to_string(LeadingInteger(edits[i]->Text()));
    return text;
}

int64_t Number(const TEdit* edit) { return LeadingInteger(edit->Text()); }

void ShowDateNumber(const std::vector<TEdit*>& edits, const OctetStr& octets) {
    double value = 0;
    std::memcpy(&value, octets.data(), sizeof value);
    const std::string text = FormatDateNumber(value).value_or("0000/00/00 00:00:00");
    const double fraction = value - std::floor(value);
    const auto millis = static_cast<long long>(std::llround(fraction * 86400000.0) % 1000);
    const auto field = [&](std::size_t at, std::size_t length) { return LeadingInteger(text.substr(at, length)); };
    ShowNumbers(edits, {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2), millis});
}

std::string ReadDateNumber(const std::vector<TEdit*>& edits) {
    char text[64];
    std::snprintf(text, sizeof text, "%04lld/%02lld/%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(Number(edits[0])), static_cast<long long>(Number(edits[1])),
                  static_cast<long long>(Number(edits[2])), static_cast<long long>(Number(edits[3])),
                  static_cast<long long>(Number(edits[4])), static_cast<long long>(Number(edits[5])));
    return text;
}

} // namespace

void ShowMultiEdits(const std::vector<TEdit*>& edits, int32_t syntax, const std::string& text, const OctetStr& octets) {
    RequireEdits(edits, EditsNeeded(syntax, octets.len()), syntax);
    if (text == NullValueText && KeepsEditsForNull(syntax))
        return;
    if (IsHexBytes(syntax) || (syntax == SYN_INETADDRESS && InetAsHex(edits)))
        return ShowBytes(edits, octets, false);
    switch (syntax) {
    case SYN_OBJECTID:
        for (std::size_t i = 0; i < edits.size(); ++i) {
            const bool present = 4 * i + 4 <= octets.len();
            const OctetStr word = present ? OctetStr(octets.data() + 4 * i, 4) : OctetStr();
            edits[i]->SetText(present ? std::to_string(LittleEndian32(word)) : "");
        }
        return;
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
    case SYN_INETADDRESS:
        return ShowBytes({edits.begin(), edits.begin() + 4}, octets, true);
    case SYN_TIMETICKS: {
        const uint32_t ticks = LittleEndian32(octets);
        const uint32_t rest = ticks % TicksPerDay;
        ShowNumbers(edits, {ticks / TicksPerDay, rest / TicksPerHour, rest % TicksPerHour / TicksPerMinute,
                            rest % TicksPerMinute / TicksPerSecond, rest % TicksPerSecond});
        return;
    }
    case SYN_DATETIME: {
        const MxDateTime date = MxDateTime::FromOctets(octets.data(), octets.len());
        ShowNumbers(edits, {date.Year, date.Month, date.Day, date.Hour, date.Minute, date.Second, date.DeciSecond});
        edits[7]->SetText(std::string(1, date.Direction));
        edits[8]->SetText(std::to_string(date.UtcHours));
        edits[9]->SetText(std::to_string(date.UtcMinutes));
        return;
    }
    case SYN_BCDATETIME:
        return ShowDateNumber(edits, octets);
    default:
        edits[0]->SetText(text);
    }
}

std::string ReadMultiEdits(const std::vector<TEdit*>& edits, int32_t syntax) {
    // Byte strings and object identifiers take as many fields as there are edits.
    const bool anyCount =
        syntax == SYN_BITSTR || syntax == SYN_OCTETSTR || syntax == SYN_OPAQUE || syntax == SYN_OBJECTID;
    RequireEdits(edits, anyCount ? 1 : EditsNeeded(syntax, 0), syntax);
    if (syntax == SYN_INETADDRESS && InetAsHex(edits))
        return HexOfEdits(edits, 16);
    switch (syntax) {
    case SYN_BITSTR:
    case SYN_OCTETSTR:
    case SYN_OPAQUE:
        return HexOfEdits(edits, edits.size());
    case SYN_MACADDRESS:
        return HexOfEdits(edits, 6);
    case SYN_IPV6ADDRESS:
        return HexOfEdits(edits, 16);
    case SYN_OBJECTID:
        return DecimalsOfEdits(edits, edits.size());
    case SYN_IPADDRESS:
    case SYN_NSAPADDR:
    case SYN_INETADDRESS:
        return DecimalsOfEdits(edits, 4);
    case SYN_TIMETICKS: {
        const auto ticks = static_cast<uint32_t>(Number(edits[0]) * TicksPerDay + Number(edits[1]) * TicksPerHour +
                                                 Number(edits[2]) * TicksPerMinute + Number(edits[3]) * TicksPerSecond +
                                                 Number(edits[4]));
        return TimeTicks(ticks).get_printable();
    }
    case SYN_DATETIME: {
        MxDateTime date;
        date.Year = static_cast<uint16_t>(Number(edits[0]));
        uint8_t* fields[] = {&date.Month, &date.Day, &date.Hour, &date.Minute, &date.Second, &date.DeciSecond};
        for (std::size_t i = 0; i < std::size(fields); ++i)
            *fields[i] = static_cast<uint8_t>(Number(edits[i + 1]));
        const std::string direction = edits[7]->Text();
        date.Direction = direction.empty() ? '+' : direction[0];
        date.UtcHours = static_cast<uint8_t>(Number(edits[8]));
        date.UtcMinutes = static_cast<uint8_t>(Number(edits[9]));
        return date.ToText();
    }
    case SYN_BCDATETIME:
        return ReadDateNumber(edits);
    default:
        return edits[0]->Text();
    }
}
