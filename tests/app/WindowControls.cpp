#include "WindowControls.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "TableValues.h"
#include "WindowWrites.h"
#include "framework/MxFieldCaption.h"
#include "framework/MxSNMPRequest2Edits.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Testing.h"

namespace apptest {

namespace {

std::string WithoutAccelerator(std::string caption) {
    std::erase(caption, '&');
    return caption;
}

// The visible fields of each parent, gathered once per search: a window of
// port boxes asks for the field on the line of each of its boxes.
using LineFields = std::map<const TWinControl*, std::vector<const TControl*>>;

// The field on the control's line nearest to it, on either side, if any.
const TControl* FieldOnLineOf(const TControl& control, LineFields& fields) {
    const TWinControl* parent = control.Parent();
    if (!parent)
        return nullptr;
    const auto [siblings, fresh] = fields.try_emplace(parent);
    for (int i = 0; fresh && i < parent->ControlCount(); ++i)
        if (const TControl* other = parent->Controls(i); IsField(*other) && other->Visible())
            siblings->second.push_back(other);
    const TControl* nearest = nullptr;
    const auto distance = [&control](const TControl* other) { return std::abs(other->Left() - control.Left()); };
    for (const TControl* other : siblings->second)
        if (std::abs(other->Top() - control.Top()) <= 8 && (!nearest || distance(other) < distance(nearest)))
            nearest = other;
    return nearest;
}

// The label standing right above the control, as over a row counter
// ("Samples"); none when there is none.
const TControl* LabelAbove(const TControl& control) {
    const TWinControl* parent = control.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        const TControl* other = parent->Controls(i);
        const int gap = control.Top() - (other->Top() + other->Height());
        if (dynamic_cast<const TLabel*>(other) && other->Visible() && gap >= 0 && gap <= 8 &&
            other->Left() < control.Left() + control.Width() && control.Left() < other->Left() + other->Width())
            return other;
    }
    return nullptr;
}

// The label standing right below the control, as under a row counter
// ("Samples"); none when there is none.
const TControl* LabelBelow(const TControl& control) {
    const TWinControl* parent = control.Parent();
    for (int i = 0; parent && i < parent->ControlCount(); ++i) {
        const TControl* other = parent->Controls(i);
        const int gap = other->Top() - (control.Top() + control.Height());
        if (dynamic_cast<const TLabel*>(other) && other->Visible() && gap >= 0 && gap <= 8 &&
            other->Left() < control.Left() + control.Width() && control.Left() < other->Left() + other->Width())
            return other;
    }
    return nullptr;
}

// The captions of the labels stacked above the control, nearest first: a
// box's caption and its range under it ("Count", "(10-120)").
std::vector<std::string> CaptionsAbove(const TControl& control) {
    std::vector<std::string> captions;
    for (const TControl* label = LabelAbove(control); label; label = LabelAbove(*label))
        captions.push_back(WithoutAccelerator(label->Caption()));
    return captions;
}

// The names the window gives the control: its caption (buttons, boxes,
// radio buttons), the caption beside it (fields; a text without one, the
// caption above it, else the one right below), and the names of the
// objects bound to it; a box on a field's line is also "box of" the
// field nearest to it.
std::vector<std::string> NamesOf(const TControl& control, const std::vector<MxSNMPRequest2Edits*>& binders,
                                 LineFields& fields) {
    std::vector<std::string> names;
    if (IsField(control)) {
        const std::string caption = FieldCaption(control);
        if (!caption.empty())
            names.push_back(caption);
        // A drop-down list may have its caption above it, beside another's.
        if ((caption.empty() && dynamic_cast<const TStaticText*>(&control)) || dynamic_cast<const TComboBox*>(&control))
            for (const std::string& above : CaptionsAbove(control))
                names.push_back(above);
        // A row counter may stand above its caption instead.
        if (caption.empty() && dynamic_cast<const TStaticText*>(&control) && !LabelAbove(control))
            if (const TControl* below = LabelBelow(control))
                names.push_back(WithoutAccelerator(below->Caption()));
        for (const MxSNMPRequest2Edits* binder : binders)
            for (const auto& binding : binder->Bindings)
                if (std::find(binding->Controls.begin(), binding->Controls.end(), &control) != binding->Controls.end())
                    names.push_back(binder->Request.VarList.GetVar(binding->VarIndex)->Name);
    } else if (dynamic_cast<const TButton*>(&control) || dynamic_cast<const TCheckBox*>(&control) ||
               dynamic_cast<const TRadioButton*>(&control)) {
        if (std::string caption = WithoutAccelerator(control.Caption()); !caption.empty())
            names.push_back(caption);
        if (dynamic_cast<const TCheckBox*>(&control))
            if (const TControl* field = FieldOnLineOf(control, fields))
                for (const std::string& name : NamesOf(*field, binders, fields))
                    names.push_back("box of " + name);
    }
    return names;
}

bool IsKind(const TControl& control, Want want) {
    switch (want) {
    case Want::Field:
        return IsField(control);
    case Want::Box:
        return dynamic_cast<const TCheckBox*>(&control) || dynamic_cast<const TRadioButton*>(&control);
    case Want::Button:
        return dynamic_cast<const TButton*>(&control);
    case Want::Any:
        break;
    }
    return true;
}

TControl* NthOf(const TWinControl& parent, const std::string& name, size_t nth, std::string& why, Want want);

} // namespace

