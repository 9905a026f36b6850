#include "pages/acl/RuleTextChecks.h"

#include <cctype>

#include "framework/MxEditValidators.h"
#include "vcl/Controls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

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

bool CheckRuleNetMask(TControl* control) {
    auto* edit = dynamic_cast<TEdit*>(control);
    if (edit && IsValidNetMaskEdit(edit))
        return true;
    ShowMessage("Please enter a valid Mask address");
    return false;
}
