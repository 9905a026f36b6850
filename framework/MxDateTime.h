#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// A DateAndTime value (RFC 2579). Its text form is
// "year-month-day,hour:minute:second.decisecond" followed by
// ",+h:m" or ",-h:m" when an offset from UTC is set, with no leading zeros:
// 2011-5-26,13:30:15.0,+8:0.
class MxDateTime {
public:
    // The local date and time now, deciseconds 0, offset +0:0.
    MxDateTime();
    // Parses the text form; fields the text does not give stay 0 (the
    // direction '+').
    explicit MxDateTime(const std::string& text);

    // True when the whole text is a date and time of the text form (the
    // offset optional) whose fields name a real moment: a day of its month,
    // hours 0-23, minutes 0-59, seconds 0-60, deciseconds 0-9, an offset
    // of at most 13 hours 59 minutes.
    static bool IsValidText(const std::string& text);

    std::string ToText() const;
    void SwapYearBytes();

    // The value of a DateAndTime octet string (year most significant octet
    // first). A shorter string uses the octets present and reads the
    // missing ones as 0; an 8-octet value has no offset.
    static MxDateTime FromOctets(const uint8_t* octets, std::size_t length);
    // The 11 octets of the DateAndTime octet string.
    std::array<uint8_t, 11> ToOctets() const;

    uint16_t Year = 0;
    uint8_t Month = 0;
    uint8_t Day = 0;
    uint8_t Hour = 0;
    uint8_t Minute = 0;
    uint8_t Second = 0;
    uint8_t DeciSecond = 0;
    char Direction = '+';
    uint8_t UtcHours = 0;
    uint8_t UtcMinutes = 0;
};
