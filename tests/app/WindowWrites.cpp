#include "WindowWrites.h"

#include <algorithm>

#include "framework/MxSNMPRequest2Edits.h"
#include "netlyx/msgqueue.h"
#include "vcl/ComCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

std::vector<TStatusBar*> StatusBars(const TWinControl& window) {
    std::vector<TStatusBar*> bars;
    EachControl(window, [&](TControl& control) {
        if (auto* bar = dynamic_cast<TStatusBar*>(&control))
            bars.push_back(bar);
    });
    return bars;
}

std::vector<TButton*> ButtonsNamed(const TWinControl& window, const std::vector<std::string>& captions) {
    std::vector<TButton*> buttons;
    EachControl(window, [&](TControl& control) {
        if (auto* button = dynamic_cast<TButton*>(&control))
            if (button->Showing() && button->Enabled() &&
                std::find(captions.begin(), captions.end(), button->Caption()) != captions.end())
                buttons.push_back(button);
    });
    return buttons;
}

} // namespace

const TForm* WindowOf(const TControl& control) {
    const TForm* form = control.ParentForm();
    while (form && form->Parent() && !form->Modal())
        form = form->Parent()->ParentForm();
    return form;
}

bool InView(const TControl& control) {
    for (const TControl* shown = &control; shown->Parent(); shown = shown->Parent()) {
        const auto* sheet = dynamic_cast<const TTabSheet*>(shown);
        // A sheet is in view while it shows, or while its tab does.
        if (!shown->Visible() && !(sheet && sheet->TabVisible()))
            return false;
        if (!shown->Parent()->Parent())
            return shown->Parent()->Showing();
    }
    return control.Showing();
}

void EachControl(const TWinControl& parent, const std::function<void(TControl&)>& visit) {
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        visit(*control);
        if (const auto* inner = dynamic_cast<const TWinControl*>(control))
            EachControl(*inner, visit);
    }
}

std::string StatusLines(const TWinControl& window) {
    std::string lines;
    for (const TStatusBar* bar : StatusBars(window)) {
        lines += bar->SimpleText();
        for (int i = 0; i < bar->Panels()->Count(); ++i)
            lines += (lines.empty() ? "" : " | ") + bar->Panels()->Items(i)->Text();
    }
    return lines;
}

void BlankStatusLines(const TWinControl& window) {
    for (TStatusBar* bar : StatusBars(window)) {
        bar->SetSimpleText("");
        for (int i = 0; i < bar->Panels()->Count(); ++i)
            bar->Panels()->Items(i)->SetText("");
    }
}

std::vector<MxSNMPRequest2Edits*> BindersOf(const TForm& window) {
    std::vector<MxSNMPRequest2Edits*> binders;
    for (MxSNMPRequest2Controls* driver : MxSNMPRequest2Controls::OwnedBy(&window))
        if (auto* binder = dynamic_cast<MxSNMPRequest2Edits*>(driver))
            binders.push_back(binder);
    return binders;
}

std::vector<std::pair<TEdit*, size_t>> KeyEditsOf(const MxSNMPRequest2Edits& binder) {
    const MxSNMPVarList& vars = binder.Request.VarList;
    if (!vars.IsTable() || vars.KeyCount == 0)
        return {};
    const std::vector<int> order = binder.ColumnOrder();
    std::vector<std::pair<TEdit*, size_t>> edits;
    for (int k = 0; k < vars.KeyCount; ++k) {
        const auto position = std::find(order.begin(), order.end(), k) - order.begin();
        const auto bound = std::find_if(binder.Bindings.begin(), binder.Bindings.end(), [&](const auto& binding) {
            return binding->VarIndex == k && binding->Controls.size() == 1 &&
                   dynamic_cast<TEdit*>(binding->Controls[0]) != nullptr;
        });
        if (position >= std::ssize(order) || bound == binder.Bindings.end())
            return {};
        auto* edit = static_cast<TEdit*>((*bound)->Controls[0]);
        if (!edit->Showing() || !edit->Enabled())
            return {};
        edits.emplace_back(edit, static_cast<size_t>(position));
    }
    return edits;
}

std::vector<MxSNMPRequest2Edits*> BindersOf(const std::vector<TForm*>& windows) {
    std::vector<MxSNMPRequest2Edits*> binders;
    for (const TForm* window : windows)
        for (MxSNMPRequest2Edits* binder : BindersOf(*window))
            if (std::find(binders.begin(), binders.end(), binder) == binders.end())
                binders.push_back(binder);
    return binders;
}

bool WaitQuiet(const TForm& window, int limitMs) {
    const std::vector<MxSNMPRequest2Edits*> binders = BindersOf(window);
    return vcl::testing::waitUntil(
        [&] {
            return snmpMessageQueue().GetCount() == 0 &&
                   std::none_of(binders.begin(), binders.end(), [](const auto* binder) { return binder->Busy != 0; });
        },
        limitMs);
}

void SelectFirstRows(const TForm& window) {
    for (MxSNMPRequest2Edits* binder : BindersOf(window))
        if (binder->ListView && binder->ListView->Items()->Count() > 0 && binder->ListView->Showing())
            vcl::testing::selectItem(binder->ListView, 0);
}

