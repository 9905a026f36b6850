#pragma once
#include "netlyx/integer.h"

// TimeTicks, syntax 67: hundredths of a second. Prints as
// "[D day[s,] ]H:MM:SS.hh" and reads the same form back.
class TimeTicks : public SnmpUInt32 {
 public:
  TimeTicks() : SnmpUInt32(0UL, SMI_TIMETICKS) {}
  TimeTicks(unsigned long ticks) : SnmpUInt32(ticks, SMI_TIMETICKS) {}
  explicit TimeTicks(const char* text);
  TimeTicks(const TimeTicks& other) : SnmpUInt32(other) {}

  TimeTicks& operator=(unsigned long ticks) {
    set_value_only(ticks);
    return *this;
  }
  TimeTicks& operator=(const char* text);
  TimeTicks& operator=(const TimeTicks& other) {
    set_value_only(other);
    return *this;
  }
  SnmpSyntax& operator=(const SnmpSyntax& other) override { return SnmpUInt32::operator=(other); }

  const char* get_printable() const override;
  TimeTicks* clone() const override { return new TimeTicks(*this); }

  // The tick count that a text of the printed form describes (modulo 2^32).
  static uint32_t parse_text(const char* text);

 private:
  mutable char time_buffer_[32] = {};
};
