#include "pages/acl/RuleTextChecks.h"

#include <cctype>

#include "vcl/Dialogs.h"

bool CheckHexDigits(const std::string& text, std::size_t count, const char* badDigit, const char* badLength) {
    for (std::size_t i = 0; i < text.size() && i < count; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            ShowMessage(badDigit);
            return false;
        }
    if (text.size() == count)
        return true;
    ShowMessage(badLength);
    return false;
}
