#pragma once
#include <cstdint>
#include <string>

#include "vcl/StdCtrls.h"

// "No Limit" beside the edit of a limit or a rate. Ticking it locks the edit
// with the fixed number that means "no limit" in it, which is then written
// like a typed number; unticking frees the edit and empties it.
class NoLimitBox {
public:
    // The box is placed on the parent at the bounds given.
    NoLimitBox(TWinControl* parent, TEdit* edit, int32_t noLimit, int left, int top, int width);

    // Ticks the box when the edit shows the no-limit number, unticks it
    // otherwise (a text that is no number included); the edit keeps its
    // text and is locked exactly while the box is ticked, whether or not the
    // box changed.
    void Follow();
    // Unticked, the edit left as the window has made it.
    void Untick();
    // Unticked and the edit free, keeping the text the window put in it: a
    // read that shows the number itself, whatever it is, where the box
    // stood for another value before.
    void Release();

    TCheckBox* const Box;

private:
    void Clicked(TObject* sender);
    void Lock(bool locked);

    TEdit* const Edit;
    const int32_t NoLimit;
    // Set while the box is ticked or unticked from code, whose click must
    // not touch the edit's text.
    bool Following = false;
    // The box has locked the edit.
    bool Locked = false;
};
