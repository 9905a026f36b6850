#include "netlyx/pollset.h"

#include <cerrno>

void SnmpPollSet::add(int fd, short events) {
  if (fd < 0) return;
  for (auto& p : fds_) {
    if (p.fd == fd) {
      p.events |= events;
      return;
    }
  }
  fds_.push_back(pollfd{fd, events, 0});
}

bool SnmpPollSet::contains(int fd) const {
  for (const auto& p : fds_)
    if (p.fd == fd) return true;
  return false;
}

int SnmpPollSet::wait(int timeout_ms) {
  for (auto& p : fds_) p.revents = 0;
  if (fds_.empty()) return 0;
  int rc;
  do {
    rc = poll(fds_.data(), fds_.size(), timeout_ms);
  } while (rc < 0 && errno == EINTR);
  return rc;
}

void SnmpPollSet::found(int fd, short revents) {
  add(fd, revents);
  for (auto& p : fds_)
    if (p.fd == fd) p.revents = revents;
}

bool SnmpPollSet::ready(int fd, short events) const {
  short mask = events;
  if (events & POLLIN) mask |= POLLERR | POLLHUP;
  for (const auto& p : fds_)
    if (p.fd == fd) return (p.revents & mask) != 0;
  return false;
}
