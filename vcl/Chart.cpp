#include "vcl/Chart.h"

#include <dlfcn.h>

#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "vcl/SysUtils.h"
#include "vcl/detail/ChartFunctions.h"
#include "vcl/detail/Private.h"

using vcl::detail::chartFunctions;
using vcl::detail::toQColor;
using vcl::detail::toQt;

namespace {
constexpr const char* ChartsModule = "ksw7430-charts.so";

QWidget* viewOf(const TChart* chart) { return vcl::detail::widgetOf<QWidget>(chart); }
}  // namespace

namespace vcl::detail {

// The module lies beside the program; it stays loaded until the end.
const ChartFunctions& chartFunctions() {
  static const ChartFunctions* functions = [] {
    const std::filesystem::path module = std::filesystem::read_symlink("/proc/self/exe").parent_path() / ChartsModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto find =
        handle ? reinterpret_cast<const ChartFunctions* (*)()>(dlsym(handle, "ksw_chart_functions")) : nullptr;
    if (!find) throw Exception("The charts cannot be shown: " + module.string() + " could not be loaded.");
    return find();
  }();
  return *functions;
}

}  // namespace vcl::detail

struct TLineSeries::Impl {
  QObject* line = nullptr;  // a line series, owned by the chart once attached
};

TLineSeries::TLineSeries(TComponent* AOwner) : TComponent(AOwner), impl_(std::make_unique<Impl>()) {
  vcl::detail::ensureApp();
  impl_->line = chartFunctions().newLine();
  SetSeriesColor(color_);
}

TLineSeries::~TLineSeries() {
  MarkDestroying();
  if (chart_) {
    SetParentChart(nullptr);
  }
  chartFunctions().deleteLine(impl_->line);
}

void TLineSeries::SetParentChart(TChart* chart) {
  if (chart == chart_) return;
  if (chart_) {
    auto& list = chart_->series_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    chartFunctions().detach(viewOf(chart_), impl_->line);
    chart_->seriesChanged();
  }
  chart_ = chart;
  if (chart) {
    chart->series_.push_back(this);
    chartFunctions().attach(viewOf(chart), impl_->line);
    chart->seriesChanged();
  }
}

void TLineSeries::SetTitle(const std::string& title) {
  title_ = title;
  chartFunctions().setName(impl_->line, toQt(title));
}

void TLineSeries::SetSeriesColor(TColor color) {
  color_ = color;
  chartFunctions().setColor(impl_->line, toQColor(color));
}

void TLineSeries::SetPointer(bool visible) {
  pointer_ = visible;
  chartFunctions().setPointsVisible(impl_->line, visible);
}

int TLineSeries::Add(double value, const std::string& label, TColor) {
  values_.push_back(value);
  labels_.push_back(label);
  chartFunctions().append(impl_->line, static_cast<double>(values_.size() - 1), value);
  if (chart_) chart_->seriesChanged();
  return Count() - 1;
}

void TLineSeries::Clear() {
  values_.clear();
  labels_.clear();
  chartFunctions().clear(impl_->line);
  if (chart_) chart_->seriesChanged();
}

TChart::TChart(TComponent* AOwner) : TWinControl(AOwner) {
  vcl::detail::attachWidget(this, chartFunctions().newView());
  data()->clickOnMouse = true;
  SetBounds(0, 0, 400, 250);
}

TChart::~TChart() {
  for (TLineSeries* s : series_) {
    chartFunctions().detach(viewOf(this), s->impl()->line);
    s->chart_ = nullptr;
  }
  series_.clear();
}

void TChart::SetText(const std::string& title) {
  title_ = title;
  chartFunctions().setTitle(viewOf(this), toQt(this, title));
}

void TChart::SetLegendVisible(bool visible) {
  legend_ = visible;
  chartFunctions().setLegendVisible(viewOf(this), visible);
}

void TChart::SetBackWallColor(TColor color) {
  backWall_ = color;
  chartFunctions().setBackWall(viewOf(this), toQColor(color));
}

// Fits the axes to the points of every series.
void TChart::seriesChanged() {
  double top = 1, count = 1;
  for (TLineSeries* s : series_) {
    count = std::max(count, static_cast<double>(s->Count() - 1));
    for (int i = 0; i < s->Count(); ++i) top = std::max(top, s->YValue(i));
  }
  chartFunctions().setRanges(viewOf(this), count, top * 1.1);
}
