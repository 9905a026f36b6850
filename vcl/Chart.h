#pragma once
// A line chart: series of points (value, label, colour) drawn in order.

#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"

class TChart;

class TLineSeries : public TComponent {
 public:
  explicit TLineSeries(TComponent* AOwner);
  ~TLineSeries() override;
  TChart* ParentChart() const { return chart_; }
  void SetParentChart(TChart* chart);
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  TColor SeriesColor() const { return color_; }
  void SetSeriesColor(TColor color);
  // Appends a point; returns its index. clDefault takes the series colour.
  int Add(double value, const std::string& label = "", TColor color = clDefault);
  void Clear();
  int Count() const { return static_cast<int>(values_.size()); }
  double YValue(int index) const { return values_.at(index); }
  const std::string& Label(int index) const { return labels_.at(index); }
  bool Pointer() const { return pointer_; }
  void SetPointer(bool visible);

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  friend class TChart;
  std::unique_ptr<Impl> impl_;
  TChart* chart_ = nullptr;
  std::string title_;
  TColor color_ = clRed;
  bool pointer_ = false;
  std::vector<double> values_;
  std::vector<std::string> labels_;
};

class TChart : public TWinControl {
 public:
  explicit TChart(TComponent* AOwner);
  ~TChart() override;
  int SeriesCount() const { return static_cast<int>(series_.size()); }
  // Series in the order they were added to the chart.
  TLineSeries* Series(int index) const { return series_.at(index); }
  void AddSeries(TLineSeries* series) { series->SetParentChart(this); }
  std::string Text() const override { return title_; }
  void SetText(const std::string& title) override;
  bool View3D() const { return view3D_; }
  // Kept for the pages; the chart is always drawn flat.
  void SetView3D(bool view3D) { view3D_ = view3D; }
  bool LegendVisible() const { return legend_; }
  void SetLegendVisible(bool visible);
  bool AllowZoom() const { return allowZoom_; }
  void SetAllowZoom(bool allow) { allowZoom_ = allow; }
  bool AllowPanning() const { return allowPanning_; }
  void SetAllowPanning(bool allow) { allowPanning_ = allow; }
  TColor BackWallColor() const { return backWall_; }
  void SetBackWallColor(TColor color);

 private:
  friend class TLineSeries;
  void seriesChanged();
  std::vector<TLineSeries*> series_;
  std::string title_;
  bool view3D_ = false;
  bool legend_ = true;
  bool allowZoom_ = true;
  bool allowPanning_ = true;
  TColor backWall_ = clWhite;
};
