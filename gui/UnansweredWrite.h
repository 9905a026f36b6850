#pragma once
#include <string>

// The words for a write whose reply never came. The switch may have taken
// all of it, part of it or none, so such a write is said as neither done
// nor "not written": the user is told that the switch did not answer and
// where to see what it holds.

// A write, named as its window names it (a stage, a row), whose reply was
// lost; `error` is the framework's message. With `readAfter` the window
// reads what the switch holds right after it.
std::string UnansweredWrite(const std::string& name, const std::string& error, bool readAfter);

// A write still unanswered when its window closed.
std::string ClosedUnanswered(const std::string& name);
