#pragma once
// Labels, edits, memos, buttons, check boxes, radio buttons, combo boxes and
// group boxes.

#include <memory>
#include <string>

#include "vcl/Controls.h"

class TLabel : public TGraphicControl {
 public:
  explicit TLabel(TComponent* AOwner);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  TWinControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* control) { focusControl_ = control; }

 protected:
  void FontChanged() override;

 private:
  void fitText();
  bool autoSize_ = true;
  bool wordWrap_ = false;
  bool transparent_ = false;
  // Whether it fills its area with its colour: once made opaque, as a
  // label's widget draws its background from then on.
  bool filled_ = false;
  TAlignment alignment_ = taLeftJustify;
  TWinControl* focusControl_ = nullptr;
};

class TStaticText : public TWinControl {
 public:
  explicit TStaticText(TComponent* AOwner);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TStaticBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TStaticBorderStyle style);

 protected:
  void FontChanged() override;

 private:
  void fitText();
  bool autoSize_ = true;
  TAlignment alignment_ = taLeftJustify;
  TStaticBorderStyle borderStyle_ = sbsNone;
  // The text waits for the label's paint hold to end.
  bool textHeld_ = false;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

class TEdit : public TWinControl {
 public:
  explicit TEdit(TComponent* AOwner);
  std::string Text() const override;
  // Fires OnChange when the text differs (also from code; a handler may set
  // the text again).
  void SetText(const std::string& text) override;
  void Clear() { SetText(""); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char c);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  void SelectAll();
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  // The width at which the edit shows its text whole, its frame and the
  // margins beside the text included.
  int WidthShowingWhole() const;
  bool Modified() const { return modified_; }
  void SetModified(bool modified) { modified_ = modified; }
  // While OnChange runs: the change is the user's typing, not a text that
  // the program set.
  bool Typed() const { return typed_; }

  TNotifyEvent OnChange;
  // After every SetText, also one that leaves the text as it was (after
  // OnChange, when that fires); never for the user's own typing. Whoever
  // keeps a copy of what the program last put in keeps it here.
  TNotifyEvent OnTextSet;

 protected:
  void FontChanged() override;

 private:
  friend struct vcl::detail::Access;
  void textEdited();
  void fireChange(bool typed);
  bool readOnly_ = false;
  bool typed_ = false;
  int maxLength_ = 0;
  char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool modified_ = false;
  // The octets after the last change, by the program or the user: given
  // back where the text shows them unchanged.
  std::string lastText_;
};

class TMemo : public TWinControl {
 public:
  explicit TMemo(TComponent* AOwner);
  ~TMemo() override;
  TStrings* Lines() const;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void Clear() { SetText(""); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle style);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }

  TNotifyEvent OnChange;

 private:
  friend struct vcl::detail::Access;
  struct LinesImpl;
  std::unique_ptr<LinesImpl> lines_;
  bool readOnly_ = false;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
  int maxLength_ = 0;
};

class TButton : public TWinControl {
 public:
  explicit TButton(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  // A click sets the parent form's ModalResult to this value (when not 0).
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel) { cancel_ = isCancel; }
  // Acts as a user click: the form takes ModalResult (when not 0), then OnClick.
  virtual void Click();

 protected:
  void CreateWidget() override;

 private:
  TModalResult modalResult_ = mrNone;
  bool default_ = false;
  bool cancel_ = false;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCheckBox : public TWinControl {
 public:
  explicit TCheckBox(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool Checked() const { return state_ == cbChecked; }
  // Fires OnClick when the state changes, from code as from the user.
  void SetChecked(bool checked);
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState state);
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool allow);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 protected:
  void CreateWidget() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TRadioButton : public TWinControl {
 public:
  explicit TRadioButton(TComponent* AOwner);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  bool Checked() const;
  // Fires OnClick when it becomes checked; unchecks its siblings.
  void SetChecked(bool checked);
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };

class TComboBox : public TWinControl {
 public:
  // A list of fixed choices is best made with its style: a box made
  // editable first builds an edit line and its completer for nothing.
  explicit TComboBox(TComponent* AOwner, TComboBoxStyle style = csDropDown);
  ~TComboBox() override;
  TStrings* Items() const;
  int ItemIndex() const;
  // Neither ItemIndex nor Text fire OnChange when set from code.
  void SetItemIndex(int index);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void Clear();
  // A drop-down list shows `text` greyed while none of its items is chosen
  // (a value it holds that none of them names); an item index set from
  // code or chosen by the user takes it away.
  void ShowUnlisted(const std::string& text);
  const std::string& Unlisted() const { return unlisted_; }
  TComboBoxStyle Style() const { return style_; }
  void SetStyle(TComboBoxStyle style);
  int DropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int count);
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted) { sorted_ = sorted; }
  bool DroppedDown() const;
  // The width at which the box shows each of its items, and its text,
  // whole beside its arrow.
  int WidthShowingWhole() const;

  // OnChange: the user's choice or typing; a choice also raises OnClick and
  // OnSelect (after OnChange).
  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;

 private:
  friend struct vcl::detail::Access;
  struct ItemsImpl;
  std::unique_ptr<ItemsImpl> items_;
  TComboBoxStyle style_ = csDropDown;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  bool sorted_ = false;
  void forwardTyping();
  // The octets of the edit line after the program's or the user's last change.
  std::string held_;
  std::string unlisted_;
};

class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TComponent* AOwner);
  std::string Text() const override;
  void SetText(const std::string& text) override;
  TRect AlignRect() const override;
};

class TListBox : public TWinControl {
 public:
  explicit TListBox(TComponent* AOwner);
  ~TListBox() override;
  TStrings* Items() const;
  int ItemIndex() const;
  void SetItemIndex(int index);
  void Clear();

 private:
  friend struct vcl::detail::Access;
  struct ItemsImpl;
  std::unique_ptr<ItemsImpl> items_;
};
