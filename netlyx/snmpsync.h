#pragma once
// Recursive locks of the protocol library. Completion callbacks run while
// the event loop holds its locks and may send further requests or wait for
// a blocking one, so the owning thread must be able to enter again.

#include <mutex>

class SnmpSynchronized {
 public:
  SnmpSynchronized() = default;
  SnmpSynchronized(const SnmpSynchronized&) = delete;
  SnmpSynchronized& operator=(const SnmpSynchronized&) = delete;
  ~SnmpSynchronized() = default;

  void lock() { mutex_.lock(); }
  void unlock() { mutex_.unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a lock for the lifetime of a scope.
class SnmpSynchronize {
 public:
  explicit SnmpSynchronize(SnmpSynchronized& object) : object_(object) { object_.lock(); }
  ~SnmpSynchronize() { object_.unlock(); }
  SnmpSynchronize(const SnmpSynchronize&) = delete;
  SnmpSynchronize& operator=(const SnmpSynchronize&) = delete;

 private:
  SnmpSynchronized& object_;
};
