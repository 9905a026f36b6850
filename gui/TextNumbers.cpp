#include "gui/TextNumbers.h"

#include <charconv>

#include "vcl/SysUtils.h"

bool ParseDecimal(const std::string& text, int& value) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+')
        ++first;
    int parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || first == last)
        return false;
    value = parsed;
    return true;
}

int StrToInt(const std::string& text) {
    int value = 0;
    if (!ParseDecimal(text, value))
        throw Exception("'" + text + "' is not a valid integer value");
    return value;
}
