#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

// The exception the framework raises for failures it detects itself: the
// message is the text of a message table entry and HelpContext carries the
// numeric code (-500 - n for framework message n, -1 for a comparison
// without operator).
class MxException : public std::runtime_error {
public:
    MxException(const std::string& message, int32_t helpContext)
        : std::runtime_error(message), HelpContext(helpContext) {}

    std::string Message() const { return what(); }

    int32_t HelpContext;
};

// Raises framework message n of FrameworkMessages with code -500 - n.
[[noreturn]] void ThrowFrameworkError(int n);

// Raises common message n of CommonMessages with code -n.
[[noreturn]] void ThrowCommonError(int n);

// Framework message numbers raised by this layer.
enum MxFrameworkError : int {
    MXE_BAD_SYNTAX = 11,
    MXE_NULL_IN_EXPRESSION = 12,
    MXE_BAD_SYNTAX_IN_EXPRESSION = 13,
    MXE_BAD_KEY_COUNT = 14,
    MXE_BAD_ITEM_TYPE = 15,
    MXE_BAD_PART_SYNTAX = 17,
    MXE_BAD_PART_VALUE = 18,
    MXE_PART_OUT_OF_RANGE = 19,
    MXE_NO_OPTION_LIST = 20,
    MXE_BAD_CONTROL = 21,
    MXE_TOO_FEW_CONTROLS = 22,
    MXE_UNKNOWN = 28,
};

// Common message numbers raised by this layer.
enum MxCommonError : int {
    MXC_BAD_LOGIC_OPERAND = 1,
    MXC_OUT_OF_RANGE = 12,
};
