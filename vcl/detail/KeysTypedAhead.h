#pragma once
// Keys a user types faster than the window system shows a message box go
// where the user meant them. Qt reads the keys typed in one burst and
// addresses each to its window before it acts on the first; a key that
// brings up a box would leave the rest addressed to the window the box
// blocks, and Qt drops those. So the keys of a burst are let through one at
// a time, each once the one before has been dealt with, and a key for a
// window that a modal window blocks goes to the modal window. The keys after
// the one that deals with a box wait until the code that showed it has run
// to its end (a refused edit has its text back and the focus again).

class QApplication;
class QDialog;

namespace vcl::detail {

// Installed once with the application, on an X display.
void handKeysTypedAhead(QApplication* app);

// Lives while the box is shown and the code that showed it runs: from the
// box's end until that code returns to the event loop, keys wait.
class KeysWaitAfterBox {
 public:
  explicit KeysWaitAfterBox(QDialog& box);
  ~KeysWaitAfterBox();
  KeysWaitAfterBox(const KeysWaitAfterBox&) = delete;
  KeysWaitAfterBox& operator=(const KeysWaitAfterBox&) = delete;
};

}  // namespace vcl::detail
