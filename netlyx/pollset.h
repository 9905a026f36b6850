#pragma once
// The sockets that the event sources want watched, as poll() takes them.
// poll() has no limit on descriptor numbers, unlike an fd_set.

#include <poll.h>

#include <vector>

class SnmpPollSet {
 public:
  // Watches `fd` for `events` (POLLIN, POLLOUT, POLLPRI); a socket added
  // twice is watched once for both sets of events.
  void add(int fd, short events);
  void clear() { fds_.clear(); }
  bool empty() const { return fds_.empty(); }
  bool contains(int fd) const;

  // Waits up to `timeout_ms` (0: not at all, -1: without limit). Returns
  // poll()'s result, retrying when a signal interrupted it.
  int wait(int timeout_ms);

  // Takes `fd` as found with `revents` by a wait of the caller's own (a
  // socket notifier of the event loop that drives the library), as if this
  // set's wait had found it.
  void found(int fd, short revents);

  // Whether `fd` reported any of `events` in the last wait (errors and
  // hang-ups count as readable, so that the reader sees them).
  bool ready(int fd, short events) const;

  const std::vector<pollfd>& fds() const { return fds_; }

 private:
  std::vector<pollfd> fds_;
};
