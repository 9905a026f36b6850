#pragma once
// Status bars, list views, page controls with tab sheets, progress bars.

#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"

class QTreeWidget;
class TStatusBar;

class TStatusPanel : public TObject {
 public:
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  int Width() const { return width_; }
  void SetWidth(int width);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  int Index() const;
  TStatusBar* StatusBar() const { return bar_; }

 private:
  friend class TStatusPanels;
  explicit TStatusPanel(TStatusBar* bar) : bar_(bar) {}
  TStatusBar* bar_;
  std::string text_;
  int width_ = 50;
  TAlignment alignment_ = taLeftJustify;
};

class TStatusPanels : public TObject {
 public:
  TStatusPanel* Add();
  int Count() const { return static_cast<int>(panels_.size()); }
  TStatusPanel* Items(int index) const { return panels_.at(index).get(); }
  TStatusPanel* operator[](int index) const { return Items(index); }
  void Clear();
  void Delete(int index);

 private:
  friend class TStatusBar;
  friend class TStatusPanel;
  explicit TStatusPanels(TStatusBar* bar) : bar_(bar) {}
  TStatusBar* bar_;
  std::vector<std::unique_ptr<TStatusPanel>> panels_;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  ~TStatusBar() override;
  TStatusPanels* Panels() const { return panels_.get(); }
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);
  // One text over the whole bar instead of the panels.
  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple);
  bool SizeGrip() const { return sizeGrip_; }
  void SetSizeGrip(bool grip) { sizeGrip_ = grip; }
  std::string Text() const override { return SimpleText(); }
  void SetText(const std::string& text) override { SetSimpleText(text); }
  // The lines of text the bar is tall enough for: with more than one, a
  // text longer than its panel goes on over the lines below instead of
  // being cut at its end.
  int Lines() const { return lines_; }
  void SetLines(int lines);
  // Whether the panel's text (the simple text, where the bar shows it)
  // shows whole as the bar draws it.
  bool TextShownWhole(int panel) const;

 private:
  friend class TStatusPanel;
  friend class TStatusPanels;
  void redraw();
  std::unique_ptr<TStatusPanels> panels_;
  std::string simpleText_;
  bool simplePanel_ = false;
  bool sizeGrip_ = true;
  int lines_ = 1;
};

class TListView;
class TListItems;

class TListItem : public TObject {
 public:
  ~TListItem() override;
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TStrings* SubItems() const;
  // The caption and the sub-items at once: the list hears of the row's
  // texts once (OnChange with ctText), not once a cell, as a walk fills a
  // row a reply.
  void SetTexts(const std::string& caption, const std::vector<std::string>& subItems);
  bool Selected() const;
  void SetSelected(bool selected);
  bool Checked() const;
  void SetChecked(bool checked);
  bool Focused() const;
  void SetFocused(bool focused);
  int Index() const;
  void Delete();
  void MakeVisible(bool partialOK = false);
  TListView* ListView() const { return view_; }
  void* Data = nullptr;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  friend class TListItems;
  explicit TListItem(TListView* view);
  // The row shows the caption and sub-items as they are now.
  void textsChanged();
  TListView* view_;
  std::string caption_;
  std::unique_ptr<Impl> impl_;
};

class TListItems : public TObject {
 public:
  TListItem* Add();
  TListItem* Insert(int index);
  int Count() const { return static_cast<int>(items_.size()); }
  TListItem* Item(int index) const { return items_.at(index).get(); }
  TListItem* operator[](int index) const { return Item(index); }
  void Delete(int index);
  void Clear();
  void BeginUpdate() {}
  void EndUpdate() {}
  int IndexOf(const TListItem* item) const;

 private:
  friend class TListView;
  friend class TListItem;
  explicit TListItems(TListView* view) : view_(view) {}
  void numberFrom(int index);
  void takeRowsOut();
  TListView* view_;
  std::vector<std::unique_ptr<TListItem>> items_;
  // The first items, whose rows the list's widget holds; the rows of those
  // after them, added while the list's paint is held, join at its end.
  int inWidget_ = 0;
};

// Column widths: 0 hides a column, -1 fits the cells, -2 fits the header.
constexpr int ColumnTextWidth = -1, ColumnHeaderWidth = -2;

class TListColumn : public TObject {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  int Width() const;
  void SetWidth(int width);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  // A key column tells the rows apart, so it is never cut: it grows to
  // show its header and cells whole, the list scrolling where it must.
  // The first shown column is always one.
  bool Key() const { return key_; }
  void SetKey(bool key);
  int Index() const;

 private:
  friend class TListColumns;
  friend class TListView;
  explicit TListColumn(TListView* view) : view_(view) {}
  TListView* view_;
  std::string caption_;
  int width_ = 50;
  bool autoSize_ = false;
  bool key_ = false;
  TAlignment alignment_ = taLeftJustify;
};

class TListColumns : public TObject {
 public:
  TListColumn* Add();
  int Count() const { return static_cast<int>(columns_.size()); }
  TListColumn* Items(int index) const { return columns_.at(index).get(); }
  TListColumn* operator[](int index) const { return Items(index); }
  void Clear();
  void Delete(int index);
  // Changes between these reach the list view once, at the last EndUpdate.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

 private:
  friend class TListView;
  friend class TListColumn;
  explicit TListColumns(TListView* view) : view_(view) {}
  TListView* view_;
  std::vector<std::unique_ptr<TListColumn>> columns_;
  int updating_ = 0;
};

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

