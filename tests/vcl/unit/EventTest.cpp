// An event holds a closure as a value: saved copies keep calling what they
// were given while the control's own event is replaced, which is how the
// windows chain their handlers in front of the framework's.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "vcl/Types.h"

namespace event_test {

using Event = TEvent<void(std::string& log)>;

TEST(Event, AnEmptyEventIsFalseAndCallingItDoesNothing) {
  std::string log;
  for (const Event& empty : {Event(), Event(nullptr), Event(std::function<void(std::string&)>())}) {
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    empty(log);
  }
  EXPECT_EQ(log, "");
}

TEST(Event, ASavedCopyKeepsItsClosureWhenTheEventIsReplacedOrEmptied) {
  std::string log;
  Event event = [](std::string& l) { l += "a"; };
  const Event saved = event;
  event = [saved](std::string& l) {
    l += "b";
    saved(l);
  };
  event(log);
  EXPECT_EQ(log, "ba");

  Event moved = std::move(event);
  event = nullptr;
  EXPECT_FALSE(event);
  EXPECT_TRUE(moved != nullptr);
  moved(log);
  saved(log);
  EXPECT_EQ(log, "babaa");
}

}  // namespace event_test
