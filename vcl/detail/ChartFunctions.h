#pragma once
// What TChart asks of Qt Charts, as functions of the module that holds the
// charts code (vcl/modules/ChartsModule.cpp). The program loads the module
// when it first makes a chart, so that the charts library and the OpenGL
// libraries it brings are not mapped and relocated at every start, where
// no window shows a chart yet.

class QColor;
class QObject;
class QString;
class QWidget;

namespace vcl::detail {

struct ChartFunctions {
  // A chart view with a value axis at the bottom (whole numbers) and one
  // on the left.
  QWidget* (*newView)();
  QObject* (*newLine)();
  void (*deleteLine)(QObject* line);
  // Adds the line to the view's chart on its axes, or takes it off.
  void (*attach)(QWidget* view, QObject* line);
  void (*detach)(QWidget* view, QObject* line);
  void (*setName)(QObject* line, const QString& name);
  void (*setColor)(QObject* line, const QColor& color);
  void (*setPointsVisible)(QObject* line, bool visible);
  void (*append)(QObject* line, double x, double y);
  void (*clear)(QObject* line);
  void (*setTitle)(QWidget* view, const QString& title);
  void (*setLegendVisible)(QWidget* view, bool visible);
  void (*setBackWall)(QWidget* view, const QColor& color);
  // The axes from 0 to `right` and from 0 to `top`.
  void (*setRanges)(QWidget* view, double right, double top);
};

// The module's functions, loaded on the first call; throws Exception when
// the module cannot be loaded.
const ChartFunctions& chartFunctions();

}  // namespace vcl::detail

// The module's one exported name.
extern "C" const vcl::detail::ChartFunctions* ksw_chart_functions();
