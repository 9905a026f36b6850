#pragma once
// Runs a callback on the GUI thread whenever a file descriptor is readable.

#include <functional>
#include <memory>

class TSocketNotifier {
 public:
  // The callback runs from the event loop; exceptions are shown like those
  // of any event handler.
  TSocketNotifier(int fd, std::function<void()> onReadable);
  ~TSocketNotifier();
  TSocketNotifier(const TSocketNotifier&) = delete;
  TSocketNotifier& operator=(const TSocketNotifier&) = delete;
  int Socket() const;
  bool Enabled() const;
  // A disabled notifier stays silent; enable it again after the callback's
  // pass when the callback must not re-enter.
  void SetEnabled(bool enabled);

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};
