#include "netlyx/msec.h"

#include <ctime>

void msec::refresh() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  sec_ = now.tv_sec;
  ms_ = static_cast<int32_t>(now.tv_nsec / 1000000);
}

msec& msec::operator+=(long ms) {
  if (IsInfinite()) return *this;
  const int64_t total = static_cast<int64_t>(ms_) + ms;
  sec_ += total / 1000;
  ms_ = static_cast<int32_t>(total % 1000);
  if (ms_ < 0) {
    ms_ += 1000;
    sec_ -= 1;
  }
  return *this;
}

int64_t msec::GetDelta(const msec& t) const {
  if (t.IsInfinite()) return -1;
  if (!(*this < t)) return 0;
  return (t.sec_ - sec_) * 1000 + (t.ms_ - ms_);
}

bool operator<(const msec& a, const msec& b) {
  if (a.IsInfinite()) return false;
  if (b.IsInfinite()) return true;
  return a.sec_ != b.sec_ ? a.sec_ < b.sec_ : a.ms_ < b.ms_;
}
