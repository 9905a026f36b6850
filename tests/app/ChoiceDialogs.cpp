#include "ChoiceDialogs.h"

#include <algorithm>
#include <sstream>

#include "WindowWrites.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace apptest {

bool ChosenInDialog(const TEdit& edit) { return edit.ReadOnly() && edit.OnClick; }

std::vector<std::string> ChoiceNames(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream in(text);
    for (std::string name; std::getline(in, name, ',');) {
        const auto first = name.find_first_not_of(' ');
        if (first != std::string::npos)
            names.push_back(name.substr(first, name.find_last_not_of(' ') + 1 - first));
    }
    return names;
}

namespace {

// Ticks the boxes named, unticks the others; the last box visited keeps the focus.
std::string TickByKeyboard(TForm& dialog, const std::vector<std::string>& names, TWinControl*& focus) {
    std::vector<std::string> unmatched = names;
    EachControl(dialog, [&](TControl& control) {
        auto* box = dynamic_cast<TCheckBox*>(&control);
        if (!box || !box->Visible() || !box->Enabled())
            return;
        vcl::testing::focus(box);
        focus = box;
        std::erase(unmatched, box->Caption());
        const bool wanted = std::find(names.begin(), names.end(), box->Caption()) != names.end();
        if (box->Checked() != wanted)
            vcl::testing::pressKey(box, VK_SPACE);
    });
    std::string problem;
    for (const std::string& name : unmatched)
        problem += " \"" + name + "\"";
    return problem.empty() ? "" : "its dialog offers no box" + problem;
}

} // namespace

std::string ChooseByKeyboard(TEdit& edit, const std::vector<std::string>& names) {
    std::string problem;
    bool opened = false;
    vcl::testing::whenModal([&](TForm& dialog) {
        opened = true;
        vcl::testing::waitActive(&dialog);
        TWinControl* focus = &dialog;
        problem = TickByKeyboard(dialog, names, focus);
        vcl::testing::pressKey(focus, VK_RETURN);
        if (dialog.ModalResult() == mrNone) {
            problem += problem.empty() ? "" : "; ";
            problem += "Enter left its dialog open";
            vcl::testing::pressKey(focus, VK_ESCAPE);
            if (dialog.ModalResult() == mrNone)
                dialog.SetModalResult(mrCancel);
        }
    });
    if (!vcl::testing::tabInto(&edit))
        vcl::testing::focus(&edit);
    vcl::testing::pressKey(&edit, VK_SPACE);
    if (!opened) {
        vcl::testing::clearModalActions();
        return "Space in it opened no dialog";
    }
    vcl::testing::exitFocus(&edit);
    return problem;
}

} // namespace apptest
