#pragma once
#include <string>

// Reads a whole text as a decimal integer (ParseInt32), raising Exception
// ("'x' is not a valid integer value") when the text is not one.
int StrToInt(const std::string& text);
