#include "framework/MxHelpers.h"

int32_t IntPower(int32_t base, int32_t exponent) {
    uint32_t result = 1;
    for (int32_t i = 0; i < exponent; ++i)
        result *= static_cast<uint32_t>(base);
    return static_cast<int32_t>(result);
}

int SpanOfChars(std::string_view text, int start, std::string_view set) {
    if (start < 1)
        return 0;
    int position = start;
    while (position <= static_cast<int>(text.size()) &&
           set.find(text[static_cast<std::size_t>(position - 1)]) != std::string_view::npos)
        ++position;
    return position == start ? 0 : position - 1;
}
