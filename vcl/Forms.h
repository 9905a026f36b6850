#pragma once
// TForm (windows, modal loops, closing), TApplication and TScreen.

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "vcl/Controls.h"

class TMainMenu;

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;

// How a window shows its client area: in a view that scrolls it when the
// window is larger than the screen's work area, or as it is, for a window
// that is always placed inside a control which scrolls it (a scroll view
// of its own would be one more widget and layout for every such window).
enum TFormView { fvScrolling, fvFixed };

class TForm : public TWinControl {
 public:
  explicit TForm(TComponent* AOwner, TFormView view = fvScrolling);
  ~TForm() override;

  // Shows the window and runs a nested event loop until ModalResult is set
  // and the close handlers let it go; returns ModalResult.
  int ShowModal();
  bool Modal() const { return modalDepth_ > 0; }
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);
  // Modal: sets ModalResult to mrCancel (the loop then asks OnCloseQuery and
  // runs OnClose). Modeless: OnCloseQuery, OnClose, then hide or free.
  void Close();
  // Frees the window later, from the event loop; cancelled when the window is
  // deleted before (by its owner or by hand).
  void Release();
  bool CloseQuery();

  // Runs OnCreate now when it has not run yet (it also runs before the
  // first show).
  void DoCreate();

  void SetVisible(bool visible) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetParent(TWinControl* parent) override;
  void SetBounds(int left, int top, int width, int height) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int v) override;
  void SetClientHeight(int v) override;
  TRect AlignRect() const override;

  // The window's width, frame included, at which a window manager's title
  // bar shows the caption whole beside the window's icon and buttons.
  int CaptionFrameWidth() const;

  TWinControl* ActiveControl() const;
  void SetActiveControl(TWinControl* control);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool preview) { keyPreview_ = preview; }
  bool Active() const;

  // Window messages posted with PostMessage arrive here; WM_CLOSE closes,
  // WM_NEXTDLGCTL moves the focus to the next control in tab order.
  virtual void Dispatch(TMessage& message);
  // Focuses the control after (or before) `current` in tab order, wrapping
  // around; from the first (last) control when `current` is not on the form.
  // As Tab does: an edit reached has its whole text selected.
  void SelectNext(TWinControl* current, bool forward = true);
  // Focuses the active control, else the first control of the tab order.
  void SelectFirst();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TNotifyEvent OnHide;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;

 protected:
  void BeforeDestruction() override;

 private:
  friend struct vcl::detail::Access;
  void placeOnScreen();
  void placeView(int width, int height);
  void followWindow(int viewWidth, int viewHeight);
  void keepTitleBarInWorkArea();
  void applyWindowFlags();
  void closeModal();
  void doClose(TCloseAction& action);
  TModalResult modalResult_ = mrNone;
  int modalDepth_ = 0;
  bool created_ = false;
  bool activated_ = false;
  TPosition position_ = poDesigned;
  TFormBorderStyle borderStyle_ = bsSizeable;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TMainMenu* menu_ = nullptr;
  bool keyPreview_ = false;
  TWinControl* activeControl_ = nullptr;
  // The client area's size as the program last set it: the window's view
  // may be smaller (the client area then scrolls), the client area never.
  int designedClientWidth_ = 0;
  int designedClientHeight_ = 0;
  bool followingWindow_ = false;
  TFormView view_ = fvScrolling;
  // The sizes the program asked the window system to give the window's
  // view since the user last sized it, the latest last: the window system
  // reports each a moment later, also after the program asked for another.
  std::vector<std::pair<int, int>> askedViews_;
};

// Posts a window message to the form; it reaches Dispatch from the event
// loop (dropped when the form is deleted first).
void PostMessage(TForm* form, unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);
// Delivers a window message at once; returns its Result.
intptr_t SendMessage(TForm* form, unsigned message, uintptr_t wParam = 0, intptr_t lParam = 0);

using TExceptionEvent = TEvent<void(TObject* Sender, const std::exception& e)>;

class TApplication : public TComponent {
 public:
  TApplication();

  // Starts the GUI toolkit with the program's command line (optional: it
  // starts by itself on first use).
  void Initialize(int argc = 0, char** argv = nullptr);
  // Creates a form owned by the application; the first becomes MainForm.
  template <class F>
  void CreateForm(F*& reference) {
    reference = new F(this);
    if (!mainForm_) mainForm_ = reference;
  }
  TForm* MainForm() const { return mainForm_; }
  void SetMainForm(TForm* form) { mainForm_ = form; }
  // Shows MainForm and runs the event loop until it closes or Terminate.
  void Run();
  void Terminate();
  bool Terminated() const { return terminated_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Handles pending window events, posted messages and deferred frees.
  void ProcessMessages();
  // Shows the exception being handled (call from a catch block); OnException
  // replaces the default message box. EAbort shows nothing.
  void HandleException(TObject* Sender);
  void ShowException(const std::exception& e);
  // A message box with the flags' buttons and icon; returns IDOK, IDYES, ...
  int MessageBox(const std::string& text, const std::string& caption, int flags = MB_OK);

  TExceptionEvent OnException;

 private:
  std::string title_ = "ksw7430";
  TForm* mainForm_ = nullptr;
  bool terminated_ = false;
};

enum TCursor : int { crDefault = 0, crArrow = -2, crHourGlass = -11, crSQLWait = -17 };

class TScreen : public TComponent {
 public:
  TScreen() : TComponent(nullptr) {}
  int PixelsPerInch() const { return pixelsPerInch_; }
  // Tests set the resolution that the windows compute with.
  void SetPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }
  int Width() const;
  int Height() const;
  // The screen less what the desktop keeps for itself (task bars, panels):
  // where windows are placed.
  TRect WorkAreaRect() const;
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TForm* ActiveForm() const;
  TWinControl* ActiveControl() const;

 private:
  int pixelsPerInch_ = 96;
  TCursor cursor_ = crDefault;
};

// The process-wide application and screen objects.
extern TApplication* const Application;
extern TScreen* const Screen;

// Sounds the system bell.
void Beep();

// A scrolling area: children are placed on a canvas as large as their extent.
// Made by the dozen (a port picker's unit pages, of which one shows), it
// may make its widget when first shown (wcWhenShown).
class TScrollBox : public TWinControl {
 public:
  explicit TScrollBox(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  // Without automatic scroll bars the children beyond the client area are cut off.
  bool AutoScroll() const { return autoScroll_; }
  void SetAutoScroll(bool autoScroll);
  int ClientWidth() const override { return clientWidth_; }
  int ClientHeight() const override { return clientHeight_; }
  void SetBounds(int left, int top, int width, int height) override;
  void ScrollInView(TControl* control);
  // Scroll positions in pixels.
  int HorzPosition() const;
  void SetHorzPosition(int position);
  int VertPosition() const;
  void SetVertPosition(int position);

 protected:
  void ChildrenChanged() override { updateRange(); }
  void CreateWidget() override;

 private:
  void updateRange();
  void applyBorderStyle();
  TFormBorderStyle borderStyle_ = bsSingle;
  bool autoScroll_ = true;
  int clientWidth_ = 0, clientHeight_ = 0;
  bool updating_ = false;
};
