#include "gui/WindowParts.h"

#include <utility>

namespace {

constexpr int LineHeight = 21;

} // namespace

template <class Control, class... Made>
Control* WindowParts::Place(int left, int top, int width, int height, Made... made) const {
    auto* control = new Control(Parent, made...);
    control->SetParent(Parent);
    control->SetBounds(left, top, width, height);
    return control;
}

TLabel* WindowParts::Label(const std::string& caption, int left, int top, int width) const {
    auto* label = Place<TLabel>(left, top + 3, width, 16);
    label->SetCaption(caption);
    return label;
}

TEdit* WindowParts::Edit(int left, int top, int width) const { return Place<TEdit>(left, top, width, LineHeight); }

TComboBox* WindowParts::List(int left, int top, int width) const {
    return Place<TComboBox>(left, top, width, LineHeight, csDropDownList);
}

TCheckBox* WindowParts::Check(const std::string& caption, int left, int top, int width) const {
    auto* box = Place<TCheckBox>(left, top, width, 17);
    box->SetCaption(caption);
    return box;
}

TGroupBox* WindowParts::Group(const std::string& caption, int left, int top, int width, int height) const {
    auto* group = Place<TGroupBox>(left, top, width, height);
    group->SetCaption(caption);
    return group;
}

TButton* WindowParts::Button(const std::string& caption, int left, int top, TNotifyEvent click, int width) const {
    auto* button = Place<TButton>(left, top, width, 25);
    button->SetCaption(caption);
    button->OnClick = std::move(click);
    return button;
}

TListView* WindowParts::Rows(int left, int top, int width, int height) const {
    return Place<TListView>(left, top, width, height);
}

TStatusBar* WindowParts::StatusLine() const {
    auto* bar = new TStatusBar(Parent);
    bar->SetParent(Parent);
    bar->Panels()->Add()->SetWidth(50);
    return bar;
}

TStaticText* WindowParts::Counter(int left, int top, int width) const {
    Label("Samples", left, top, width);
    return RowCount(left, top + 20, width);
}

TStaticText* WindowParts::RowCount(int left, int top, int width) const {
    auto* counter = Place<TStaticText>(left, top, width, 20);
    counter->SetBorderStyle(sbsSunken);
    counter->SetAutoSize(false);
    counter->SetBounds(left, top, width, 20);
    counter->SetAlignment(taCenter);
    counter->SetCaption("0");
    return counter;
}

TButton* ButtonColumn::Add(const std::string& caption, TNotifyEvent click) {
    auto* button = new TButton(Parent);
    button->SetParent(Parent);
    button->SetBounds(Left, std::exchange(Top, Top + Step), Width, Height);
    button->SetCaption(caption);
    button->OnClick = std::move(click);
    return button;
}
