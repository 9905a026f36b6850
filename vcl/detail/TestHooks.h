#pragma once
// What the test support installs into the window layer (no Qt, no test
// framework): message-box responders, actions for modal loops, beep count.

#include <deque>
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace vcl::detail {

struct MessageBoxRecord {
  std::string caption;
  std::string text;
  std::string buttons;  // "OK", "Yes,No,Cancel", ...
  int answer = 0;       // the modal result given (IDOK == mrOk, IDYES == mrYes, ...)
};

struct BoxExpectation {
  std::string textPart;
  int answer;
  int remaining;  // -1: any number
  // The box's own affirmative button answers, Yes or else OK, instead.
  bool affirm = false;
};

struct ResponderState {
  std::function<void(const std::string& problem)> report;
  std::vector<BoxExpectation> expectations;
  std::vector<MessageBoxRecord> boxes;
  // Answers a box that no expectation takes, when set.
  std::function<int(const MessageBoxRecord& box)> chooser;
};

// The installed responders; the last one answers.
std::vector<ResponderState*>& responders();
std::deque<std::function<void(TForm&)>>& modalActions();
// Actions for the next message boxes, which then show whatever responder
// is installed: each runs with the box's text once the box is active.
std::deque<std::function<void(const std::string& text)>>& messageBoxActions();
int& beeps();
// The cell texts the lists' column fits have measured.
int& cellTextsMeasured();
std::string buttonNames(unsigned buttons);

}  // namespace vcl::detail