class TListView : public TWinControl {
 public:
  // A list made wcWhenShown, such as a hidden list that only holds rows
  // for others to read, keeps its rows and columns without a widget until
  // it is shown or acted on (selected, scrolled, measured).
  explicit TListView(TComponent* AOwner, TWidgetCreation creation = wcAtOnce);
  ~TListView() override;
  TListColumns* Columns() const { return columns_.get(); }
  TListItems* Items() const { return items_.get(); }
  // The first selected item, or nullptr; setting selects only that item.
  TListItem* Selected() const;
  void SetSelected(TListItem* item);
  int ItemIndex() const;
  void SetItemIndex(int index);
  int SelCount() const;
  void ClearSelection();
  void Clear() { items_->Clear(); }
  // The item under a point of the client area, or nullptr.
  TListItem* GetItemAt(int x, int y) const;
  TViewStyle ViewStyle() const { return viewStyle_; }
  void SetViewStyle(TViewStyle style) { viewStyle_ = style; }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  bool RowSelect() const { return rowSelect_; }
  void SetRowSelect(bool rowSelect);
  bool GridLines() const { return gridLines_; }
  void SetGridLines(bool gridLines);
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool hide);
  bool MultiSelect() const { return multiSelect_; }
  void SetMultiSelect(bool multi);
  bool Checkboxes() const { return checkboxes_; }
  void SetCheckboxes(bool checkboxes);
  bool ColumnClick() const { return columnClick_; }
  void SetColumnClick(bool click) { columnClick_ = click; }
  // Paints the rows added so far at the next chance, without waiting for
  // the end of a hold of their paint: a read that has ended adds no more.
  void PaintAddedRows();

  // OnClick: a click on the list, and a key that changes its selected rows
  // (after the selection events, as a click's): the row chosen with the
  // keyboard is acted on as a clicked one. A row the program selects
  // raises no click.
  // Fires when an item is added or its texts or state change.
  TLVChangeEvent OnChange;
  TLVSelectItemEvent OnSelectItem;
  TEvent<void(TObject* Sender, TListColumn* Column)> OnColumnClick;

 protected:
  void FontChanged() override;
  void CreateWidget() override;

 private:
  friend class TListItem;
  friend class TListItems;
  friend class TListColumn;
  friend class TListColumns;
  friend struct vcl::detail::Access;
  void columnsChanged();
  void selectionChanged();
  // The rows added while the paint was held join the widget, all at once.
  void addHeldRows() const;
  // The list's widget, made now if it was not yet.
  QTreeWidget* tree() const;
  void applyRowSelect();
  void applyGridLines();
  void applyHideSelection();
  void applyMultiSelect();
  void itemChanged(TListItem* item, TItemChange change);
  std::unique_ptr<TListColumns> columns_;
  std::unique_ptr<TListItems> items_;
  TViewStyle viewStyle_ = vsIcon;
  bool readOnly_ = false;
  bool rowSelect_ = false;
  bool gridLines_ = false;
  bool hideSelection_ = true;
  bool multiSelect_ = false;
  bool checkboxes_ = false;
  bool columnClick_ = true;
  bool selecting_ = false;
  // The items selected when the list last told of its selection, in order.
  std::vector<TListItem*> selected_;
};

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TPageControl* PageControl() const { return pageControl_; }
  // Attaches the sheet to a page control (nullptr detaches it).
  void SetPageControl(TPageControl* pageControl);
  std::string Text() const override { return text_; }
  void SetText(const std::string& text) override;
  // Whether the tab shows; independent of the sheet's own visibility.
  bool TabVisible() const { return tabVisible_; }
  void SetTabVisible(bool visible);
  int PageIndex() const;
  // Moves the sheet to that place among its page control's sheets.
  void SetPageIndex(int index);
  int TabIndex() const;
  void SetParent(TWinControl* parent) override;

 private:
  friend class TPageControl;
  TPageControl* pageControl_ = nullptr;
  bool tabVisible_ = true;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  TTabSheet* Pages(int index) const { return pages_.at(index); }
  TTabSheet* ActivePage() const { return active_; }
  // Changing the page from code fires no OnChange (only a user's tab click does).
  void SetActivePage(TTabSheet* page);
  // The next (or previous) page whose tab shows, as the user's tab change.
  void SelectNextPage(bool goForward);
  int ActivePageIndex() const;
  void SetActivePageIndex(int index);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }
  // 0 means the default height.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int height);
  // The sheets fill the area below the tabs.
  TRect AlignRect() const override;
  void SetBounds(int left, int top, int width, int height) override;

  TNotifyEvent OnChange;
  TTabChangingEvent OnChanging;

 private:
  friend class TTabSheet;
  friend struct vcl::detail::Access;
  void insertPage(TTabSheet* page);
  void removePage(TTabSheet* page);
  void syncTabs();
  void showActive();
  void userSelectedTab(int tabIndex);
  void userSelectedPage(TTabSheet* page);
  int barHeight() const;
  std::vector<TTabSheet*> pages_;
  TTabSheet* active_ = nullptr;
  bool multiLine_ = false;
  int tabHeight_ = 0;
  bool syncing_ = false;
};

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* AOwner);
  int Min() const { return min_; }
  void SetMin(int v);
  int Max() const { return max_; }
  void SetMax(int v);
  int Position() const { return position_; }
  void SetPosition(int v);
  void StepIt();
  int Step() const { return step_; }
  void SetStep(int step) { step_ = step; }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool smooth) { smooth_ = smooth; }

 private:
  void sync();
  int min_ = 0, max_ = 100, position_ = 0, step_ = 10;
  bool smooth_ = false;
};
