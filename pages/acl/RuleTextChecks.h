#pragma once
// The text checks the rule windows make of typed values: hexadecimal
// digits (IPv6 addresses, flow labels, packet contents).
#include <cstddef>
#include <string>

// Exactly `count` hexadecimal digits. The first character that is none
// shows `badDigit`, a text of another length `badLength`.
bool CheckHexDigits(const std::string& text, std::size_t count, const char* badDigit, const char* badLength);
