#pragma once
// TControl (geometry, Align, visibility, texts, font, colour, mouse events)
// and TWinControl (children, focus, keyboard events). Geometry is absolute
// pixels relative to the parent's client area.

#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Types.h"

class TWinControl;
class TForm;

// When a windowed control makes its widget: at once; once it is visible on
// a shown parent (or is focused or acted on), keeping its state and showing
// nothing until then; or once it needs one (a control with a widget is
// placed on it, or it is focused), drawn by its parent meanwhile as a
// graphic control is. The latter two are for controls made by the hundred
// of which a window shows few, such as a port picker's boxes on tabs the
// user may never open, or that only show what is drawn on them, such as
// the holders of a front panel's LEDs.
enum TWidgetCreation { wcAtOnce, wcWhenShown, wcWhenNeeded };
namespace vcl::detail {
struct ControlData;
struct Access;
}  // namespace vcl::detail

class TControl : public TComponent {
 public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  TWinControl* Parent() const { return parent_; }
  virtual void SetParent(TWinControl* parent);

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  TRect BoundsRect() const { return {left_, top_, left_ + width_, top_ + height_}; }
  // The client area; equal to the size for plain controls.
  virtual int ClientWidth() const { return width_; }
  virtual int ClientHeight() const { return height_; }
  virtual void SetClientWidth(int v) { SetWidth(v); }
  virtual void SetClientHeight(int v) { SetHeight(v); }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible itself and on a visible parent (a form counts when it is shown).
  bool Showing() const;
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);

  // The control's text: an edit's text, a label's or button's caption.
  virtual std::string Text() const;
  virtual void SetText(const std::string& text);
  std::string Caption() const { return Text(); }
  void SetCaption(const std::string& caption) { SetText(caption); }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show);

  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // The control's font, made when first asked for to be changed; until
  // then it is the default font, which most controls (pictures, shapes)
  // never change.
  TFont* Font();
  const TFont* Font() const;

  void BringToFront();
  void SendToBack();
  void Invalidate();
  void Repaint() { Invalidate(); }
  void Refresh() { Invalidate(); }
  void Update() { Invalidate(); }

  // The form this control is placed on (walking up the parents), or nullptr.
  TForm* ParentForm() const;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;
  TNotifyEvent OnResize;

  vcl::detail::ControlData* data() const { return d_.get(); }
  // Whether the control has its widget; gives it one now (a windowed
  // control that makes it later, see TWidgetCreation). A graphic control
  // never has one.
  bool HandleAllocated() const;
  void HandleNeeded();

 protected:
  // A control that makes its widget later calls this in its constructor
  // instead of making it, and makes it in CreateWidget, from the state it
  // keeps; the state TControl keeps is applied afterwards.
  void DeferWidget(TWidgetCreation creation);
  virtual void CreateWidget() {}
  // Called when the font or colour changed, after the widget was updated.
  virtual void FontChanged();
  virtual void ColorChanged();
  // Default text storage for controls whose widget holds no text.
  std::string text_;

 private:
  void regainFocus();
  // Makes the widget of a control that makes it when shown, once it is.
  void widgetShown();
  friend struct vcl::detail::Access;
  friend class TWinControl;
  std::unique_ptr<vcl::detail::ControlData> d_;
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool showHint_ = false;
  TColor color_ = clBtnFace;
  std::unique_ptr<TFont> font_;
};

// A control without a widget of its own (a label, shape, image or bevel):
// its parent draws it, under the parent's windowed controls, and passes it
// the mouse and hint events over it.
class TGraphicControl : public TControl {
 protected:
  explicit TGraphicControl(TComponent* AOwner) : TControl(AOwner) {}
};

class TWinControl : public TControl {
 public:
  explicit TWinControl(TComponent* AOwner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(index); }

  // Moves the keyboard focus here; the control that had it gets OnExit.
  void SetFocus();
  bool Focused() const;
  bool CanFocus() const;
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop) { tabStop_ = stop; }

  // While locked (the calls nest), the control and its children are not
  // drawn; the last unlock draws what changed meanwhile at once. For a
  // window whose contents are rebuilt step by step, drawn only once done.
  void LockDrawing();
  void UnlockDrawing();

  // Lays the aligned children out again (runs by itself on every change).
  void Realign();
  void DisableAlign() { ++alignLock_; }
  void EnableAlign();
  // The rectangle, in this control's coordinates, that aligned children fill.
  virtual TRect AlignRect() const;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  TKeyPressEvent OnKeyPress;
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;

 protected:
  // A child was moved, resized, shown, hidden, added or removed.
  virtual void ChildrenChanged() {}
  // Called by the constructor of a control that can make its widget later:
  // makes it now (wcAtOnce) or defers it as creation says. The widget made
  // is the constructing class's own (its CreateWidget).
  void CreateWidgetOrDefer(TWidgetCreation creation);

 private:
  friend class TControl;
  friend struct vcl::detail::Access;
  std::vector<TControl*> controls_;
  int tabOrder_ = 0;
  bool tabStop_ = true;
  int alignLock_ = 0;
  int drawingLock_ = 0;
  bool aligning_ = false;
};
