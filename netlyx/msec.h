#pragma once
// A point in time for deadlines and retries, in seconds and milliseconds of
// the monotonic clock, so that setting the wall clock never fires or delays
// a retry. The value with seconds -1 is infinite: later than every other.

#include <cstdint>

class msec {
 public:
  msec() { refresh(); }
  msec(int64_t seconds, int32_t milliseconds) : sec_(seconds), ms_(milliseconds) {}

  void refresh();
  void SetInfinite() {
    sec_ = -1;
    ms_ = 0;
  }
  bool IsInfinite() const { return sec_ == -1; }

  int64_t seconds() const { return sec_; }
  int32_t milliseconds() const { return ms_; }

  msec& operator+=(long ms);
  // Milliseconds from this time to t: 0 when t is not later, -1 when t is
  // infinite.
  int64_t GetDelta(const msec& t) const;

  friend bool operator==(const msec& a, const msec& b) { return a.sec_ == b.sec_ && a.ms_ == b.ms_; }
  friend bool operator<(const msec& a, const msec& b);
  friend bool operator<=(const msec& a, const msec& b) { return !(b < a); }
  friend bool operator>(const msec& a, const msec& b) { return b < a; }

 private:
  int64_t sec_ = 0;
  int32_t ms_ = 0;
};