std::string WithoutTimeOfDay(const std::string& text) {
    static const std::regex timeOfDay("[0-9]{1,2}:[0-9]{2}:[0-9]{2}");
    return std::regex_replace(text, timeOfDay, "[TIME]");
}

std::string QuoteText(const std::string& text) { return "\"" + text + "\""; }

bool IsField(const TControl& control) {
    return dynamic_cast<const TEdit*>(&control) || dynamic_cast<const TComboBox*>(&control) ||
           dynamic_cast<const TStaticText*>(&control);
}

bool TakesInput(const TControl& control) {
    if (dynamic_cast<const TStaticText*>(&control))
        return false;
    if (const auto* edit = dynamic_cast<const TEdit*>(&control); edit && edit->ReadOnly())
        return false;
    return control.Enabled();
}

TWinControl* ContainerOf(const TWinControl& parent, const std::string& caption) {
    TWinControl* found = nullptr;
    EachControl(parent, [&](TControl& control) {
        if (!found && (dynamic_cast<TTabSheet*>(&control) || dynamic_cast<TGroupBox*>(&control)) &&
            WithoutAccelerator(control.Caption()) == caption)
            found = static_cast<TWinControl*>(&control);
    });
    return found;
}

TControl* FindControl(const TWinControl& parent, const std::string& name, std::string& why, Want want) {
    // "Tab/Name"; without such a tab or group the slash is the caption's own
    // ("TCP/UDP Source Port Mask").
    if (const size_t slash = name.find('/'); slash != std::string::npos && slash > 0)
        if (const TWinControl* container = ContainerOf(parent, name.substr(0, slash)))
            return FindControl(*container, name.substr(slash + 1), why, want);
    // "Name#2": the second, from the left, of the controls named so (the
    // parts of one field).
    if (const size_t hash = name.rfind('#'); hash != std::string::npos && hash > 0 && hash + 1 < name.size() &&
                                             std::all_of(name.begin() + static_cast<long>(hash) + 1, name.end(),
                                                         [](char c) { return std::isdigit(c) != 0; }))
        return NthOf(parent, name.substr(0, hash), std::stoul(name.substr(hash + 1)), why, want);
    const TForm* form = dynamic_cast<const TForm*>(&parent) ? static_cast<const TForm*>(&parent) : parent.ParentForm();
    const std::vector<MxSNMPRequest2Edits*> binders = form ? BindersOf(*form) : std::vector<MxSNMPRequest2Edits*>{};
    LineFields fields;
    std::vector<TControl*> shown;
    std::vector<TControl*> hidden;
    EachControl(parent, [&](TControl& control) {
        const std::vector<std::string> names = NamesOf(control, binders, fields);
        if (IsKind(control, want) && std::find(names.begin(), names.end(), name) != names.end())
            (vcl::testing::onScreen(&control) ? shown : hidden).push_back(&control);
    });
    // Of the controls on a tab not in front, those the window shows there
    // (a picker's boxes of the units present, not of the others).
    if (shown.empty() && std::count_if(hidden.begin(), hidden.end(), [](const TControl* c) { return c->Visible(); }))
        std::erase_if(hidden, [](const TControl* control) { return !control->Visible(); });
    std::vector<TControl*> found = shown.empty() ? hidden : shown;
    if (found.size() > 1 && want == Want::Any)
        std::erase_if(found, [](const TControl* control) { return !IsField(*control); });
    if (found.size() == 1)
        return found.front();
    if (!found.empty()) {
        why = "the window shows " + std::to_string(found.size()) + " controls named " + QuoteText(name) + ":";
        for (const TControl* control : found)
            why += " " + std::string(IsField(*control) ? "a field" : "a box or button") + " showing " +
                   QuoteText(control->Text());
        return nullptr;
    }
    // The names it does show, for the table's writer.
    why = "the window shows nothing named " + QuoteText(name) + "; it shows";
    EachControl(parent, [&](TControl& control) {
        if (vcl::testing::onScreen(&control))
            for (const std::string& shownName : NamesOf(control, binders, fields))
                why += " " + QuoteText(shownName);
    });
    return nullptr;
}

