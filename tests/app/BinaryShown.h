#pragma once
// Octets that are no text, as the lists and edits of a window show them:
// a value holding a control other than a tab or a line break shows in
// hexadecimal, two upper-case digits an octet (as much of it as its column
// can show before an ellipsis).

#include <string>
#include <vector>

class TWinControl;

namespace apptest {

// The octets hold a control other than a tab or a line break.
bool IsBinaryOctets(const std::string& octets);

// Every shown edit and list cell below the parent whose octets are no text
// and that does not show them in hexadecimal: one line each.
std::vector<std::string> BinaryNotShownInHex(const TWinControl& parent);

} // namespace apptest