namespace {

std::vector<std::string> CellsOf(TListItem& row) {
    std::vector<std::string> cells{row.Caption()};
    for (int i = 0; i < row.SubItems()->Count(); ++i)
        cells.push_back(row.SubItems()->Strings(i));
    return cells;
}

} // namespace

void SelectSecondRow(const TForm& window, TListView* list) {
    if (!list->Showing() || list->Items()->Count() == 0)
        return;
    vcl::testing::selectItem(list, 0);
    WaitQuiet(window);
    const std::vector<std::string> first = CellsOf(*list->Items()->Item(0));
    for (int row = 1; row < list->Items()->Count(); ++row)
        if (CellsOf(*list->Items()->Item(row)) != first) {
            vcl::testing::selectItem(list, row);
            WaitQuiet(window);
            return;
        }
}

void SelectSecondRows(const TForm& window) {
    for (MxSNMPRequest2Edits* binder : BindersOf(window))
        if (binder->ListView)
            SelectSecondRow(window, binder->ListView);
}

std::vector<TButton*> WriteButtons(const TWinControl& window) {
    return ButtonsNamed(window, {"Set", "&Set", "Apply", "&Apply", "Set Checked"});
}

std::vector<TButton*> AddButtons(const TWinControl& window) {
    std::vector<TButton*> buttons;
    EachControl(window, [&](TControl& control) {
        if (auto* button = dynamic_cast<TButton*>(&control);
            button && button->Showing() && (button->Caption() == "Add" || button->Caption() == "&Add"))
            buttons.push_back(button);
    });
    return buttons;
}

std::vector<TButton*> EditButtons(const TWinControl& window) { return ButtonsNamed(window, {"Edit", "&Edit"}); }

bool InDialog(TButton& edit, const std::function<void(TForm&)>& look) {
    bool looked = false;
    vcl::testing::whenModal([&](TForm& dialog) {
        looked = true;
        look(dialog);
        if (dialog.ModalResult() == mrNone)
            dialog.Close();
    });
    // A window may read the row before its dialog opens.
    vcl::testing::click(&edit);
    if (!looked && edit.ParentForm())
        WaitQuiet(*edit.ParentForm());
    if (!looked)
        vcl::testing::clearModalActions();
    return looked;
}

std::vector<TButton*> DialogWriteButtons(const TForm& dialog) {
    std::vector<TButton*> buttons = WriteButtons(dialog);
    // A row dialog's own write button may be its "Edit".
    const std::vector<TButton*> edits = EditButtons(dialog);
    buttons.insert(buttons.end(), edits.begin(), edits.end());
    return buttons;
}

size_t PressEdit(TButton& edit, size_t index, bool& pressed, ButtonFields* fields) {
    size_t count = 1;
    pressed = false;
    TForm* window = edit.ParentForm();
    if (fields && window)
        *fields = FieldsOfButton(BindersOf(*window), *window, edit);
    const bool opened = InDialog(edit, [&](TForm& dialog) {
        // Rows take part in the write once ticked: the whole row as shown.
        if (DialogWriteButtons(dialog).empty())
            for (TButton* checkAll : ButtonsNamed(dialog, {"Check All"}))
                vcl::testing::click(checkAll);
        const std::vector<TButton*> buttons = DialogWriteButtons(dialog);
        count = std::max<size_t>(buttons.size(), 1);
        if (index < buttons.size()) {
            if (fields) {
                std::vector<MxSNMPRequest2Edits*> binders = BindersOf(dialog);
                if (window)
                    for (MxSNMPRequest2Edits* binder : BindersOf(*window))
                        binders.push_back(binder);
                *fields = FieldsOfButton(binders, dialog, *buttons[index]);
            }
            vcl::testing::click(buttons[index]);
            pressed = true;
        }
    });
    pressed = pressed || !opened;
    return count;
}

void ClickClosingDialogs(TControl* button) {
    vcl::testing::whenModal([](TForm& dialog) { dialog.Close(); });
    vcl::testing::click(button);
    if (button->ParentForm())
        WaitQuiet(*button->ParentForm());
    vcl::testing::clearModalActions();
}

bool WritePress::SaidWhy() const {
    return sets.empty() && (!boxes.empty() || (!status.empty() && status.find("Ok!") == std::string::npos));
}

WritePress Press(const std::string& agentLog, TForm& window, TControl* button, const std::function<void()>& press) {
    SetLog log(agentLog);
    log.SkipToEnd();
    vcl::testing::MessageBoxResponder responder([](const std::string&) {});
    responder.affirm("");
    BlankStatusLines(window);
    if (press)
        press();
    else
        ClickClosingDialogs(button);
    WaitQuiet(window);
    WritePress result;
    result.logged = log.New();
    for (const LoggedSet& set : result.logged) {
        result.sets.emplace_back();
        for (const SetBinding& binding : set.bindings)
            result.sets.back().push_back(binding.Logged());
    }
    result.boxes = responder.texts();
    result.status = StatusLines(window);
    return result;
}

std::string BindingsText(const std::vector<guitest::LoggedBinding>& bindings) {
    std::string text;
    for (const guitest::LoggedBinding& binding : bindings)
        text += (text.empty() ? "" : " ") + binding.Oid + "=" + guitest::ReadableValue(binding);
    return text;
}

} // namespace apptest
