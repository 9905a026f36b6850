#include "framework/MxDateNumber.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>

namespace {

constexpr int64_t SecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct CivilDate {
    int64_t Year;
    unsigned Month;
    unsigned Day;
};

CivilDate CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

const int64_t EpochDays = DaysFromCivil(1899, 12, 30);
const double FirstDay = static_cast<double>(DaysFromCivil(1, 1, 1) - EpochDays);
const double LastDay = static_cast<double>(DaysFromCivil(9999, 12, 31) - EpochDays + 1);

bool ValidDate(int64_t y, unsigned m, unsigned d) {
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    return CivilFromDays(DaysFromCivil(y, m, d)).Day == d;
}

double DateNumber(int64_t y, unsigned m, unsigned d, unsigned h, unsigned n, unsigned s) {
    double day = static_cast<double>(DaysFromCivil(y, m, d) - EpochDays);
    double time = static_cast<double>(h * 3600 + n * 60 + s) / SecondsPerDay;
    return day >= 0 ? day + time : day - time;
}

} // namespace

double NowAsDateNumber() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateNumber(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                      static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec));
}

std::optional<std::string> FormatDateNumber(double value) {
    if (!std::isfinite(value) || value < FirstDay || value >= LastDay)
        return std::nullopt;
    double whole = std::trunc(value);
    auto seconds = static_cast<int64_t>(std::llround(std::fabs(value - whole) * SecondsPerDay));
    auto day = static_cast<int64_t>(whole);
    if (seconds >= SecondsPerDay) {
        seconds -= SecondsPerDay;
        day += value >= 0 ? 1 : -1;
    }
    CivilDate date = CivilFromDays(day + EpochDays);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld/%02u/%02u %02lld:%02lld:%02lld", static_cast<long long>(date.Year),
                  date.Month, date.Day, static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return std::string(buffer);
}

std::optional<double> ParseDateNumber(std::string_view text) {
    std::string copy(text);
    int y = 0, m = 0, d = 0, h = 0, n = 0, s = 0, consumed = 0;
    int fields =
        std::sscanf(copy.c_str(), " %d/%d/%d%n %d:%d%n:%d%n", &y, &m, &d, &consumed, &h, &n, &consumed, &s, &consumed);
    if (fields < 3 || fields == 4)
        return std::nullopt;
    if (copy.find_first_not_of(' ', static_cast<std::size_t>(consumed)) != std::string::npos)
        return std::nullopt;
    if (!ValidDate(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) || h < 0 || h > 23 || n < 0 || n > 59 ||
        s < 0 || s > 59)
        return std::nullopt;
    return DateNumber(y, static_cast<unsigned>(m), static_cast<unsigned>(d), static_cast<unsigned>(h),
                      static_cast<unsigned>(n), static_cast<unsigned>(s));
}
