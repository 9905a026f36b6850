#include "framework/MxNumbers.h"

#include <limits>

#include "framework/MxException.h"
#include "framework/MxText.h"

int64_t DecimalInRange(std::string_view text, int64_t low, int64_t high) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    const bool empty = i == text.size();
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    const std::size_t firstDigit = i;
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > (int64_t(1) << 40))
            ThrowFrameworkError(MXE_BAD_SYNTAX);
    }
    if (i == firstDigit && !empty)
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high)
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    return value;
}

uint64_t DecimalCounter64(std::string_view text) {
    std::string trimmed = TrimText(text);
    if (!trimmed.empty() && trimmed.front() == '-')
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    if (!trimmed.empty() && (trimmed.front() < '0' || trimmed.front() > '9'))
        ThrowFrameworkError(MXE_BAD_SYNTAX);
    uint64_t value = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9')
            break;
        if (value > (std::numeric_limits<uint64_t>::max() - static_cast<uint64_t>(c - '0')) / 10)
            ThrowFrameworkError(MXE_BAD_SYNTAX);
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}
