#pragma once
#include <string>

// Reads a whole text as a decimal integer (an optional sign, then digits,
// no blanks); false when it is not one or does not fit an int.
bool ParseDecimal(const std::string& text, int& value);
// The same, raising Exception ("'x' is not a valid integer value") when the
// text is not a number.
int StrToInt(const std::string& text);