namespace {

TControl* NthOf(const TWinControl& parent, const std::string& name, size_t nth, std::string& why, Want want) {
    const TForm* form = dynamic_cast<const TForm*>(&parent) ? static_cast<const TForm*>(&parent) : parent.ParentForm();
    const std::vector<MxSNMPRequest2Edits*> binders = form ? BindersOf(*form) : std::vector<MxSNMPRequest2Edits*>{};
    LineFields fields;
    std::vector<TControl*> found;
    EachControl(parent, [&](TControl& control) {
        const std::vector<std::string> names = NamesOf(control, binders, fields);
        if (IsKind(control, want) && std::find(names.begin(), names.end(), name) != names.end())
            found.push_back(&control);
    });
    // A field's parts, not the box of its row that bears its name.
    if (want == Want::Any && std::any_of(found.begin(), found.end(), [](const TControl* c) { return IsField(*c); }))
        std::erase_if(found, [](const TControl* control) { return !IsField(*control); });
    std::stable_sort(found.begin(), found.end(),
                     [](const TControl* a, const TControl* b) { return a->Left() < b->Left(); });
    if (nth >= 1 && nth <= found.size())
        return found[nth - 1];
    why = "the window shows " + std::to_string(found.size()) + " controls named " + QuoteText(name) + ", not " +
          std::to_string(nth);
    return nullptr;
}

} // namespace

void ShowTabsOf(TControl& control) {
    std::vector<TTabSheet*> sheets;
    for (TWinControl* parent = control.Parent(); parent; parent = parent->Parent())
        if (auto* sheet = dynamic_cast<TTabSheet*>(parent); sheet && sheet->PageControl())
            sheets.insert(sheets.begin(), sheet);
    for (TTabSheet* sheet : sheets)
        if (sheet->PageControl()->ActivePageIndex() != sheet->PageIndex())
            vcl::testing::selectTab(sheet->PageControl(), sheet->TabIndex());
}

std::string TickedPorts(const TWinControl& picker) {
    std::vector<bool> bits;
    EachControl(picker, [&](TControl& control) {
        const auto* box = dynamic_cast<const TCheckBox*>(&control);
        const std::string caption = box ? box->Caption() : "";
        if (!caption.empty() && std::all_of(caption.begin(), caption.end(),
                                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
            bits.push_back(box->Checked());
    });
    return PortListHex(bits);
}

TListView* ListOf(const TForm& form) {
    TListView* list = nullptr;
    EachControl(form, [&](TControl& control) {
        if (auto* view = dynamic_cast<TListView*>(&control); view && !list && vcl::testing::onScreen(view))
            list = view;
    });
    return list;
}

bool LetGoOfRow(TListView* list) {
    if (!vcl::testing::clickBelowRows(list) && list->Selected())
        vcl::testing::clickRow(list, list->ItemIndex(), ssCtrl);
    return !list->Selected();
}

int ColumnIndex(const TListView& list, const std::string& caption) {
    for (int i = 0; i < list.Columns()->Count(); ++i)
        if (list.Columns()->Items(i)->Caption() == caption)
            return i;
    return -1;
}

std::string CellOf(TListItem& row, int column) {
    if (column == 0)
        return row.Caption();
    return column - 1 < row.SubItems()->Count() ? row.SubItems()->Strings(column - 1) : std::string();
}

TListItem* ListRowOf(const TListView& list, const std::vector<std::string>& cells) {
    for (int i = 0; i < list.Items()->Count(); ++i) {
        TListItem* row = list.Items()->Item(i);
        bool same = true;
        for (size_t cell = 0; same && cell < cells.size(); ++cell)
            same = CellOf(*row, static_cast<int>(cell)) == cells[cell];
        if (same)
            return row;
    }
    const std::string& name = cells.front();
    if (cells.size() == 1 && !name.empty() &&
        std::all_of(name.begin(), name.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); })) {
        const int row = std::stoi(name) - 1;
        return row >= 0 && row < list.Items()->Count() ? list.Items()->Item(row) : nullptr;
    }
    return nullptr;
}

std::string ShownText(const TControl& control) {
    if (const auto* box = dynamic_cast<const TCheckBox*>(&control))
        return box->Checked() ? "ticked" : "unticked";
    if (const auto* radio = dynamic_cast<const TRadioButton*>(&control))
        return radio->Checked() ? "ticked" : "unticked";
    return control.Text();
}

bool ShowsEmpty(const TControl& control) {
    std::string text = ShownText(control);
    std::erase(text, ' ');
    return text.empty() || text == "unticked";
}

void CloseAsModalLoop(TForm& form) {
    if (form.ModalResult() == mrNone)
        return;
    TCloseAction action = caHide;
    if (!form.CloseQuery())
        action = caNone;
    else if (form.OnClose)
        form.OnClose(&form, action);
    if (action == caNone) {
        form.SetModalResult(mrNone);
    } else {
        form.OnCloseQuery = nullptr;
        form.OnClose = nullptr;
    }
}

} // namespace apptest
