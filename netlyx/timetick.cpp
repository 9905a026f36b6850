#include "netlyx/timetick.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kTicksPerDay = 8640000;
constexpr uint32_t kTicksPerHour = 360000;
constexpr uint32_t kTicksPerMinute = 6000;
constexpr uint32_t kTicksPerSecond = 100;

// The number at the position, read as strtol does, times the factor; the
// product wraps like the sum it goes into.
uint32_t scaled(const char* position, uint32_t factor) {
  return static_cast<uint32_t>(static_cast<uint64_t>(std::strtol(position, nullptr, 10)) * factor);
}

// The digits after a decimal point as a fraction of a second in hundredths:
// ".5" is 50, ".05" is 5; digits below a hundredth are beyond the count's
// resolution.
uint32_t hundredths(const char* digits) {
  uint32_t value = 0;
  for (uint32_t weight : {10u, 1u}) {
    if (*digits < '0' || *digits > '9') break;
    value += weight * static_cast<uint32_t>(*digits++ - '0');
  }
  return value;
}

}  // namespace

uint32_t TimeTicks::parse_text(const char* text) {
  if (!text) return 0;
  uint32_t ticks = 0;
  const char* position = text;
  for (const char* word : {"days", "day"}) {
    if (const char* found = std::strstr(text, word)) {
      ticks += scaled(text, kTicksPerDay);
      position = found + std::strlen(word);
      break;
    }
  }
  if (const char* comma = std::strchr(position, ',')) position = comma + 1;
  for (uint32_t factor : {kTicksPerHour, kTicksPerMinute}) {
    const char* colon = std::strchr(position, ':');
    if (!colon) break;
    ticks += scaled(position, factor);
    position = colon + 1;
  }
  if (const char* point = std::strchr(position, '.')) {
    ticks += scaled(position, kTicksPerSecond);
    ticks += hundredths(point + 1);
  }
  return ticks;
}

TimeTicks::TimeTicks(const char* text) : SnmpUInt32(parse_text(text), SMI_TIMETICKS) {}

TimeTicks& TimeTicks::operator=(const char* text) {
  set_value_only(parse_text(text));
  return *this;
}

const char* TimeTicks::get_printable() const {
  const unsigned long t = smival_.value.u32;
  const unsigned long days = t / kTicksPerDay;
  const unsigned long r = t % kTicksPerDay;
  const unsigned long hours = r / kTicksPerHour;
  const unsigned long minutes = (r % kTicksPerHour) / kTicksPerMinute;
  const unsigned long seconds = (r % kTicksPerMinute) / kTicksPerSecond;
  const unsigned long hundredths = r % kTicksPerSecond;
  if (days == 0)
    std::snprintf(time_buffer_, sizeof time_buffer_, "%lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
  else if (days == 1)
    std::snprintf(time_buffer_, sizeof time_buffer_, "1 day %lu:%02lu:%02lu.%02lu", hours, minutes, seconds,
                  hundredths);
  else
    std::snprintf(time_buffer_, sizeof time_buffer_, "%lu days, %lu:%02lu:%02lu.%02lu", days, hours, minutes, seconds,
                  hundredths);
  return time_buffer_;
}
