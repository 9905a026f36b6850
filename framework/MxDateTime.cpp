#include "framework/MxDateTime.h"

#include <cstdio>
#include <ctime>
#include <iterator>

MxDateTime::MxDateTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Year = static_cast<uint16_t>(local.tm_year + 1900);
    Month = static_cast<uint8_t>(local.tm_mon + 1);
    Day = static_cast<uint8_t>(local.tm_mday);
    Hour = static_cast<uint8_t>(local.tm_hour);
    Minute = static_cast<uint8_t>(local.tm_min);
    Second = static_cast<uint8_t>(local.tm_sec);
}

MxDateTime::MxDateTime(const std::string& text) {
    int n[9] = {};
    const char* s = text.c_str();
    if (std::sscanf(s, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", &n[0], &n[1], &n[2], &n[3], &n[4], &n[5], &n[6], &n[7], &n[8]) !=
        9) {
        int m[9] = {};
        if (std::sscanf(s, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", &m[0], &m[1], &m[2], &m[3], &m[4], &m[5], &m[6], &m[7],
                        &m[8]) == 9) {
            Direction = '-';
            std::copy(std::begin(m), std::end(m), std::begin(n));
        } else {
            int d[7] = {};
            std::sscanf(s, "%d-%d-%d,%d:%d:%d.%d", &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6]);
            std::copy(std::begin(d), std::end(d), std::begin(n));
            n[7] = n[8] = 0;
        }
    }
    Year = static_cast<uint16_t>(n[0]);
    Month = static_cast<uint8_t>(n[1]);
    Day = static_cast<uint8_t>(n[2]);
    Hour = static_cast<uint8_t>(n[3]);
    Minute = static_cast<uint8_t>(n[4]);
    Second = static_cast<uint8_t>(n[5]);
    DeciSecond = static_cast<uint8_t>(n[6]);
    UtcHours = static_cast<uint8_t>(n[7]);
    UtcMinutes = static_cast<uint8_t>(n[8]);
}

bool MxDateTime::IsValidText(const std::string& text) {
    // Each field: digits up to the separator that follows it ('\0': the end).
    static constexpr char Separators[] = {'-', '-', ',', ':', ':', '.', ',', ':', '\0'};
    static constexpr int Highest[] = {65535, 12, 31, 23, 59, 60, 9, 13, 59};
    static constexpr int Lowest[] = {0, 1, 1, 0, 0, 0, 0, 0, 0};
    int fields[9] = {};
    std::size_t at = 0;
    for (std::size_t field = 0; field < std::size(Separators); ++field) {
        if (field == 7) {
            if (at == text.size() && text.back() != ',')
                break;
            if (at == text.size() || (text[at] != '+' && text[at] != '-'))
                return false;
            ++at;
        }
        const std::size_t start = at;
        long value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < 5)
            value = value * 10 + (text[at++] - '0');
        if (at == start || value < Lowest[field] || value > Highest[field])
            return false;
        fields[field] = static_cast<int>(value);
        const char separator = Separators[field];
        if (separator == '\0' || (field == 6 && at == text.size()))
            continue;
        if (at == text.size() || text[at] != separator)
            return false;
        ++at;
    }
    if (at != text.size())
        return false;
    static constexpr int MonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = fields[0], month = fields[1], day = fields[2];
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= MonthDays[month - 1] && (month != 2 || day <= 28 || leap);
}

std::string MxDateTime::ToText() const {
    char buffer[80];
    int length = std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", Year, Month, Day, Hour, Minute, Second,
                               DeciSecond);
    if ((UtcHours != 0 || UtcMinutes != 0) && (Direction == '+' || Direction == '-'))
        std::snprintf(buffer + length, sizeof buffer - static_cast<std::size_t>(length), ",%c%d:%d", Direction,
                      UtcHours, UtcMinutes);
    return buffer;
}

void MxDateTime::SwapYearBytes() { Year = static_cast<uint16_t>(Year << 8 | Year >> 8); }

MxDateTime MxDateTime::FromOctets(const uint8_t* octets, std::size_t length) {
    uint8_t padded[11] = {};
    for (std::size_t i = 0; i < length && i < sizeof padded; ++i)
        padded[i] = octets[i];
    MxDateTime value;
    value.Year = static_cast<uint16_t>(padded[0] << 8 | padded[1]);
    value.Month = padded[2];
    value.Day = padded[3];
    value.Hour = padded[4];
    value.Minute = padded[5];
    value.Second = padded[6];
    value.DeciSecond = padded[7];
    value.Direction = static_cast<char>(padded[8]);
    value.UtcHours = padded[9];
    value.UtcMinutes = padded[10];
    return value;
}

std::array<uint8_t, 11> MxDateTime::ToOctets() const {
    return {static_cast<uint8_t>(Year >> 8),
            static_cast<uint8_t>(Year & 0xFF),
            Month,
            Day,
            Hour,
            Minute,
            Second,
            DeciSecond,
            static_cast<uint8_t>(Direction),
            UtcHours,
            UtcMinutes};
}
