#pragma once
// An agent made of this library's own SNMPv3 engine, run in a child process
// (one engine per process) on 127.0.0.1 and a free port. It answers every
// get that passes its checks with a fixed text, and its engine answers the
// others with reports, from the same socket. The parent counts the
// datagrams that reached it.

#include <sys/types.h>

#include <string>

class LibraryAgent {
 public:
  struct Settings {
    const char* engineId;
    unsigned int boots;
    void (*addUsers)();
    const char* answer;
  };

  explicit LibraryAgent(const Settings& settings);
  ~LibraryAgent();
  LibraryAgent(const LibraryAgent&) = delete;
  LibraryAgent& operator=(const LibraryAgent&) = delete;

  bool running() const { return port_ != 0; }
  // "127.0.0.1/PORT"
  std::string address() const { return "127.0.0.1/" + std::to_string(port_); }
  // Datagrams received so far.
  int requestsSeen();

 private:
  pid_t pid_ = -1;
  int pipe_ = -1;
  unsigned short port_ = 0;
  int seen_ = 0;
};
