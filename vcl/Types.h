#pragma once
// Basic types of the window layer: colours, enumerations, key codes, window
// messages, modal results and the event signatures.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

class TObject;
class TListItem;

// Colours are 0x00BBGGRR values; system colours carry the high byte 0xFF.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;
constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clScrollBar = clSystemColor | 0, clBackground = clSystemColor | 1, clMenu = clSystemColor | 4,
                 clWindow = clSystemColor | 5, clWindowText = clSystemColor | 8, clMenuText = clSystemColor | 7,
                 clHighlight = clSystemColor | 13, clHighlightText = clSystemColor | 14, clBtnFace = clSystemColor | 15,
                 clBtnShadow = clSystemColor | 16, clGrayText = clSystemColor | 17, clBtnText = clSystemColor | 18,
                 clInfoBk = clSystemColor | 24;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state: a set of flags.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

// Modal results.
using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
                       mrAll = 8, mrNoToAll = 9, mrYesToAll = 10, mrClose = 11;

// Message-box flags and answers.
constexpr int MB_OK = 0x00, MB_OKCANCEL = 0x01, MB_ABORTRETRYIGNORE = 0x02, MB_YESNOCANCEL = 0x03, MB_YESNO = 0x04,
              MB_RETRYCANCEL = 0x05, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10,
              MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
              MB_ICONINFORMATION = 0x40, MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200,
              MB_APPLMODAL = 0, MB_TASKMODAL = 0x2000;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// Virtual key codes delivered to OnKeyDown / OnKeyUp.
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17, VK_MENU = 18,
                   VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36, VK_LEFT = 37,
                   VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_INSERT = 45, VK_DELETE = 46, VK_F1 = 112;

// Window messages.
constexpr unsigned WM_CLOSE = 0x0010, WM_NEXTDLGCTL = 0x0028, WM_USER = 0x0400, WM_APP = 0x8000;
struct TMessage {
  unsigned Msg = 0;
  uintptr_t WParam = 0;
  intptr_t LParam = 0;
  intptr_t Result = 0;
};

// Events are closures: assign, read, save and chain them like any value.
// An event keeps its closure on the heap and takes a pointer's room in its
// object while empty, as most events of most controls stay: a window holds
// thousands of controls with a dozen events each.
template <class Signature>
class TEvent;
template <class... Args>
class TEvent<void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TEvent> && std::is_constructible_v<Function, F>)
  TEvent(F&& f) : TEvent(Function(std::forward<F>(f)), 0) {}
  TEvent(const TEvent& other) : function_(other.function_ ? std::make_unique<Function>(*other.function_) : nullptr) {}
  TEvent(TEvent&&) noexcept = default;
  TEvent& operator=(const TEvent& other) {
    if (this != &other) function_ = other.function_ ? std::make_unique<Function>(*other.function_) : nullptr;
    return *this;
  }
  TEvent& operator=(TEvent&&) noexcept = default;
  ~TEvent() = default;

  explicit operator bool() const { return function_ != nullptr; }
  friend bool operator==(const TEvent& event, std::nullptr_t) { return !event; }
  // Calls the closure; an empty event does nothing.
  void operator()(Args... args) const {
    if (function_) (*function_)(std::forward<Args>(args)...);
  }

 private:
  TEvent(Function function, int) {
    if (function) function_ = std::make_unique<Function>(std::move(function));
  }
  std::unique_ptr<Function> function_;
};

using TNotifyEvent = TEvent<void(TObject* Sender)>;
using TKeyPressEvent = TEvent<void(TObject* Sender, char& Key)>;
using TKeyEvent = TEvent<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
using TMouseEvent = TEvent<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = TEvent<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
using TTabChangingEvent = TEvent<void(TObject* Sender, bool& AllowChange)>;
enum TItemChange { ctText, ctImage, ctState };
using TLVChangeEvent = TEvent<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVSelectItemEvent = TEvent<void(TObject* Sender, TListItem* Item, bool Selected)>;

// BindMethod(this, &TPage::btnCloseClick): an event bound to an object's member function.
template <class C, class R, class... A>
auto BindMethod(C* object, R (C::*method)(A...)) {
  return [object, method](A... args) { return (object->*method)(std::forward<A>(args)...); };
}

// Screen points.
struct TPoint {
  int X = 0;
  int Y = 0;
};
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
