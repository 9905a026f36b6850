#pragma once
// Integer keys as the lists of a window show them: a key codes its row's
// instance as a sub-identifier, 0 to 2^32-1, so a row the switch holds at
// 2^31 or more shows that number, never a negative one.

#include <string>
#include <vector>

class TForm;

namespace apptest {

// Every listed row of the window's binders whose integer key shows a
// negative number: one line each.
std::vector<std::string> IntegerKeysShownNegative(const TForm& window);

} // namespace apptest
