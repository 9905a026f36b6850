// The charts code of TChart, built as a module of its own (see
// vcl/detail/ChartFunctions.h); it exports ksw_chart_functions() alone.

#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include "vcl/detail/ChartFunctions.h"

namespace {

QChart* chartOf(QWidget* view) { return static_cast<QChartView*>(view)->chart(); }
QLineSeries* lineOf(QObject* line) { return static_cast<QLineSeries*>(line); }

QWidget* newView() {
  auto* view = new QChartView();
  QChart* chart = view->chart();
  auto* x = new QValueAxis();
  auto* y = new QValueAxis();
  x->setLabelFormat("%d");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  chart->setBackgroundRoundness(0);
  chart->setMargins(QMargins(2, 2, 2, 2));
  return view;
}

void attach(QWidget* view, QObject* line) {
  QChart* chart = chartOf(view);
  chart->addSeries(lineOf(line));
  for (QAbstractAxis* axis : chart->axes()) lineOf(line)->attachAxis(axis);
}

void setRanges(QWidget* view, double right, double top) {
  QChart* chart = chartOf(view);
  const auto horizontal = chart->axes(Qt::Horizontal);
  const auto vertical = chart->axes(Qt::Vertical);
  if (!horizontal.isEmpty()) horizontal.first()->setRange(0, right);
  if (!vertical.isEmpty()) vertical.first()->setRange(0, top);
}

void setBackWall(QWidget* view, const QColor& color) {
  chartOf(view)->setPlotAreaBackgroundBrush(QBrush(color));
  chartOf(view)->setPlotAreaBackgroundVisible(true);
}

const vcl::detail::ChartFunctions Functions{
    .newView = newView,
    .newLine = []() -> QObject* { return new QLineSeries(); },
    .deleteLine = [](QObject* line) { delete lineOf(line); },
    .attach = attach,
    .detach = [](QWidget* view, QObject* line) { chartOf(view)->removeSeries(lineOf(line)); },
    .setName = [](QObject* line, const QString& name) { lineOf(line)->setName(name); },
    .setColor = [](QObject* line, const QColor& color) { lineOf(line)->setColor(color); },
    .setPointsVisible = [](QObject* line, bool visible) { lineOf(line)->setPointsVisible(visible); },
    .append = [](QObject* line, double x, double y) { lineOf(line)->append(x, y); },
    .clear = [](QObject* line) { lineOf(line)->clear(); },
    .setTitle = [](QWidget* view, const QString& title) { chartOf(view)->setTitle(title); },
    .setLegendVisible = [](QWidget* view, bool visible) { chartOf(view)->legend()->setVisible(visible); },
    .setBackWall = setBackWall,
    .setRanges = setRanges,
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const vcl::detail::ChartFunctions* ksw_chart_functions() {
  return &Functions;
}
