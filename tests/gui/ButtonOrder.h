#pragma once
// The order in which a port-list table window shows its buttons.
#include <algorithm>
#include <string>
#include <vector>

#include "gui/PortListTableForm.h"
#include "vcl/StdCtrls.h"

namespace guitest {

// The captions of the buttons shown, top to bottom.
inline std::vector<std::string> ShownButtons(const TPortListTableForm& form) {
    std::vector<TButton*> shown;
    for (TButton* button : {form.RefreshBtn, form.AddBtn, form.SetBtn, form.DeleteBtn, form.StopBtn, form.CloseBtn})
        if (button->Visible())
            shown.push_back(button);
    std::ranges::sort(shown, {}, [](TButton* button) { return button->Top(); });
    std::vector<std::string> captions;
    for (TButton* button : shown)
        captions.push_back(button->Caption());
    return captions;
}

} // namespace guitest
