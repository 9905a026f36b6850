#include "gui/TextNumbers.h"

#include <optional>

#include "framework/MxText.h"
#include "vcl/SysUtils.h"

int StrToInt(const std::string& text) {
    const std::optional<int32_t> value = ParseInt32(text);
    if (!value)
        throw Exception("'" + text + "' is not a valid integer value");
    return *value;
}
