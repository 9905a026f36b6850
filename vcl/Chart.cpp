#include "vcl/Chart.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "vcl/detail/Private.h"

using vcl::detail::toQColor;
using vcl::detail::toQt;

namespace {
QChart* chartOf(const TChart* chart) { return vcl::detail::widgetOf<QChartView>(chart)->chart(); }
}  // namespace

struct TLineSeries::Impl {
  QLineSeries* line = nullptr;  // owned by the chart once attached
};

TLineSeries::TLineSeries(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
  vcl::detail::ensureApp();
  impl_->line = new QLineSeries();
  SetSeriesColor(color_);
}

TLineSeries::~TLineSeries() {
  MarkDestroying();
  if (chart_) {
    SetParentChart(nullptr);
  }
  delete impl_->line;
}

void TLineSeries::SetParentChart(TChart* chart) {
  if (chart == chart_) return;
  if (chart_) {
    auto& list = chart_->series_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    chartOf(chart_)->removeSeries(impl_->line);
    chart_->seriesChanged();
  }
  chart_ = chart;
  if (chart) {
    chart->series_.push_back(this);
    QChart* c = chartOf(chart);
    c->addSeries(impl_->line);
    for (QAbstractAxis* axis : c->axes()) impl_->line->attachAxis(axis);
    chart->seriesChanged();
  }
}

void TLineSeries::SetTitle(const std::string& title) {
  title_ = title;
  impl_->line->setName(toQt(title));
}

void TLineSeries::SetSeriesColor(TColor color) {
  color_ = color;
  impl_->line->setColor(toQColor(color));
}

void TLineSeries::SetPointer(bool visible) {
  pointer_ = visible;
  impl_->line->setPointsVisible(visible);
}

int TLineSeries::Add(double value, const std::string& label, TColor) {
  values_.push_back(value);
  labels_.push_back(label);
  impl_->line->append(static_cast<double>(values_.size() - 1), value);
  if (chart_) chart_->seriesChanged();
  return Count() - 1;
}

void TLineSeries::Clear() {
  values_.clear();
  labels_.clear();
  impl_->line->clear();
  if (chart_) chart_->seriesChanged();
}

TChart::TChart(TComponent* AOwner) : TWinControl(AOwner) {
  auto* view = new QChartView();
  QChart* chart = view->chart();
  auto* x = new QValueAxis();
  auto* y = new QValueAxis();
  x->setLabelFormat("%d");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  vcl::detail::attachWidget(this, view);
  data()->clickOnMouse = true;
  SetBounds(0, 0, 400, 250);
}

TChart::~TChart() {
  for (TLineSeries* s : series_) {
    chartOf(this)->removeSeries(s->impl()->line);
    s->chart_ = nullptr;
  }
  series_.clear();
}

void TChart::SetText(const std::string& title) {
  title_ = title;
  chartOf(this)->setTitle(toQt(this, title));
}

void TChart::SetLegendVisible(bool visible) {
  legend_ = visible;
  chartOf(this)->legend()->setVisible(visible);
}

void TChart::SetBackWallColor(TColor color) {
  backWall_ = color;
  chartOf(this)->setPlotAreaBackgroundBrush(QBrush(toQColor(color)));
  chartOf(this)->setPlotAreaBackgroundVisible(true);
}

// Fits the axes to the points of every series.
void TChart::seriesChanged() {
  double top = 1, count = 1;
  for (TLineSeries* s : series_) {
    count = std::max(count, static_cast<double>(s->Count() - 1));
    for (int i = 0; i < s->Count(); ++i) top = std::max(top, s->YValue(i));
  }
  QChart* c = chartOf(this);
  const auto horizontal = c->axes(Qt::Horizontal);
  const auto vertical = c->axes(Qt::Vertical);
  if (!horizontal.isEmpty()) horizontal.first()->setRange(0, count);
  if (!vertical.isEmpty()) vertical.first()->setRange(0, top * 1.1);
}
