#pragma once
// Controls of the hand-made dedicated windows, made and placed in one
// call each, at design pixels inside their parent.
#include <string>

#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

class WindowParts {
public:
    explicit WindowParts(TWinControl* parent) : Parent(parent) {}

    TLabel* Label(const std::string& caption, int left, int top, int width = 120) const;
    TEdit* Edit(int left, int top, int width) const;
    // A drop-down list the user chooses from without typing.
    TComboBox* List(int left, int top, int width) const;
    TCheckBox* Check(const std::string& caption, int left, int top, int width = 100) const;
    TGroupBox* Group(const std::string& caption, int left, int top, int width, int height) const;
    TButton* Button(const std::string& caption, int left, int top, TNotifyEvent click, int width = 75) const;
    TListView* Rows(int left, int top, int width, int height) const;
    // The status line at the bottom; its one panel is where the window's
    // binder reports.
    TStatusBar* StatusLine() const;
    // The row counter with its "Samples" label above it.
    TStaticText* Counter(int left, int top, int width) const;
    // The row counter alone, for a window that gives it no label.
    TStaticText* RowCount(int left, int top, int width) const;

private:
    template <class Control, class... Made>
    Control* Place(int left, int top, int width, int height, Made... made) const;

    TWinControl* Parent;
};

// A column of buttons at one left edge, each a step below the one before.
class ButtonColumn {
public:
    ButtonColumn(TWinControl* parent, int left, int top, int width, int height = 25, int step = 30)
        : Parent(parent), Left(left), Top(top), Width(width), Height(height), Step(step) {}

    TButton* Add(const std::string& caption, TNotifyEvent click);

private:
    TWinControl* Parent;
    int Left;
    int Top;
    int Width;
    int Height;
    int Step;
};
