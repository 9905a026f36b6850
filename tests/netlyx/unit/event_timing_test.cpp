// Times of the event loop and the user event sources.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "netlyx/eventlist.h"
#include "netlyx/msec.h"
#include "netlyx/usereventqueue.h"

namespace event_timing_test {

namespace {

TEST(Msec, AddingCarriesMillisecondsIntoSeconds) {
  struct Case {
    int64_t sec;
    int32_t ms;
    long add;
    int64_t wantSec;
    int32_t wantMs;
  };
  const Case cases[] = {
      {10, 500, 1500, 12, 0},  // 150 hundredths of a second
      {10, 999, 1, 11, 0},
      {10, 0, 0, 10, 0},
      {10, 250, 2000, 12, 250},
  };
  for (const auto& c : cases) {
    msec t(c.sec, c.ms);
    t += c.add;
    EXPECT_EQ(t.seconds(), c.wantSec) << c.sec << "." << c.ms << " + " << c.add;
    EXPECT_EQ(t.milliseconds(), c.wantMs) << c.sec << "." << c.ms << " + " << c.add;
  }
}

TEST(Msec, InfiniteIsLaterThanEverythingAndStaysInfinite) {
  msec infinite(0, 0);
  infinite.SetInfinite();
  msec finite(1000000, 999);
  EXPECT_TRUE(finite < infinite);
  EXPECT_FALSE(infinite < finite);
  msec other(5, 5);
  other.SetInfinite();
  EXPECT_TRUE(infinite == other);
  infinite += 5000;
  EXPECT_TRUE(infinite.IsInfinite());
  EXPECT_EQ(finite.GetDelta(infinite), -1);
}

TEST(Msec, DeltaIsZeroForThePastAndCountsMillisecondsToTheFuture) {
  const msec base(100, 900);
  EXPECT_EQ(base.GetDelta(msec(100, 100)), 0);
  EXPECT_EQ(base.GetDelta(msec(102, 100)), 1200);
}

TEST(Msec, FollowsTheMonotonicClock) {
  const msec before;
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const msec after;
  EXPECT_TRUE(before < after);
  EXPECT_GE(before.GetDelta(after), 30) << "at least the time slept";
}

struct TimerLog {
  std::vector<unsigned long> fired;
};

void recordTimer(void* data, unsigned long id) { static_cast<TimerLog*>(data)->fired.push_back(id); }

TEST(UserTimers, FireOnceInTheirOrderWhenDue) {
  CUTEventQueue& timers = snmpEventList().userTimerQueue();
  TimerLog log;
  msec soon;
  soon += 30;
  msec sooner;
  sooner += 10;
  const unsigned long late = timers.AddEntry(soon, recordTimer, &log);
  const unsigned long early = timers.AddEntry(sooner, recordTimer, &log);
  msec limit;
  limit += 2000;
  while (log.fired.size() < 2 && msec() < limit) SNMPProcessEvents(100);
  ASSERT_EQ(log.fired.size(), 2u);
  EXPECT_EQ(log.fired[0], early);
  EXPECT_EQ(log.fired[1], late);
  EXPECT_EQ(timers.GetCount(), 0);
  EXPECT_EQ(timers.DeleteEntry(late), -14);
}

TEST(UserTimers, ADeletedTimerNeverFires) {
  CUTEventQueue& timers = snmpEventList().userTimerQueue();
  TimerLog log;
  msec now;
  const unsigned long id = timers.AddEntry(now, recordTimer, &log);
  EXPECT_EQ(timers.DeleteEntry(id), 0);
  SNMPProcessPendingEvents();
  EXPECT_TRUE(log.fired.empty());
}

// A datagram socket pair whose first end the event loop watches, with
// `callback`, until stopWatching or the end of the pair.
class WatchedSocketPair {
 public:
  WatchedSocketPair(SnmpUserSocketCallback callback, void* data) {
    if (socketpair(AF_UNIX, SOCK_DGRAM, 0, fds_) != 0) return;
    id_ = snmpEventList().userSocketQueue().AddEntry(fds_[0], SNMP_FD_READ, callback, data);
  }
  ~WatchedSocketPair() {
    stopWatching();
    if (fds_[0] >= 0) close(fds_[0]);
    if (fds_[1] >= 0) close(fds_[1]);
  }
  bool ok() const { return id_ != 0; }
  int watched() const { return fds_[0]; }
  // Sends one byte to the watched end.
  bool send() { return write(fds_[1], "x", 1) == 1; }
  // 0, or the event list's refusal.
  int stopWatching() {
    if (id_ == 0) return -1;
    const int status = snmpEventList().userSocketQueue().DeleteEntry(id_);
    id_ = 0;
    return status;
  }

 private:
  int fds_[2] = {-1, -1};
  unsigned long id_ = 0;
};

struct SocketLog {
  int calls = 0;
  int socket = -1;
};

void recordSocket(void* data, int socket, unsigned long) {
  auto* log = static_cast<SocketLog*>(data);
  ++log->calls;
  log->socket = socket;
  char byte;
  (void)read(socket, &byte, 1);
}

TEST(UserSockets, AReadableSocketRunsItsCallbackInAPass) {
  SocketLog log;
  WatchedSocketPair pair(recordSocket, &log);
  ASSERT_TRUE(pair.ok());
  SNMPProcessPendingEvents();
  EXPECT_EQ(log.calls, 0);
  ASSERT_TRUE(pair.send());
  SNMPProcessEvents(1000);
  EXPECT_EQ(log.calls, 1);
  EXPECT_EQ(log.socket, pair.watched());
  EXPECT_EQ(pair.stopWatching(), 0);
  ASSERT_TRUE(pair.send());
  SNMPProcessPendingEvents();
  EXPECT_EQ(log.calls, 1);
}

struct SharedSocketLog {
  std::atomic<int> calls{0};
  std::atomic<int> foundNothing{0};
};

void readOneDatagram(void* data, int socket, unsigned long) {
  auto* log = static_cast<SharedSocketLog*>(data);
  ++log->calls;
  char byte;
  if (recv(socket, &byte, 1, MSG_DONTWAIT) != 1) ++log->foundNothing;
}

// Two threads waiting on the same socket both wake for one datagram; the
// one whose pass comes second must look again rather than trust its wait,
// or it runs the callback on a socket the first has emptied.
TEST(UserSockets, TwoThreadsDrivingTheLoopRunACallbackOnlyForWhatArrived) {
  SharedSocketLog log;
  WatchedSocketPair pair(readOneDatagram, &log);
  ASSERT_TRUE(pair.ok());
  std::atomic<bool> stop{false};
  auto drive = [&] {
    while (!stop) SNMPProcessEvents(20);
  };
  std::thread first(drive), second(drive);
  constexpr int kDatagrams = 400;
  int sent = 0;
  for (; sent < kDatagrams && pair.send(); ++sent) std::this_thread::sleep_for(std::chrono::microseconds(200));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (log.calls - log.foundNothing < sent && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  stop = true;
  first.join();
  second.join();
  EXPECT_EQ(sent, kDatagrams);
  EXPECT_EQ(log.calls - log.foundNothing, sent);
  EXPECT_EQ(log.foundNothing, 0);
}

}  // namespace

}  // namespace event_timing_test
