#pragma once
// The exception class that windows show through Application->HandleException.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  // The text shown to the user.
  std::string Message() const { return what(); }
};

// Thrown to leave a handler silently: HandleException shows nothing for it.
class EAbort : public Exception {
 public:
  EAbort() : Exception("Operation aborted") {}
};

// Case-insensitive comparison of ASCII texts (0 when equal).
int CompareText(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);
