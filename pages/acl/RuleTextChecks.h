#pragma once
// The text checks the rule windows make of typed values: hexadecimal
// digits (IPv6 addresses, flow labels, packet contents) and IPv4 addresses
// and masks.
#include <cstddef>
#include <string>

class TControl;

// Exactly `count` hexadecimal digits. The first character that is none
// shows `badDigit`, a text of another length `badLength`.
bool CheckHexDigits(const std::string& text, std::size_t count, const char* badDigit, const char* badLength);

// A ticked IPv4 mask of a rule. A refused text says why ("Please enter a
// valid Mask address"), so that Add never fails without a word; the
// address is CheckIpText's, which says why too.
bool CheckRuleNetMask(TControl* control);
